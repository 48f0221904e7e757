// Another program holding a database file: a connection of its own with an exclusive lock on the
// file (BEGIN EXCLUSIVE), with the file held for its own writes only (BEGIN IMMEDIATE: others
// still read it), or only reading it, inside a transaction left open (BEGIN, then a select: others
// still read it and begin their writes, but none can commit), until Release or the end of the
// scope. While it exists the database layer waits
// no time for a lock, so that a test meets a busy file at once.
//
//     support::BankLock lock(fx().databasePath());
//     seam->answerMsgBoxWith([&] { lock.Release(); return fw::MsgRetry; });
#pragma once

#include "platform/Database.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace support {

class BankLock {
public:
    enum class Hold {
        Everything, // no other connection reads or writes the file
        Writes,     // other connections read the file, but none writes it
        Reads,      // a reader's open transaction: others read and begin writes, none commits
    };

    explicit BankLock(const QString& path, Hold hold = Hold::Everything)
        : timeout_(fw::Database::BusyTimeout()) {
        fw::Database::SetBusyTimeout(0);
        db_.SetDatabaseFile(path);
        const char* begin = hold == Hold::Everything ? "BEGIN EXCLUSIVE"
                            : hold == Hold::Writes   ? "BEGIN IMMEDIATE"
                                                     : "BEGIN";
        EXPECT_TRUE(db_.Connect() && db_.SQLExecute(begin) &&
                    (hold != Hold::Reads || !db_.SQLSelect("SELECT count(*) FROM sqlite_master").IsNull()))
            << db_.ErrorMessage().toStdString();
    }
    ~BankLock() {
        Release();
        fw::Database::SetBusyTimeout(timeout_);
    }
    BankLock(const BankLock&) = delete;
    BankLock& operator=(const BankLock&) = delete;

    void Release() {
        if (db_.IsConnected()) db_.SQLExecute("ROLLBACK");
        db_.Close();
    }

private:
    int timeout_;
    fw::Database db_;
};

// Another program that takes the file the moment this program is about to run a statement that
// `isAwaited` picks (see fw::Database::SetStatementWatch), and holds it from then on, until
// Release or the end of the scope: it meets a command at a read or write that comes after others.
//
//     support::BankLockAt lock(fx().databasePath(), support::statementStarting("SELECT * FROM Recall"));
class BankLockAt {
public:
    BankLockAt(const QString& path, std::function<bool(const QString& sql)> isAwaited,
               BankLock::Hold hold = BankLock::Hold::Everything) {
        fw::Database::SetStatementWatch(
            [this, path, isAwaited = std::move(isAwaited), hold](const QString& sql) {
                if (!isAwaited(sql)) return;
                fw::Database::SetStatementWatch({});
                taken_ = true;
                lock_.emplace(path, hold);
            });
    }
    ~BankLockAt() { Release(); }
    BankLockAt(const BankLockAt&) = delete;
    BankLockAt& operator=(const BankLockAt&) = delete;

    // Whether the statement awaited has come, and the file was taken then.
    bool Taken() const { return taken_; }
    void Release() {
        fw::Database::SetStatementWatch({});
        lock_.reset();
    }

private:
    bool taken_ = false;
    std::optional<BankLock> lock_;
};

// Picks a statement by how its text begins, in any letter case.
inline std::function<bool(const QString&)> statementStarting(const QString& text) {
    return [text](const QString& sql) { return sql.trimmed().startsWith(text, Qt::CaseInsensitive); };
}

// Picks the n-th statement (from 1) that begins so, in any letter case: the read or change of a
// command that comes after others of the same text. The count is shared by every copy of the
// picker, since the database layer may copy its watch for each statement.
inline std::function<bool(const QString&)> nthStatementStarting(const QString& text, int n) {
    return [text, n, seen = std::make_shared<int>(0)](const QString& sql) {
        return sql.trimmed().startsWith(text, Qt::CaseInsensitive) && ++*seen == n;
    };
}

// The name of a parameterised case run under a hold: "<name>_held" for Everything, "<name>_written"
// for Writes, "<name>_read" for Reads, blanks as underscores.
inline std::string heldCaseName(const char* name, BankLock::Hold hold) {
    return QString(name).replace(' ', '_').toStdString() + (hold == BankLock::Hold::Everything ? "_held"
                                                            : hold == BankLock::Hold::Writes   ? "_written"
                                                                                               : "_read");
}

} // namespace support
