// The database layer over libsqlite3. A record set copies its rows' UTF-8 text into large
// chunks, with a position and length per field and a type per column, so a select of the whole
// bank holds little more than its text and no statement stays open behind it.
#include "platform/Database.h"

#include "platform/Seam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <unordered_map>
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

// Whether a result code means another connection held the file locked.
bool isBusy(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A value as the layer stores it: SQLite's type code and the value's text in UTF-8.
struct Cell {
    uint8_t type = SQLITE_NULL;
    std::string bytes;
};

Cell makeCell(const QVariant& value) {
    Cell cell;
    if (!value.isValid() || value.isNull()) return cell;
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        cell.type = SQLITE_INTEGER;
        cell.bytes = std::to_string(value.toLongLong());
        break;
    case QMetaType::Float:
    case QMetaType::Double: {
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value.toDouble());
        cell.type = SQLITE_FLOAT;
        cell.bytes.assign(buffer, result.ptr);
        break;
    }
    case QMetaType::QColor:
        cell.type = SQLITE_INTEGER;
        cell.bytes = std::to_string(colorToValue(value.value<QColor>()));
        break;
    default:
        cell.type = SQLITE_TEXT;
        cell.bytes = value.toString().toStdString();
        break;
    }
    return cell;
}

qlonglong toInteger(std::string_view bytes) {
    qlonglong n = 0;
    std::from_chars(bytes.data(), bytes.data() + bytes.size(), n);
    return n;
}

