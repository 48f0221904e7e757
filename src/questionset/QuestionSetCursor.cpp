// The question set's moves. The rows each record set stands on are counted here, so that a move
// steps from where a set is rather than walking from its start, and Next stays one step however
// large the bank is.
#include "questionset/QuestionSetCursor.h"

#include "bank/BankStatements.h"
#include "platform/Seam.h"

#include <QHash>
#include <algorithm>
#include <cstdlib>

namespace questionset {

namespace {

// The tables a question set is read from: the bank's questions, and the saved sessions' copies.
constexpr const char* QuestionsTable = "Questions";
constexpr const char* SavedSessionsTable = "Clone";

bool isQuestionsTable(const QString& table) {
    return table.compare(QLatin1String(QuestionsTable), Qt::CaseInsensitive) == 0;
}

// Which of those tables a set's rows come from; nothing for any other. A set without a table (a
// select that failed reads as no rows) has no rows to read again, and counts as one of Questions.
const char* questionSetTable(const QString& table) {
    if (table.isEmpty() || isQuestionsTable(table)) return QuestionsTable;
    if (table.compare(QLatin1String(SavedSessionsTable), Qt::CaseInsensitive) == 0) return SavedSessionsTable;
    return nullptr;
}

// The rows of a table by their rowids, given twice: as a JSON list, and as a text ",1,5,3," whose
// order the rows come back in.
QString rowsInOrder(const char* table) {
    return QStringLiteral("SELECT * FROM %1 WHERE rowid IN (SELECT value FROM json_each(?)) "
                          "ORDER BY instr(?, ',' || rowid || ',')")
        .arg(QLatin1String(table));
}

// Moves `set`, standing on `row`, to row `target` of it (kept within its rows) by the shortest
// way. A set without rows has no row to stand on, and stays.
void stepTo(fw::RecordSet& set, int& row, int target) {
    const int rows = set.RecordCount();
    if (rows == 0) {
        row = 1;
        return;
    }
    target = std::clamp(target, 1, rows);
    if (target == 1 || std::abs(target - row) >= target - 1) {
        set.MoveFirst();
        row = 1;
    }
    if (target == rows || std::abs(target - row) >= rows - target) {
        set.MoveLast();
        row = rows;
    }
    for (; row < target; ++row)
        set.MoveNext();
    for (; row > target; --row)
        set.MovePrevious();
}

// How many of the positions 1 to a set's size have their Mark row, and a row for each that has
// none (the positions counted out by a recursive select, as the bank holds no table of numbers).
const QString MarkIDsUpTo = QStringLiteral("SELECT COUNT(*) FROM Mark WHERE ID BETWEEN 1 AND ?");
const QString AddMissingMarks = QStringLiteral(
    "WITH RECURSIVE Positions(ID) AS (SELECT 1 UNION ALL SELECT ID + 1 FROM Positions WHERE ID < ?1) "
    "INSERT INTO Mark (ID, Key, XX) SELECT ID, '', '' FROM Positions "
    "WHERE NOT EXISTS (SELECT 1 FROM Mark WHERE Mark.ID = Positions.ID)");

} // namespace

QuestionSetCursor::QuestionSetCursor(fw::Database& bank, std::function<void(int)> showPosition,
                                     std::function<bool()> held)
    : bank_(bank), showPosition_(std::move(showPosition)), held_(std::move(held)) {}

bool CurrentRow::IsStoredQuestion(std::optional<qint64> rowid) const {
    return rowid && set_.RowID() == rowid && isQuestionsTable(set_.TableName());
}

bool CurrentRow::IsSavedSessionRow() const {
    return set_.TableName().compare(QLatin1String(SavedSessionsTable), Qt::CaseInsensitive) == 0;
}

QuestionSetCursor::Place QuestionSetCursor::place() const {
    const CurrentRow shown = question();
    if (!shown.HasRow()) return {};
    if (const std::optional<qint64> rowid = shown.RowID()) return {set_.TableName(), *rowid, 0};
    return {QString(), setRow_, selection_};
}

CurrentRow QuestionSetCursor::mark() const {
    return markRow_ == position_ ? CurrentRow(marks_) : CurrentRow();
}

void QuestionSetCursor::first() {
    moveTo(1);
}

void QuestionSetCursor::back() {
    moveTo(position_ - 1);
}

bool QuestionSetCursor::next() {
    const bool atEnd = position_ >= count();
    moveTo(atEnd ? position_ : position_ + 1);
    return !atEnd;
}

void QuestionSetCursor::last() {
    moveTo(count());
}

int QuestionSetCursor::goToFirstRowWhere(const RowTest& isSought) {
    if (held()) return position_;
    if (!findFrom(1, isSought)) moveTo(1);
    return position_;
}

bool QuestionSetCursor::findRow(const RowTest& isSought) {
    return !held() && findFrom(1, isSought);
}

bool QuestionSetCursor::goOnToFirstRowWhere(const RowTest& isSought) {
    return !held() && findFrom(position_, isSought);
}

bool QuestionSetCursor::findFrom(int first, const RowTest& isSought) {
    for (int row = first; row <= count(); ++row) {
        stepTo(set_, setRow_, row);
        if (isSought(question())) {
            moveTo(row);
            return true;
        }
    }
    stepTo(set_, setRow_, position_);
    return false;
}

bool QuestionSetCursor::readMarks() {
    fw::RecordSet marks = bank_.SQLSelect(bank::sql::MarkRows);
    if (marks.IsNull()) return false;
    marks_ = std::move(marks);
    markRow_ = 1;
    moveTo(position_);
    return true;
}

bool QuestionSetCursor::replace(const QString& statement, const QVariantList& params) {
    if (held()) return false;
    newSelection(bank_.SQLSelect(statement, params));
    const bool marked = topUpMarks();
    moveTo(1);
    return !set_.IsNull() && marked;
}

// The rowids travel as one bound list; the rows come back in the order of their place in it.
// Where the bank keeps the table by ID, a row whose rowid no longer holds the ID and the texts read
// with it (another program's VACUUM gave the rowid to another row) is left out, as a row another
// program deleted is: the set never shows another question in its place.
bool QuestionSetCursor::rereadQuestions(std::optional<qint64> appended) {
    if (held()) return false;
    const char* from = questionSetTable(set_.TableName());
    if (!from) return false;
    QStringList rowids;
    QHash<qint64, fw::RowAddress> readAs; // each row as read, where the table is kept by ID
    std::optional<bool> byKey;
    const bool addressed = walk(
        [&](const CurrentRow& question) {
            const std::optional<qint64> rowid = question.RowID();
            if (!rowid) return false;
            rowids << QString::number(*rowid);
            if (!byKey) byKey = question.Address().ByKey();
            if (*byKey) readAs.insert(*rowid, question.Address());
            return true;
        },
        position_);
    if (!addressed) return false;
    if (appended && from == QuestionsTable) {
        const QString joining = QString::number(*appended);
        if (!rowids.contains(joining)) rowids << joining;
    }
    const QString list = "," + rowids.join(",") + ",";
    fw::RecordSet reread = bank_.SQLSelect(rowsInOrder(from), {"[" + rowids.join(",") + "]", list});
    if (reread.IsNull()) return false;
    if (!readAs.isEmpty()) {
        for (; !reread.AtEOF(); reread.MoveNext()) {
            const fw::RowAddress now = reread.Address();
            const auto before = readAs.constFind(*now.RowID());
            if (before != readAs.constEnd() && *before != now) reread.Omit();
        }
        reread.MoveFirst();
    }
    const Kept before = keep();
    newSelection(reread);
    if (!topUpMarks()) {
        restore(before);
        return false;
    }
    moveTo(position_);
    return true;
}

void QuestionSetCursor::reload(const QString& statement, const QVariantList& params) {
    if (held()) return;
    select(statement, params);
    stepTo(marks_, markRow_, position_);
}

// A set without rows gives a walk nothing to visit or to leave behind on the owner's card: it is
// not held, so that what reads an empty set (a print-out) goes on as it would.
bool QuestionSetCursor::forEachRow(const RowTest& visit, int endOn) {
    return (count() == 0 || !held()) && walk(visit, endOn);
}

bool QuestionSetCursor::walk(const RowTest& visit, int endOn) {
    bool whole = true;
    for (stepTo(set_, setRow_, 1); setRow_ <= count(); stepTo(set_, setRow_, setRow_ + 1)) {
        if (!visit(question())) {
            whole = false;
            break;
        }
        if (setRow_ == count()) break;
    }
    moveTo(endOn);
    return whole;
}

void QuestionSetCursor::restore(const Kept& kept) {
    // Either may have moved since it was kept (the kept set is the one a walk moves): the step
    // from row 1 starts at the first.
    set_ = kept.set;
    setRow_ = 1;
    selection_ = kept.selection;
    marks_ = kept.marks;
    markRow_ = 1;
    moveTo(kept.position);
}

void QuestionSetCursor::select(const QString& statement, const QVariantList& params) {
    newSelection(bank_.SQLSelect(statement, params));
    if (!topUpMarks())
        reportBankFailure(bank_, "The position marks of this question set could not be added.");
}

void QuestionSetCursor::newSelection(fw::RecordSet set) {
    set_ = std::move(set);
    setRow_ = 1;
    selection_ = ++selections_;
}

// The shipped Mark table has a row for every question the bank held; questions added since can
// make a set larger than it, and a bank written elsewhere can lack rows anywhere in it. Every ID
// from 1 to the set's size that has no row gets one, and the rows there keep what they hold, so
// that every position can be marked. Counting the IDs in that range of the table's key tells
// whether any is missing without writing, so a set the table covers costs one quick read. Rows
// that cannot be added because another program holds the bank give false, told to no one: the
// caller's lock wait asks. Any other failure is told, and the set goes on without them.
bool QuestionSetCursor::topUpMarks() {
    const int size = count();
    if (size == 0) return true;
    const fw::RecordSet covered = bank_.SQLSelect(MarkIDsUpTo, {size});
    if (!covered.IsNull() && covered.IdxField(1).StringValue().toInt() >= size) return true;
    if (!changeBank(bank_, {{AddMissingMarks, {size}}})) {
        if (bank_.Busy()) return false;
        reportBankFailure(bank_, "The position marks of this question set could not be added.");
    }
    marks_ = bank_.SQLSelect(bank::sql::MarkRows);
    markRow_ = 1;
    return true;
}

void QuestionSetCursor::moveTo(int target) {
    position_ = std::clamp(target, 1, std::max(count(), 1));
    stepTo(set_, setRow_, position_);
    stepTo(marks_, markRow_, position_);
    if (showPosition_) showPosition_(position_);
}

} // namespace questionset
