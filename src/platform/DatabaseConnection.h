// The connection behind a Database handle: SQLite's connection and the layer's account of the
// last failure, shared by the handle's copies and by the record sets read through it. Its
// methods and the Database class over it are in Database.cpp.
#pragma once

#include "platform/DatabaseStatement.h"
#include "platform/DatabaseValues.h"
#include "platform/WaitCursor.h"

#include <QString>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <vector>

namespace fw::detail {

struct RecordSetData;

// How to take back a record set's view of one change when its transaction rolls back.
struct Undo {
    std::weak_ptr<RecordSetData> set;
    size_t field = 0;          // the field an Update wrote ...
    std::optional<Cell> was;   // ... and what the set showed of it before, if it had been written
    qsizetype deletedRow = -1; // or the row DeleteRecord took out
};

struct Connection {
    sqlite3* db = nullptr;
    int errorCode = 0;
    QString errorMessage;
    bool writeFailedSinceCommit = false;
    int transactionDepth = 0;
    std::vector<Undo> undo;               // changes of record sets inside the open transaction
    int waitedMs = 0;                     // how long the statement now running has waited for another's lock
    std::optional<WaitCursor> waitCursor; // held from the wait's start to the statement's end
    // The statements execute ran last, most recent first, kept prepared: a change of many rows
    // sends one statement text again and again (an insert per question), and preparing it anew
    // each time would cost more than running it.
    std::vector<std::pair<QString, std::unique_ptr<Statement>>> prepared;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { close(); }

    void close() {
        prepared.clear();
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }
    // Every operation ends in succeed or fail, so a wait for another connection's lock ends there.
    void endWait();
    void succeed() {
        endWait();
        errorCode = 0;
        errorMessage.clear();
    }
    // Records a failure (and reports it to an open Transaction's watch); always false.
    bool fail(int code, const QString& message);
    bool failWrite(int code, const QString& message) {
        writeFailedSinceCommit = true;
        return fail(code, message);
    }
    QString lastMessage() const { return QString::fromUtf8(sqlite3_errmsg(db)); }

    // Runs a statement that returns no rows we keep; a write failure is remembered for Commit.
    bool execute(const QString& sql, const std::vector<Cell>& cells);
    // The prepared statement of `sql`, from those kept or prepared now; nullptr (with `message`
    // and `code` saying why) when it cannot be prepared.
    Statement* preparedStatement(const QString& sql, QString* message, int* code);
};

// SQLite's busy handler: while another connection holds the file locked, the statement waits in
// short steps, with the wait cursor, for up to the busy timeout, and then fails as busy.
int waitForLock(void* connection, int tries);

} // namespace fw::detail
