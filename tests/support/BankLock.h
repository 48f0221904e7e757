// Another program holding a database file: a connection of its own with an exclusive lock on the
// file (BEGIN EXCLUSIVE), until Release or the end of the scope. While it exists the database
// layer waits no time for a lock, so that a test meets a busy file at once.
//
//     support::BankLock lock(fx().databasePath());
//     seam->answerMsgBoxWith([&] { lock.Release(); return fw::MsgRetry; });
#pragma once

#include "platform/Database.h"

#include <gtest/gtest.h>

namespace support {

class BankLock {
public:
    explicit BankLock(const QString& path) : timeout_(fw::Database::BusyTimeout()) {
        fw::Database::SetBusyTimeout(0);
        db_.SetDatabaseFile(path);
        EXPECT_TRUE(db_.Connect() && db_.SQLExecute("BEGIN EXCLUSIVE")) << db_.ErrorMessage().toStdString();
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

} // namespace support