// A field as a variant: a number when its column holds numbers and its text is one (SQLite lets
// an INTEGER column hold any text), else its text.
QVariant toVariant(uint8_t type, std::string_view bytes) {
    const char* end = bytes.data() + bytes.size();
    if (type == SQLITE_INTEGER) {
        qlonglong n = 0;
        const auto result = std::from_chars(bytes.data(), end, n);
        if (result.ec == std::errc() && result.ptr == end && !bytes.empty()) return n;
    } else if (type == SQLITE_FLOAT) {
        double d = 0;
        const auto result = std::from_chars(bytes.data(), end, d);
        if (result.ec == std::errc() && result.ptr == end && !bytes.empty()) return d;
    } else if (type == SQLITE_NULL) {
        return QString();
    }
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// The text of a record set's fields, packed into chunks of 1 MB that never move: growing one
// buffer would copy the whole bank's text over and over while a select runs. A field is found by
// its position in the chunks taken end to end and its length; NULL is a flag on the length.
class TextStore {
public:
    void append(const char* text, size_t size) {
        if (size > end_ - pos_) newChunk(size);
        if (size) std::memcpy(slots_[pos_ >> chunkBits] + (pos_ & chunkMask), text, size);
        spans_.push_back({uint32_t(pos_), uint32_t(size)});
        pos_ += size;
    }
    void appendNull() { spans_.push_back({uint32_t(pos_), nullFlag}); }
    // False once the text outgrows what a position can address (4 GB).
    bool fits() const { return pos_ <= std::numeric_limits<uint32_t>::max(); }

    bool isNull(size_t field) const { return spans_[field].size & nullFlag; }
    std::string_view text(size_t field) const {
        const Span span = spans_[field];
        const uint32_t size = span.size & ~nullFlag;
        if (size == 0) return {}; // an empty field may come before any chunk
        return {slots_[span.start >> chunkBits] + (span.start & chunkMask), size};
    }

private:
    static constexpr unsigned chunkBits = 20;
    static constexpr uint64_t chunkSize = uint64_t(1) << chunkBits, chunkMask = chunkSize - 1;
    static constexpr uint32_t nullFlag = 0x80000000u; // SQLite's texts stay below 2^31 bytes

    // A field longer than a chunk gets a run of chunks in one piece, each slot pointing into it.
    void newChunk(size_t size) {
        const uint64_t chunks = std::max<uint64_t>(1, (size + chunkSize - 1) >> chunkBits);
        owned_.push_back(std::make_unique_for_overwrite<char[]>(chunks * chunkSize));
        pos_ = uint64_t(slots_.size()) << chunkBits;
        for (uint64_t k = 0; k < chunks; ++k)
            slots_.push_back(owned_.back().get() + k * chunkSize);
        end_ = pos_ + chunks * chunkSize;
    }

    std::vector<std::unique_ptr<char[]>> owned_;
    std::vector<char*> slots_;
    struct Span {
        uint32_t start, size;
    };
    std::vector<Span> spans_;
    uint64_t pos_ = 0, end_ = 0;
};

int bindCell(sqlite3_stmt* stmt, int index, const Cell& cell) {
    switch (cell.type) {
    case SQLITE_NULL:
        return sqlite3_bind_null(stmt, index);
    case SQLITE_INTEGER:
        return sqlite3_bind_int64(stmt, index, toInteger(cell.bytes));
    case SQLITE_FLOAT:
        return sqlite3_bind_double(stmt, index, std::strtod(cell.bytes.c_str(), nullptr));
    default:
        return sqlite3_bind_text(stmt, index, cell.bytes.c_str(), int(cell.bytes.size()), SQLITE_TRANSIENT);
    }
}

QString quoteName(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString quoteName(const QByteArray& utf8) {
    return quoteName(QString::fromUtf8(utf8));
}

// Calls `each` with every code unit of `name` (UTF-16 units, or the bytes of 8-bit text) while it
// returns true; returns whether it saw them all.
template <typename Each> bool forEachUnit(QAnyStringView name, Each each) {
    return name.visit([&](auto view) {
        for (auto ch : view) {
            unsigned c;
            if constexpr (std::is_same_v<decltype(view), QStringView>)
                c = ch.unicode();
            else
                c = static_cast<unsigned char>(ch);
            if (!each(c)) return false;
        }
        return true;
    });
}

unsigned foldAscii(unsigned c) {
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// A column name folded for lookups without regard to letter case: ASCII letters in lower case.
// `ascii` is false for a name with other characters (or a very long one), which lookups then
// compare through Qt instead.
struct FoldedName {
    char text[64];
    size_t size = 0;
    size_t hash = 1469598103934665603ull;
    bool ascii = true;

    explicit FoldedName(QAnyStringView name) {
        ascii = forEachUnit(name, [&](unsigned c) {
            if (c >= 0x80 || size == sizeof text) return false;
            c = foldAscii(c);
            text[size++] = char(c);
            hash = (hash ^ c) * 1099511628211ull;
            return true;
        });
    }
    std::string_view view() const { return {text, size}; }
};

// Whether `name` is `folded` without regard to the letter case of ASCII letters.
bool matchesFolded(QAnyStringView name, const std::string& folded) {
    if (folded.empty() || size_t(name.size()) != folded.size()) return false;
    size_t i = 0;
    return forEachUnit(name,
                       [&](unsigned c) { return foldAscii(c) == static_cast<unsigned char>(folded[i++]); });
}

bool sameWord(QStringView word, const char* keyword) {
    return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Where the column list of a plain single-table select ends (its top-level FROM), or -1 when the
// statement is not a plain select: it must begin with SELECT, not be DISTINCT, and have no
// GROUP BY, HAVING, WINDOW or compound operator outside parentheses. Quoted text and comments
// are skipped. Joins and views are caught later, when the rowid they cannot give is asked for.
qsizetype plainSelectFrom(const QString& sql) {
    const qsizetype n = sql.size();
    qsizetype i = 0, from = -1;
    int depth = 0, words = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') ||
                   c == QLatin1Char('[')) {
            if (depth == 0 && words == 0) return -1;
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            ++i;
            while (i < n) {
                if (sql[i] == close) {
                    if (close != QLatin1Char(']') && i + 1 < n && sql[i + 1] == close) {
                        i += 2; // a doubled quote stands for itself
                        continue;
                    }
                    break;
                }
                ++i;
            }
            ++i;
        } else if (isWordChar(c)) {
            const qsizetype start = i;
            while (i < n && isWordChar(sql[i]))
                ++i;
            if (depth > 0) continue;
            const QStringView word = QStringView(sql).mid(start, i - start);
            if (words == 0 && !sameWord(word, "SELECT")) return -1;
            if (words == 1 && sameWord(word, "DISTINCT")) return -1;
            for (const char* keyword : {"GROUP", "HAVING", "WINDOW", "UNION", "INTERSECT", "EXCEPT"})
                if (sameWord(word, keyword)) return -1;
            if (from < 0 && sameWord(word, "FROM")) from = start;
            ++words;
        } else {
            if (depth == 0 && words == 0) return -1;
            if (c == QLatin1Char('(')) ++depth;
            if (c == QLatin1Char(')')) --depth;
            ++i;
        }
    }
    return from;
}

// What DatabaseField::Value gives for a column: a number for a column declared to hold numbers
// (the colour columns), text for the others; an expression takes the type of its first value.
uint8_t valueType(sqlite3_stmt* stmt, int column) {
    if (const char* declared = sqlite3_column_decltype(stmt, column)) {
        const QByteArray d = QByteArray(declared).toUpper();
        if (d.contains("INT")) return SQLITE_INTEGER;
        if (d.contains("REAL") || d.contains("FLOA") || d.contains("DOUB")) return SQLITE_FLOAT;
        return SQLITE_TEXT;
    }
    const int type = sqlite3_column_type(stmt, column);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT ? uint8_t(type) : uint8_t(SQLITE_TEXT);
}

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt); }
    void reset() {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
};

} // namespace

