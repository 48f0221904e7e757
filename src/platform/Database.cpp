// One connection to a database file, over libsqlite3: connecting, selecting into record sets,
// writing, Commit and Transaction. Values, statements and the record sets' storage have files of
// their own (DatabaseValues, DatabaseStatement, RecordSetStorage).
#include "platform/Database.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseStatement.h"
#include "platform/RecordSetStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace fw {

namespace {

// The first failure of any database operation in this thread, on any connection, while a
// Transaction's body runs: the transaction rolls back when there was one, so the body need not
// test each result.
struct FailureWatch {
    int code = 0;
    QString message;
};
thread_local FailureWatch* failureWatch = nullptr;

QString notConnected() {
    return QStringLiteral("The database is not connected.");
}

int busyTimeout = 3000; // milliseconds; see Database::SetBusyTimeout

std::function<void(const QString&)>& statementWatch() {
    static std::function<void(const QString&)> watch; // see Database::SetStatementWatch
    return watch;
}

// Whether a result code means another connection held the file locked.
bool isBusy(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The columns that keep the rows of `table` besides their rowid (Database::SetRowKey): the key
// first, then the compared columns the table has. None where there is no key, where the key is the
// rowid (whose origin is the INTEGER PRIMARY KEY's name) or where the table lacks the key.
template <typename RowKey>
QStringList rowKeyOf(const QList<RowKey>& keys, sqlite3* db, const char* schema, const char* table,
                     const QString& rowidOrigin) {
    const auto has = [&](const QString& column) {
        return sqlite3_table_column_metadata(db, schema, table, column.toUtf8().constData(), nullptr, nullptr,
                                             nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    const QString tableName = QString::fromUtf8(table);
    for (const RowKey& key : keys) {
        if (key.table.compare(tableName, Qt::CaseInsensitive) != 0) continue;
        if (key.column.compare(rowidOrigin, Qt::CaseInsensitive) == 0 || !has(key.column)) return {};
        QStringList columns{key.column};
        for (const QString& column : key.compared)
            if (has(column)) columns << column;
        return columns;
    }
    return {};
}

} // namespace

namespace detail {

// A copy is called, so that a watch may end itself.
void tellStatementWatch(const QString& sql) {
    if (const auto watch = statementWatch()) watch(sql);
}

void Connection::endWait() {
    waitCursor.reset();
}

bool Connection::fail(int code, const QString& message) {
    endWait();
    errorCode = code ? code : SQLITE_ERROR;
    errorMessage = message;
    if (failureWatch && !failureWatch->code) *failureWatch = {errorCode, message};
    return false;
}

bool Connection::execute(const QString& sql, const std::vector<Cell>& cells) {
    if (!db) return failWrite(SQLITE_MISUSE, notConnected());
    tellStatementWatch(sql);
    QString message;
    int code = 0;
    Statement* s = preparedStatement(sql, &message, &code);
    if (!s || !bindCells(db, *s, cells, &message, &code)) {
        if (s) sqlite3_clear_bindings(s->stmt);
        return failWrite(code, message);
    }
    int rc;
    while ((rc = sqlite3_step(s->stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        code = sqlite3_extended_errcode(db);
        message = lastMessage();
    }
    // A kept statement holds no lock and no value between its runs.
    sqlite3_reset(s->stmt);
    sqlite3_clear_bindings(s->stmt);
    if (rc != SQLITE_DONE) return failWrite(code, message);
    succeed();
    return true;
}

Statement* Connection::preparedStatement(const QString& sql, QString* message, int* code) {
    constexpr size_t kept = 8;
    for (size_t i = 0; i < prepared.size(); ++i)
        if (prepared[i].first == sql) {
            std::rotate(prepared.begin(), prepared.begin() + qsizetype(i),
                        prepared.begin() + qsizetype(i) + 1);
            return prepared.front().second.get();
        }
    auto statement = std::make_unique<Statement>();
    if (!prepareStatement(db, sql, *statement, message, code)) return nullptr;
    if (prepared.size() == kept) prepared.pop_back();
    prepared.insert(prepared.begin(), {sql, std::move(statement)});
    return prepared.front().second.get();
}

int waitForLock(void* connection, int tries) {
    Connection& c = *static_cast<Connection*>(connection);
    if (tries == 0) {
        c.waitedMs = 0;
        if (!c.waitCursor) c.waitCursor.emplace();
    }
    if (c.waitedMs >= busyTimeout) return 0;
    c.waitedMs += std::max(1, sqlite3_sleep(std::min(20, busyTimeout - c.waitedMs)));
    return 1;
}

} // namespace detail

using detail::appendQuotedName;
using detail::Cell;
using detail::cellOf;
using detail::Connection;
using detail::FoldedName;
using detail::makeCell;
using detail::plainSelectFrom;
using detail::quoteName;
using detail::RecordSetData;
using detail::Statement;
using detail::TextStore;
using detail::valueType;

void DatabaseRecord::Column(const QString& name, const QVariant& value) {
    Column(name) = value;
}

QVariant& DatabaseRecord::Column(const QString& name) {
    for (auto& column : columns_)
        if (column.first.size() == name.size() && column.first.compare(name, Qt::CaseInsensitive) == 0)
            return column.second;
    columns_.append({name, QVariant()});
    return columns_.last().second;
}

Database::Database() : conn_(std::make_shared<Connection>()) {}

bool Database::IsConnected() const {
    return conn_->db != nullptr;
}

bool Database::Error() const {
    return conn_->errorCode != 0;
}
int Database::ErrorCode() const {
    return conn_->errorCode;
}
QString Database::ErrorMessage() const {
    return conn_->errorMessage;
}
bool Database::Busy() const {
    return isBusy(conn_->errorCode);
}
bool Database::RowGone() const {
    return (conn_->errorCode & 0xFF) == SQLITE_NOTFOUND;
}

void Database::SetRowKey(const QString& table, const QString& column, const QStringList& compared) {
    for (auto& key : rowKeys_)
        if (key.table.compare(table, Qt::CaseInsensitive) == 0) {
            key = {table, column, compared};
            return;
        }
    rowKeys_.append({table, column, compared});
}

void Database::SetBusyTimeout(int milliseconds) {
    busyTimeout = std::max(0, milliseconds);
}
int Database::BusyTimeout() {
    return busyTimeout;
}

void Database::SetStatementWatch(std::function<void(const QString& sql)> watch) {
    statementWatch() = std::move(watch);
}

bool Database::Connect() {
    conn_ = std::make_shared<Connection>();
    Connection& c = *conn_;
    const QFileInfo info(file_);
    const QString shown = QDir::toNativeSeparators(file_);
    if (file_.isEmpty()) return c.fail(SQLITE_CANTOPEN, QStringLiteral("No database file was given."));
    if (!info.exists())
        return c.fail(SQLITE_CANTOPEN, QStringLiteral("The database file %1 does not exist.").arg(shown));
    if (!info.isFile()) return c.fail(SQLITE_CANTOPEN, QStringLiteral("%1 is not a file.").arg(shown));

    // SQLite takes an empty file for an empty database (and would make it one at the first
    // write), so the header's magic text is checked here; a truncated file SQLite finds itself
    // when it reads the schema below.
    const QString notADatabase = QStringLiteral("%1 is not a database, or is damaged.").arg(shown);
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return c.fail(SQLITE_CANTOPEN, QStringLiteral("%1 cannot be read.").arg(shown));
    if (!file.read(100).startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return c.fail(SQLITE_NOTADB, notADatabase);
    file.close();

    // An absolute path begins with '/', so SQLite never reads it as a "file:" URI. A connection
    // is used on the thread that made it (the event thread), so it needs no mutex of its own;
    // SQLite's would cost a lock on every field read.
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(info.absoluteFilePath()).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString why =
            db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        return c.fail(rc, QStringLiteral("%1 cannot be opened: %2").arg(shown, why));
    }
    c.db = db;
    sqlite3_extended_result_codes(db, 1);
    // Only another process could hold the file locked for long; wait for it a little.
    sqlite3_busy_handler(db, detail::waitForLock, &c);
    if (sqlite3_db_readonly(db, "main") == 1) {
        c.close();
        return c.fail(SQLITE_READONLY, QStringLiteral("%1 is write-protected.").arg(shown));
    }
    Statement check;
    QString message;
    int code = 0;
    if (prepareStatement(c.db, QStringLiteral("SELECT count(*) FROM sqlite_master"), check, &message, &code))
        code = sqlite3_step(check.stmt) == SQLITE_ROW ? SQLITE_OK : sqlite3_extended_errcode(db);
    if (code != SQLITE_OK) {
        check.reset();
        c.close();
        // A file another program holds locked is in use, not damaged.
        if (isBusy(code)) return c.fail(code, QStringLiteral("%1 is in use by another program.").arg(shown));
        return c.fail(SQLITE_NOTADB, notADatabase);
    }
    c.succeed();
    return true;
}

void Database::Close() {
    conn_->close();
}

std::optional<qint64> RecordSet::RowID() const {
    if (!data_ || !data_->hasRow() || data_->rowids.empty()) return std::nullopt;
    return data_->rowids[size_t(data_->cur)];
}

QString RecordSet::TableName() const {
    return data_ ? QString::fromUtf8(data_->table) : QString();
}

RecordSet Database::SQLSelect(const QString& sql, const QVariantList& params) {
    Connection& c = *conn_;
    if (!c.db) {
        c.fail(SQLITE_MISUSE, notConnected());
        return {};
    }
    detail::tellStatementWatch(sql);
    std::vector<Cell> cells;
    cells.reserve(size_t(params.size()));
    for (const QVariant& p : params)
        cells.push_back(makeCell(p));

    auto data = std::make_shared<RecordSetData>();
    data->conn = conn_;
    Statement s;
    QString message;
    int code = 0;

    // Ask for the rowid behind the caller's columns (so ORDER BY 2 still means their second
    // column), and keep it only when every column comes from the one table that gives it.
    bool addressable = false;
    const qsizetype from = plainSelectFrom(sql);
    if (from >= 0) {
        const QString withRowid = sql.left(from) + QStringLiteral(", rowid ") + sql.mid(from);
        if (prepareStatement(c.db, withRowid, s, &message, &code)) {
            const int last = sqlite3_column_count(s.stmt) - 1;
            const char* table = sqlite3_column_table_name(s.stmt, last);
            const char* schema = sqlite3_column_database_name(s.stmt, last);
            addressable = table && schema;
            for (int i = 0; addressable && i < last; ++i) {
                const char* t = sqlite3_column_table_name(s.stmt, i);
                const char* d = sqlite3_column_database_name(s.stmt, i);
                addressable = t && d && std::strcmp(t, table) == 0 && std::strcmp(d, schema) == 0;
            }
            if (addressable) {
                data->table = table;
                data->schema = schema;
                // The rowid's own name is the INTEGER PRIMARY KEY's where the table has one: a key
                // that is the rowid needs no second look. Otherwise the key and the compared
                // columns are read behind the rowid, when the table has the key.
                const QStringList key = rowKeyOf(rowKeys_, c.db, schema, table,
                                                 QString::fromUtf8(sqlite3_column_origin_name(s.stmt, last)));
                QString keyList;
                for (const QString& column : key)
                    keyList += QStringLiteral(", ") + quoteName(column);
                Statement withKey;
                if (!key.isEmpty() && prepareStatement(c.db,
                                                       sql.left(from) + QStringLiteral(", rowid") + keyList +
                                                           QLatin1Char(' ') + sql.mid(from),
                                                       withKey, &message, &code)) {
                    std::swap(s.stmt, withKey.stmt);
                    for (const QString& column : key)
                        data->keyColumns.push_back(column.toUtf8());
                    data->keyFields.assign(data->keyColumns.size(), -1);
                }
            } else {
                s.reset();
            }
        }
    }
    if (!s.stmt && !prepareStatement(c.db, sql, s, &message, &code)) {
        c.fail(code, message);
        return {};
    }
    if (!bindCells(c.db, s, cells, &message, &code)) {
        c.fail(code, message);
        return {};
    }

    const int keyWidth = int(data->keyColumns.size());
    const int width = sqlite3_column_count(s.stmt) - (addressable ? 1 : 0) - keyWidth;
    data->width = size_t(width);
    data->columns.resize(size_t(width));
    for (int i = 0; i < width; ++i) {
        RecordSetData::Column& column = data->columns[size_t(i)];
        column.name = QString::fromUtf8(sqlite3_column_name(s.stmt, i));
        const FoldedName folded(column.name);
        if (folded.ascii && folded.size > 0) column.folded = folded.view();
        column.hash = folded.hash;
        if (const char* origin = sqlite3_column_origin_name(s.stmt, i)) column.origin = origin;
        for (int k = 0; k < keyWidth; ++k)
            if (data->keyFields[size_t(k)] < 0 &&
                column.origin.compare(data->keyColumns[size_t(k)], Qt::CaseInsensitive) == 0)
                data->keyFields[size_t(k)] = i;
    }

    TextStore& text = data->text;
    int rc;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        if (data->rows == 0)
            for (int i = 0; i < width; ++i)
                data->columns[size_t(i)].type = valueType(s.stmt, i);
        for (int i = 0; i < width; ++i) {
            // Each value is read through its sqlite3_value, which the connection (opened without
            // a mutex, used by one thread) allows, and which costs less than asking for its text
            // and its length apart. Its text is NULL for a NULL, or when the conversion ran out of
            // memory.
            sqlite3_value* value = sqlite3_column_value(s.stmt, i);
            if (const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value))) {
                text.append(bytes, size_t(sqlite3_value_bytes(value)));
            } else if (sqlite3_value_type(value) == SQLITE_NULL) {
                text.appendNull();
            } else {
                c.fail(SQLITE_NOMEM, QStringLiteral("Out of memory while reading the rows."));
                return {};
            }
        }
        if (addressable) data->rowids.push_back(sqlite3_column_int64(s.stmt, width));
        for (int k = 0; k < keyWidth; ++k)
            data->keys.push_back(cellOf(sqlite3_column_value(s.stmt, width + 1 + k)));
        ++data->rows;
        if (!text.fits()) {
            c.fail(SQLITE_TOOBIG, QStringLiteral("The select returns more text than a record set can hold."));
            return {};
        }
    }
    if (rc != SQLITE_DONE) {
        c.fail(sqlite3_extended_errcode(c.db), c.lastMessage());
        return {};
    }
    data->live = data->rows;
    c.succeed();
    return RecordSet(std::move(data));
}

bool Database::SQLExecute(const QString& sql, const QVariantList& params) {
    std::vector<Cell> cells;
    cells.reserve(size_t(params.size()));
    for (const QVariant& p : params)
        cells.push_back(makeCell(p));
    return conn_->execute(sql, cells);
}

namespace {

// The insert of one row into `table` with `count` columns, the name of each given by `name`; its
// values are bound in that order.
template <typename Name> QString insertStatement(const QString& table, qsizetype count, Name name) {
    QString sql;
    sql.reserve(32 + table.size() + count * 16);
    sql += QStringLiteral("INSERT INTO ") + quoteName(table);
    if (count == 0) return sql + QStringLiteral(" DEFAULT VALUES");
    sql += QStringLiteral(" (");
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0) sql += QStringLiteral(", ");
        appendQuotedName(sql, name(i));
    }
    sql += QStringLiteral(") VALUES (");
    for (qsizetype i = 0; i < count; ++i)
        sql += i > 0 ? QStringLiteral(", ?") : QStringLiteral("?");
    return sql + QLatin1Char(')');
}

} // namespace

