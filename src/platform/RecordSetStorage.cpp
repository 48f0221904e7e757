// A record set's storage and cursor (column lookups, the fields it shows, the edit in progress),
// and RecordSet and DatabaseField over them.
#include "platform/RecordSetStorage.h"

#include "platform/Database.h"
#include "platform/DatabaseConnection.h"
#include "platform/DatabaseStatement.h"

#include <new>
#include <optional>
#include <string>
#include <type_traits>
#ifdef __linux__
#include <sys/mman.h>
#endif

namespace fw {

namespace detail {

namespace {
// Read by storeMemory on every call; setLargePages changes it only for memory asked for
// afterwards, not for stores already made.
bool largePages = false;
} // namespace

void setLargePages(bool on) {
    largePages = on;
}

StoreMemory storeMemory(size_t bytes, bool later) {
    // 2 MB (2^21 bytes). Large pages are tried only when switched on, for a later piece, and for a
    // size that is a whole multiple of it, as aligned_alloc wants. A 2 MB chunk or a 2 MB block of
    // ends qualifies; a 3 MB request or any first piece goes to malloc.
    constexpr size_t largePage = size_t(1) << 21;
    void* memory = nullptr;
    if (largePages && later && bytes % largePage == 0) {
        memory = std::aligned_alloc(largePage, bytes);
#ifdef __linux__
        if (memory) madvise(memory, bytes, MADV_HUGEPAGE); // a hint: without large pages nothing changes
#endif
    } else {
        memory = std::malloc(bytes);
    }
    // Both branches end here, so a caller never gets a null store: a failed allocation throws
    // instead.
    if (!memory) throw std::bad_alloc();
    return StoreMemory(static_cast<char*>(memory));
}

namespace {

// Calls `each` with every code unit of `name` (UTF-16 units, or the bytes of 8-bit text) while it
// returns true; returns whether it saw them all.
template <typename Each> bool forEachUnit(QAnyStringView name, Each each) {
    // visit hands the lambda a Latin-1, UTF-8 or UTF-16 view. 8-bit units go through unsigned char
    // so bytes of 0x80 and up stay positive and fail the ASCII tests rather than wrapping.
    return name.visit([&](auto view) {
        for (auto ch : view) {
            unsigned c;
            if constexpr (std::is_same_v<decltype(view), QStringView>)
                c = ch.unicode();
            else
                c = static_cast<unsigned char>(ch);
            // The first false ends the walk and becomes visit's result.
            if (!each(c)) return false;
        }
        return true;
    });
}

unsigned foldAscii(unsigned c) {
    // Only A to Z change: 'Q' (0x51) becomes 'q' (0x71). Every other unit, non-ASCII included,
    // passes through as it is.
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// Whether `name` is `folded` without regard to the letter case of ASCII letters.
bool matchesFolded(QAnyStringView name, const std::string& folded) {
    // An empty `folded` marks a non-ASCII column, which never matches here; the caller's full
    // search then compares it through Qt. Equal lengths are required because the comparison runs
    // unit by unit.
    if (folded.empty() || size_t(name.size()) != folded.size()) return false;
    size_t i = 0;
    return forEachUnit(name,
                       [&](unsigned c) { return foldAscii(c) == static_cast<unsigned char>(folded[i++]); });
}

} // namespace

FoldedName::FoldedName(QAnyStringView name) {
    // Stops, and leaves `ascii` false, at the first unit of 0x80 or more or once all 64 bytes are
    // taken. A 64-unit name still fits; a 65-unit one does not.
    ascii = forEachUnit(name, [&](unsigned c) {
        if (c >= 0x80 || size == sizeof text) return false;
        c = foldAscii(c);
        text[size++] = char(c);
        // FNV-1a over the folded bytes, starting from the offset basis set in the header. `find`
        // compares this hash before the bytes, so columns must be hashed the same way.
        hash = (hash ^ c) * 1099511628211ull;
        return true;
    });
}

// Lookups run for every field a walk reads. A walk usually reads the columns in their order,
// so the column after the last hit is tried first; a miss folds the name once and searches.
// ASCII names (all of the program's) are compared as folded bytes, others through Qt.
int RecordSetData::find(QAnyStringView name) const {
    const size_t n = columns.size();
    // The fast path. After a hit on column 0 of (a, b, c), nextGuess is 1, so asking for "B"
    // matches at once. After the last column it wraps to 0.
    if (n > 0 && matchesFolded(name, columns[nextGuess].folded)) {
        const size_t i = nextGuess;
        nextGuess = i + 1 == n ? 0 : i + 1;
        return int(i);
    }
    const FoldedName key(name);
    for (size_t k = 0; k < n; ++k) {
        // The search starts at the guess and wraps, visiting each of the n columns once. A miss
        // leaves nextGuess alone and returns -1, as does an empty column list.
        const size_t i = (nextGuess + k) % n;
        const Column& c = columns[i];
        // The folded hash and bytes are used only when both key and column are ASCII; if either
        // side is not, Qt's case-insensitive comparison decides.
        if (key.ascii && !c.folded.empty()
                ? c.hash == key.hash && c.folded == key.view()
                : QAnyStringView::compare(name, c.name, Qt::CaseInsensitive) == 0) {
            nextGuess = i + 1 == n ? 0 : i + 1;
            return int(i);
        }
    }
    return -1;
}

// Each field is looked up in three layers, newest first: the open edit's pending values, then
// values written by Update, then the snapshot.
bool RecordSetData::cell(int column, uint8_t* type, std::string_view* text) const {
    if (column < 0 || !hasRow()) return false;
    if (editing) {
        for (auto it = pending.rbegin(); it != pending.rend(); ++it)
            if (it->first == column) {
                *type = it->second.type;
                *text = it->second.bytes;
                return true;
            }
    }
    // Fields are numbered row by row: with width 5, row 2's column 3 is field 13.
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

bool RecordSetData::beginEdit() {
    // Any edit already open is dropped first, so calling Edit again discards earlier assignments.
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

void RecordSetData::assign(int column, QAnyStringView unknownName, Cell value) {
    // A failed implicit Edit, like each error below, is kept in pendingError for Update to report.
    // A later error replaces an earlier one.
    if (!editing && !beginEdit()) {
        pendingError = conn->errorMessage;
        return;
    }
    if (column < 0) {
        pendingError = QStringLiteral("The record set has no column named %1.").arg(unknownName.toString());
        return;
    }
    if (columns[size_t(column)].origin.isEmpty()) {
        pendingError = QStringLiteral("%1 is not a column of a table.").arg(columns[size_t(column)].name);
        return;
    }
    // Each column has at most one pending entry: assigning again replaces the value and keeps its
    // place in the SET order.
    for (auto& p : pending)
        if (p.first == column) {
            p.second = std::move(value);
            return;
        }
    pending.emplace_back(column, std::move(value));
}

QString RecordSetData::currentRowCondition(std::vector<Cell>& cells) const {
    // Cells are appended in the order of the `?` marks: the rowid first, then each key column.
    // `IS` lets a NULL key value match.
    cells.push_back(Cell{SQLITE_INTEGER, std::to_string(rowids[size_t(cur)])});
    QString condition = QStringLiteral("rowid = ?");
    const size_t count = keyColumns.size();
    for (size_t k = 0; k < count; ++k) {
        const int field = keyFields[k];
        // A key field changed through Update since the read is matched by its new value, because
        // that is what the table now holds. With width 4, row 1 and keyFields {2}, the field
        // looked up is 6.
        const auto rewritten = field < 0 ? written.end() : written.find(size_t(cur) * width + size_t(field));
        cells.push_back(rewritten != written.end() ? rewritten->second : keys[size_t(cur) * count + k]);
        condition += QStringLiteral(" AND %1 IS ?").arg(quoteName(keyColumns[k]));
    }
    return condition;
}

} // namespace detail

using detail::Cell;
using detail::Connection;
using detail::makeCell;
using detail::quoteName;
using detail::RecordSetData;
using detail::toVariant;

// ---- DatabaseField ----

DatabaseField::DatabaseField(std::shared_ptr<RecordSetData> set, int column, QString unknownName)
    : set_(std::move(set)), column_(column), unknownName_(std::move(unknownName)) {}

QString DatabaseField::StringValue() const {
    const std::string_view text = TextBytes();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string_view DatabaseField::TextBytes() const {
    uint8_t type;
    std::string_view text;
    // NULL, no current row and an unknown column all give an empty view, so StringValue gives an
    // empty string for each.
    if (!set_ || !set_->cell(column_, &type, &text) || type == SQLITE_NULL) return {};
    return text;
}

QVariant DatabaseField::Value() const {
    uint8_t type;
    std::string_view text;
    // Without a current row or column, the result is an empty QString, not a null QVariant. A NULL
    // cell goes to toVariant with SQLITE_NULL.
    if (!set_ || !set_->cell(column_, &type, &text)) return QString();
    return toVariant(type, text);
}

bool DatabaseField::IsNull() const {
    uint8_t type;
    std::string_view text;
    return !set_ || !set_->cell(column_, &type, &text) || type == SQLITE_NULL;
}

QColor DatabaseField::ColorValue() const {
    return colorFromValue(Value());
}

void DatabaseField::SetStringValue(const QString& text) {
    if (!set_) return;
    // The text is stored as UTF-8 of type SQLITE_TEXT, whatever the column's own type.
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

// With no live rows, both AtEOF and AtBOF hold even while cur lies inside the row range.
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
    // Starting at -1 lets MoveNext land on the first row not deleted; if every row is deleted, cur
    // ends at rows, at EOF.
    data_->cur = -1;
    MoveNext();
}

void RecordSet::MoveLast() {
    if (!data_) return;
    // The mirror of MoveFirst: when every row is deleted, cur ends at -1, at BOF.
    data_->cur = data_->rows;
    MovePrevious();
}

void RecordSet::MoveNext() {
    if (!data_) return;
    RecordSetData& d = *data_;
    // Moving drops an open edit unwritten.
    d.abandonEdit();
    // cur stays within -1 to rows; the loop steps past rows deleted through the set.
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
    // An unknown name is kept so a later assignment can name it in its error.
    return DatabaseField(data_, column, column < 0 ? name.toString() : QString());
}

int RecordSet::FieldCount() const {
    return data_ ? int(data_->width) : 0;
}

DatabaseField RecordSet::IdxField(int index) const {
    // Indexes run from 1. An index out of range yields a field with no column, whose assignment
    // reports "no column named number N".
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
    // Checks run in order: an edit error, then nothing to write (a success), then no current row.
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
    // The SET cells are appended before currentRowCondition appends its own, which matches the
    // order of the `?` marks. The condition is built before `written` changes, so it finds the row
    // by its old key values.
    const QString sql = QStringLiteral("UPDATE %1.%2 SET %3 WHERE %4")
                            .arg(quoteName(d.schema), quoteName(d.table),
                                 assignments.join(QStringLiteral(", ")), d.currentRowCondition(cells));
    // The edit is closed before executing, so a failed write discards it too.
    std::vector<std::pair<int, Cell>> pending = std::move(d.pending);
    d.abandonEdit();
    if (!c.execute(sql, cells)) return false;
    // Exactly one row must change; zero means the row is gone or its key no longer matches.
    if (sqlite3_changes(c.db) != 1)
        return c.failWrite(SQLITE_NOTFOUND, QStringLiteral("The row is no longer in the table."));
    for (auto& [column, value] : pending) {
        const size_t field = size_t(d.cur) * d.width + size_t(column);
        // Inside a transaction, the field's previous override, or none, is pushed on the
        // connection's undo list along with the set.
        if (c.transactionDepth > 0) {
            auto it = d.written.find(field);
            c.undo.push_back(
                {data_, field, it == d.written.end() ? std::nullopt : std::optional(it->second)});
        }
        d.written[field] = std::move(value);
    }
    return true;
}

RowAddress RecordSet::Address() const {
    RowAddress address;
    // An empty address when there is no current row or the set cannot address rows.
    if (!data_ || !data_->hasRow() || data_->rowids.empty()) return address;
    std::vector<Cell> cells;
    address.table_ = QString::fromUtf8(data_->table);
    address.rowid_ = data_->rowids[size_t(data_->cur)];
    address.where_ = data_->currentRowCondition(cells);
    for (Cell& cell : cells)
        address.values_.append(QVariant::fromValue(
            StoredValue{cell.type, QByteArray(cell.bytes.data(), qsizetype(cell.bytes.size()))}));
    return address;
}

void RecordSet::Omit() {
    if (!data_ || !data_->hasRow()) return;
    RecordSetData& d = *data_;
    d.abandonEdit();
    // The deleted flags are made on the first omission, one per row. The cursor stays on the
    // omitted row, which then counts as no current row until a move.
    if (d.deleted.empty()) d.deleted.assign(size_t(d.rows), false);
    d.deleted[size_t(d.cur)] = true;
    --d.live;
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
    std::vector<Cell> cells;
    const QString sql = QStringLiteral("DELETE FROM %1.%2 WHERE %3")
                            .arg(quoteName(d.schema), quoteName(d.table), d.currentRowCondition(cells));
    if (!c.execute(sql, cells)) return false;
    if (sqlite3_changes(c.db) != 1)
        return c.failWrite(SQLITE_NOTFOUND, QStringLiteral("The row is no longer in the table."));
    Omit();
    // The undo entry carries the deleted row's index; Omit does not move cur, so that is the row
    // just removed.
    if (c.transactionDepth > 0) c.undo.push_back({data_, 0, std::nullopt, d.cur});
    return true;
}

} // namespace fw