namespace detail {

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
    std::vector<Undo> undo; // changes of record sets inside the open transaction
    int waitedMs = 0;       // how long the statement now running has waited for another's lock
    bool waitCursor = false;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { close(); }

    void close() {
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }
    // Every operation ends in succeed or fail, so a wait for another connection's lock ends there.
    void endWait() {
        if (!waitCursor) return;
        waitCursor = false;
        seam().SetCursor(Cursor::Arrow);
    }
    void succeed() {
        endWait();
        errorCode = 0;
        errorMessage.clear();
    }
    bool fail(int code, const QString& message) {
        endWait();
        errorCode = code ? code : SQLITE_ERROR;
        errorMessage = message;
        if (failureWatch && !failureWatch->code) *failureWatch = {errorCode, message};
        return false;
    }
    bool failWrite(int code, const QString& message) {
        writeFailedSinceCommit = true;
        return fail(code, message);
    }
    QString lastMessage() const { return QString::fromUtf8(sqlite3_errmsg(db)); }

    // Prepares exactly one statement. Text after it may hold blanks and comments only, so that
    // a statement text can never run a second statement.
    bool prepare(const QString& sql, Statement& out, QString* message, int* code) {
        const QByteArray utf8 = sql.toUtf8();
        const char* tail = nullptr;
        *code = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &out.stmt, &tail);
        if (*code != SQLITE_OK) {
            *message = lastMessage();
            return false;
        }
        if (!out.stmt) {
            *code = SQLITE_MISUSE;
            *message = QStringLiteral("The statement is empty.");
            return false;
        }
        const char* end = utf8.constData() + utf8.size();
        while (tail < end && (std::isspace(static_cast<unsigned char>(*tail)) || *tail == ';'))
            ++tail;
        if (tail < end) {
            Statement extra;
            const int rc = sqlite3_prepare_v2(db, tail, int(end - tail), &extra.stmt, nullptr);
            if (rc != SQLITE_OK || extra.stmt) {
                out.reset();
                *code = SQLITE_MISUSE;
                *message = QStringLiteral("Only one statement can run at a time.");
                return false;
            }
        }
        return true;
    }

    bool bind(Statement& s, const std::vector<Cell>& cells, QString* message, int* code) {
        const int wanted = sqlite3_bind_parameter_count(s.stmt);
        if (wanted != int(cells.size())) {
            *code = SQLITE_RANGE;
            *message = QStringLiteral("The statement takes %1 values but %2 were given.")
                           .arg(wanted)
                           .arg(cells.size());
            return false;
        }
        for (int i = 0; i < wanted; ++i) {
            *code = bindCell(s.stmt, i + 1, cells[size_t(i)]);
            if (*code != SQLITE_OK) {
                *message = lastMessage();
                return false;
            }
        }
        return true;
    }

    // Runs a statement that returns no rows we keep; a write failure is remembered for Commit.
    bool execute(const QString& sql, const std::vector<Cell>& cells) {
        if (!db) return failWrite(SQLITE_MISUSE, notConnected());
        Statement s;
        QString message;
        int code = 0;
        if (!prepare(sql, s, &message, &code) || !bind(s, cells, &message, &code))
            return failWrite(code, message);
        int rc;
        while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) return failWrite(sqlite3_extended_errcode(db), lastMessage());
        succeed();
        return true;
    }
};