// A change of many rows inserts row after row with the same columns, so the statement's text is
// written straight into one string: the connection then finds it prepared already.
bool Database::InsertRecord(const QString& table, const DatabaseRecord& record) {
    const auto& columns = record.Columns();
    std::vector<Cell> cells;
    cells.reserve(size_t(columns.size()));
    for (const auto& column : columns)
        cells.push_back(makeCell(column.second));
    return conn_->execute(
        insertStatement(table, columns.size(), [&](qsizetype i) { return columns[i].first; }), cells);
}

PreparedInsert::PreparedInsert(Database& db, const QString& table, const QStringList& columns)
    : conn_(db.conn_), statement_(std::make_unique<Statement>()) {
    if (!conn_->db) {
        code_ = SQLITE_MISUSE;
        message_ = notConnected();
        statement_.reset();
        return;
    }
    const QString sql = insertStatement(table, columns.size(), [&](qsizetype i) { return columns[i]; });
    if (!prepareStatement(conn_->db, sql, *statement_, &message_, &code_)) statement_.reset();
}

PreparedInsert::~PreparedInsert() = default;

void PreparedInsert::SetText(int index, std::string_view utf8) {
    // SQLite binds a null pointer as NULL: empty text needs a real one.
    if (statement_)
        sqlite3_bind_text(statement_->stmt, index + 1, utf8.empty() ? "" : utf8.data(), int(utf8.size()),
                          SQLITE_STATIC);
}