// SQLite's busy handler: while another connection holds the file locked, the statement waits in
// short steps, with the wait cursor, for up to the busy timeout, and then fails as busy.
int waitForLock(void* connection, int tries) {
    Connection& c = *static_cast<Connection*>(connection);
    if (tries == 0) {
        c.waitedMs = 0;
        if (!c.waitCursor) seam().SetCursor(Cursor::Wait);
        c.waitCursor = true;
    }
    if (c.waitedMs >= busyTimeout) return 0;
    c.waitedMs += std::max(1, sqlite3_sleep(std::min(20, busyTimeout - c.waitedMs)));
    return 1;
}

struct RecordSetData {
    struct Column {
        QString name;
        std::string folded; // the name folded as FoldedName does; empty when it is not ASCII
        size_t hash = 0;
        QByteArray origin;          // the table column it comes from; empty for an expression
        uint8_t type = SQLITE_TEXT; // what Value gives for it: SQLITE_INTEGER, SQLITE_FLOAT or text
    };

    std::shared_ptr<Connection> conn;
    std::vector<Column> columns;
    size_t width = 0; // columns per row
    // Where Edit, Update and DeleteRecord write; empty when the set cannot address its rows.
    QByteArray schema, table;

    TextStore text;             // every field's UTF-8 text, row after row
    std::vector<qint64> rowids; // each row's rowid, when the set can address rows
    std::vector<bool> deleted;  // rows deleted through the set (empty until the first)
    qsizetype rows = 0, live = 0;
    qsizetype cur = 0;

    std::unordered_map<size_t, Cell> written; // fields changed by Update, by row * width + column
    bool editing = false;
    std::vector<std::pair<int, Cell>> pending; // columns assigned since Edit
    QString pendingError;                      // why the open edit cannot be written

    bool hasRow() const { return cur >= 0 && cur < rows && (deleted.empty() || !deleted[size_t(cur)]); }

    // Lookups run for every field a walk reads. A walk usually reads the columns in their order,
    // so the column after the last hit is tried first; a miss folds the name once and searches.
    // ASCII names (all of the program's) are compared as folded bytes, others through Qt.
    int find(QAnyStringView name) const {
        const size_t n = columns.size();
        if (n > 0 && matchesFolded(name, columns[nextGuess].folded)) {
            const size_t i = nextGuess;
            nextGuess = i + 1 == n ? 0 : i + 1;
            return int(i);
        }
        const FoldedName key(name);
        for (size_t k = 0; k < n; ++k) {
            const size_t i = (nextGuess + k) % n;
            const Column& c = columns[i];
            if (key.ascii && !c.folded.empty()
                    ? c.hash == key.hash && c.folded == key.view()
                    : QAnyStringView::compare(name, c.name, Qt::CaseInsensitive) == 0) {
                nextGuess = i + 1 == n ? 0 : i + 1;
                return int(i);
            }
        }
        return -1;
    }
    mutable size_t nextGuess = 0;

    // The current row's field, as the set shows it; false when there is no current row.
    bool cell(int column, uint8_t* type, std::string_view* text) const {
        if (column < 0 || !hasRow()) return false;
        if (editing) {
            for (auto it = pending.rbegin(); it != pending.rend(); ++it)
                if (it->first == column) {
                    *type = it->second.type;
                    *text = it->second.bytes;
                    return true;
                }
        }
        const size_t index = size_t(cur) * width + size_t(column);
        if (!written.empty()) {
            auto it = written.find(index);
            if (it != written.end()) {
                *type = it->second.type;
                *text = it->second.bytes;
                return true;
            }
        }
        *type = this->text.isNull(index) ? uint8_t(SQLITE_NULL) : columns[size_t(column)].type;
        *text = this->text.text(index);
        return true;
    }

    void abandonEdit() {
        editing = false;
        pending.clear();
        pendingError.clear();
    }

    bool beginEdit() {
        abandonEdit();
        if (!hasRow()) return conn->fail(SQLITE_MISUSE, QStringLiteral("The record set has no current row."));
        if (table.isEmpty())
            return conn->fail(SQLITE_MISUSE,
                              QStringLiteral("This record set cannot be edited: it is not a plain select "
                                             "from one table."));
        editing = true;
        conn->succeed();
        return true;
    }

    void assign(int column, QAnyStringView unknownName, Cell value) {
        if (!editing && !beginEdit()) {
            pendingError = conn->errorMessage;
            return;
        }
        if (column < 0) {
            pendingError =
                QStringLiteral("The record set has no column named %1.").arg(unknownName.toString());
            return;
        }
        if (columns[size_t(column)].origin.isEmpty()) {
            pendingError = QStringLiteral("%1 is not a column of a table.").arg(columns[size_t(column)].name);
            return;
        }
        for (auto& p : pending)
            if (p.first == column) {
                p.second = std::move(value);
                return;
            }
        pending.emplace_back(column, std::move(value));
    }
};

} // namespace detail

using detail::Connection;
using detail::RecordSetData;
using detail::waitForLock;

// ---- colours ----

qlonglong colorToValue(const QColor& color) {
    const QColor rgb = color.toRgb();
    return (qlonglong(rgb.red()) << 16) | (qlonglong(rgb.green()) << 8) | qlonglong(rgb.blue());
}

QColor colorFromValue(const QVariant& value) {
    if (value.typeId() == QMetaType::QColor) return value.value<QColor>();
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    if (!ok || n < 0) return QColor(Qt::black);
    return QColor(int((n >> 16) & 0xFF), int((n >> 8) & 0xFF), int(n & 0xFF));
}

// ---- DatabaseField ----

DatabaseField::DatabaseField(std::shared_ptr<RecordSetData> set, int column, QString unknownName)
    : set_(std::move(set)), column_(column), unknownName_(std::move(unknownName)) {}