bool PreparedInsert::Insert() {
    Connection& c = *conn_;
    if (!statement_) return c.failWrite(code_, message_);
    if (!c.db) return c.failWrite(SQLITE_MISUSE, notConnected());
    sqlite3_stmt* stmt = statement_->stmt;
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) {
        const int code = sqlite3_extended_errcode(c.db);
        const QString message = c.lastMessage();
        sqlite3_reset(stmt);
        return c.failWrite(code, message);
    }
    sqlite3_reset(stmt);
    c.succeed();
    return true;
}

bool Database::Commit() {
    Connection& c = *conn_;
    if (!c.db) return c.fail(SQLITE_MISUSE, notConnected());
    const bool ok = !c.writeFailedSinceCommit;
    c.writeFailedSinceCommit = false;
    if (ok) c.succeed();
    return ok; // a failed write keeps its message for the caller to show
}

bool Database::Transaction(const std::function<bool()>& body) {
    Connection& c = *conn_;
    if (!c.db) return c.fail(SQLITE_MISUSE, notConnected());
    if (c.transactionDepth > 0) {
        // Part of the outer transaction, which a failure here makes roll back.
        ++c.transactionDepth;
        bool ok = false;
        try {
            ok = body();
        } catch (...) {
            --c.transactionDepth;
            throw;
        }
        --c.transactionDepth;
        if (!ok) c.fail(SQLITE_ABORT, QStringLiteral("The change was abandoned."));
        return ok;
    }
    if (!c.execute(QStringLiteral("BEGIN IMMEDIATE"), {})) {
        c.writeFailedSinceCommit = false; // the result reports it
        return false;
    }
    FailureWatch watch;
    FailureWatch* const outerWatch = failureWatch;
    failureWatch = &watch;
    c.transactionDepth = 1;
    auto finish = [&] {
        c.transactionDepth = 0;
        failureWatch = outerWatch;
        // The transaction's result reports its writes; a later Commit starts afresh.
        c.writeFailedSinceCommit = false;
    };
    auto rollback = [&] {
        if (!sqlite3_get_autocommit(c.db)) sqlite3_exec(c.db, "ROLLBACK", nullptr, nullptr, nullptr);
        // Record sets edited inside show their rows as the file has them again.
        for (auto it = c.undo.rbegin(); it != c.undo.rend(); ++it) {
            auto set = it->set.lock();
            if (!set) continue;
            if (it->deletedRow >= 0) {
                set->deleted[size_t(it->deletedRow)] = false;
                ++set->live;
            } else if (it->was) {
                set->written[it->field] = *it->was;
            } else {
                set->written.erase(it->field);
            }
        }
        c.undo.clear();
    };
    bool ok = false;
    try {
        ok = body();
    } catch (...) {
        finish();
        rollback();
        throw;
    }
    finish();
    const bool stillOpen = !sqlite3_get_autocommit(c.db);
    if (ok && !watch.code && stillOpen) {
        if (c.execute(QStringLiteral("COMMIT"), {})) {
            c.undo.clear();
            return true;
        }
        watch = {c.errorCode, c.errorMessage};
    }
    rollback();
    c.writeFailedSinceCommit = false;
    if (!stillOpen)
        return c.fail(SQLITE_MISUSE, QStringLiteral("The transaction was ended before its changes were "
                                                    "complete; some of them may have been kept."));
    if (watch.code) return c.fail(watch.code, watch.message + QStringLiteral(" Nothing was changed."));
    return c.fail(SQLITE_ABORT, QStringLiteral("The change was abandoned; nothing was changed."));
}

} // namespace fw