QString DatabaseField::StringValue() const {
    uint8_t type;
    std::string_view text;
    if (!set_ || !set_->cell(column_, &type, &text) || type == SQLITE_NULL) return QString();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QVariant DatabaseField::Value() const {
    uint8_t type;
    std::string_view text;
    if (!set_ || !set_->cell(column_, &type, &text)) return QString();
    return toVariant(type, text);
}

QColor DatabaseField::ColorValue() const {
    return colorFromValue(Value());
}

void DatabaseField::SetStringValue(const QString& text) {
    if (!set_) return;
    set_->assign(column_, unknownName_, Cell{SQLITE_TEXT, text.toStdString()});
}

void DatabaseField::SetValue(const QVariant& value) {
    if (set_) set_->assign(column_, unknownName_, makeCell(value));
}

void DatabaseField::SetColorValue(const QColor& color) {
    SetValue(QVariant::fromValue(color));
}

// ---- RecordSet ----

RecordSet::RecordSet() = default;
RecordSet::RecordSet(std::shared_ptr<RecordSetData> data) : data_(std::move(data)) {}

bool RecordSet::AtEOF() const {
    return !data_ || data_->live == 0 || data_->cur >= data_->rows;
}
bool RecordSet::AtBOF() const {
    return !data_ || data_->live == 0 || data_->cur < 0;
}

int RecordSet::RecordCount() const {
    return data_ ? int(data_->live) : 0;
}

void RecordSet::MoveFirst() {
    if (!data_) return;
    data_->cur = -1;
    MoveNext();
}

void RecordSet::MoveLast() {
    if (!data_) return;
    data_->cur = data_->rows;
    MovePrevious();
}

void RecordSet::MoveNext() {
    if (!data_) return;
    RecordSetData& d = *data_;
    d.abandonEdit();
    if (d.cur >= d.rows) return;
    do
        ++d.cur;
    while (d.cur < d.rows && !d.deleted.empty() && d.deleted[size_t(d.cur)]);
}

void RecordSet::MovePrevious() {
    if (!data_) return;
    RecordSetData& d = *data_;
    d.abandonEdit();
    if (d.cur < 0) return;
    do
        --d.cur;
    while (d.cur >= 0 && !d.deleted.empty() && d.deleted[size_t(d.cur)]);
}

DatabaseField RecordSet::Field(QAnyStringView name) const {
    if (!data_) return DatabaseField(nullptr, -1, QString());
    const int column = data_->find(name);
    return DatabaseField(data_, column, column < 0 ? name.toString() : QString());
}

int RecordSet::FieldCount() const {
    return data_ ? int(data_->width) : 0;
}

DatabaseField RecordSet::IdxField(int index) const {
    if (!data_ || index < 1 || index > int(data_->width))
        return DatabaseField(data_, -1, QStringLiteral("number %1").arg(index));
    return DatabaseField(data_, index - 1, QString());
}

bool RecordSet::Edit() {
    return data_ && data_->beginEdit();
}

bool RecordSet::Update() {
    if (!data_) return false;
    RecordSetData& d = *data_;
    Connection& c = *d.conn;
    if (!d.pendingError.isEmpty()) {
        const QString why = d.pendingError;
        d.abandonEdit();
        return c.failWrite(SQLITE_MISUSE, why);
    }
    if (d.pending.empty()) {
        d.abandonEdit();
        c.succeed();
        return true;
    }
    if (!d.hasRow()) {
        d.abandonEdit();
        return c.failWrite(SQLITE_MISUSE, QStringLiteral("The record set has no current row."));
    }
    QStringList assignments;
    std::vector<Cell> cells;
    for (const auto& [column, value] : d.pending) {
        assignments << quoteName(d.columns[size_t(column)].origin) + QStringLiteral(" = ?");
        cells.push_back(value);
    }
    cells.push_back(Cell{SQLITE_INTEGER, std::to_string(d.rowids[size_t(d.cur)])});
    const QString sql =
        QStringLiteral("UPDATE %1.%2 SET %3 WHERE rowid = ?")
            .arg(quoteName(d.schema), quoteName(d.table), assignments.join(QStringLiteral(", ")));
    std::vector<std::pair<int, Cell>> pending = std::move(d.pending);
    d.abandonEdit();
    if (!c.execute(sql, cells)) return false;
    if (sqlite3_changes(c.db) != 1)
        return c.failWrite(SQLITE_NOTFOUND, QStringLiteral("The row is no longer in the table."));
    for (auto& [column, value] : pending) {
        const size_t field = size_t(d.cur) * d.width + size_t(column);
        if (c.transactionDepth > 0) {
            auto it = d.written.find(field);
            c.undo.push_back(
                {data_, field, it == d.written.end() ? std::nullopt : std::optional(it->second)});
        }
        d.written[field] = std::move(value);
    }
    return true;
}

bool RecordSet::DeleteRecord() {
    if (!data_) return false;
    RecordSetData& d = *data_;
    Connection& c = *d.conn;
    d.abandonEdit();
    if (!d.hasRow()) return c.failWrite(SQLITE_MISUSE, QStringLiteral("The record set has no current row."));
    if (d.table.isEmpty())
        return c.failWrite(SQLITE_MISUSE, QStringLiteral("This record set cannot delete rows: it is not a "
                                                         "plain select from one table."));
    const QString sql =
        QStringLiteral("DELETE FROM %1.%2 WHERE rowid = ?").arg(quoteName(d.schema), quoteName(d.table));
    if (!c.execute(sql, {Cell{SQLITE_INTEGER, std::to_string(d.rowids[size_t(d.cur)])}})) return false;
    if (sqlite3_changes(c.db) != 1)
        return c.failWrite(SQLITE_NOTFOUND, QStringLiteral("The row is no longer in the table."));
    if (d.deleted.empty()) d.deleted.assign(size_t(d.rows), false);
    d.deleted[size_t(d.cur)] = true;
    --d.live;
    if (c.transactionDepth > 0) c.undo.push_back({data_, 0, std::nullopt, d.cur});
    return true;
}

// ---- DatabaseRecord ----

void DatabaseRecord::Column(const QString& name, const QVariant& value) {
    Column(name) = value;
}

QVariant& DatabaseRecord::Column(const QString& name) {
    for (auto& column : columns_)
        if (column.first.compare(name, Qt::CaseInsensitive) == 0) return column.second;
    columns_.append({name, QVariant()});
    return columns_.last().second;
}

// ---- Database ----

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

void Database::SetBusyTimeout(int milliseconds) {
    busyTimeout = std::max(0, milliseconds);
}
int Database::BusyTimeout() {
    return busyTimeout;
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
    sqlite3_busy_handler(db, waitForLock, &c);
    if (sqlite3_db_readonly(db, "main") == 1) {
        c.close();
        return c.fail(SQLITE_READONLY, QStringLiteral("%1 is write-protected.").arg(shown));
    }
    Statement check;
    QString message;
    int code = 0;
    if (c.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"), check, &message, &code))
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

RecordSet Database::SQLSelect(const QString& sql, const QVariantList& params) {
    Connection& c = *conn_;
    if (!c.db) {
        c.fail(SQLITE_MISUSE, notConnected());
        return {};
    }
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
        if (c.prepare(withRowid, s, &message, &code)) {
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
            } else {
                s.reset();
            }
        }
    }
    if (!s.stmt && !c.prepare(sql, s, &message, &code)) {
        c.fail(code, message);
        return {};
    }
    if (!c.bind(s, cells, &message, &code)) {
        c.fail(code, message);
        return {};
    }

    const int width = sqlite3_column_count(s.stmt) - (addressable ? 1 : 0);
    data->width = size_t(width);
    data->columns.resize(size_t(width));
    for (int i = 0; i < width; ++i) {
        RecordSetData::Column& column = data->columns[size_t(i)];
        column.name = QString::fromUtf8(sqlite3_column_name(s.stmt, i));
        const FoldedName folded(column.name);
        if (folded.ascii && folded.size > 0) column.folded = folded.view();
        column.hash = folded.hash;
        if (const char* origin = sqlite3_column_origin_name(s.stmt, i)) column.origin = origin;
    }

    TextStore& text = data->text;
    int rc;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        if (data->rows == 0)
            for (int i = 0; i < width; ++i)
                data->columns[size_t(i)].type = valueType(s.stmt, i);
        for (int i = 0; i < width; ++i) {
            // sqlite3_column_text gives NULL only for a NULL (or when out of memory).
            if (const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, i)))
                text.append(value, size_t(sqlite3_column_bytes(s.stmt, i)));
            else
                text.appendNull();
        }
        if (addressable) data->rowids.push_back(sqlite3_column_int64(s.stmt, width));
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

bool Database::InsertRecord(const QString& table, const DatabaseRecord& record) {
    QStringList names, marks;
    std::vector<Cell> cells;
    for (const auto& [name, value] : record.Columns()) {
        names << quoteName(name);
        marks << QStringLiteral("?");
        cells.push_back(makeCell(value));
    }
    const QString sql =
        names.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteName(table))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoteName(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    return conn_->execute(sql, cells);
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
