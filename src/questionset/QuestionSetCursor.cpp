// The question set's moves. The rows each record set stands on are counted here, so that a move
// steps from where a set is rather than walking from its start, and Next stays one step however
// large the bank is.
#include "questionset/QuestionSetCursor.h"

#include "bank/BankStatements.h"
#include "platform/Seam.h"

#include <algorithm>
#include <cstdlib>

namespace questionset {

namespace {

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

} // namespace

QuestionSetCursor::QuestionSetCursor(fw::Database& bank, std::function<void(int)> showPosition,
                                     std::function<bool()> held)
    : bank_(bank), showPosition_(std::move(showPosition)), held_(std::move(held)) {}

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

void QuestionSetCursor::readMarks() {
    marks_ = bank_.SQLSelect(bank::sql::MarkRows);
    markRow_ = 1;
    moveTo(position_);
}

bool QuestionSetCursor::replace(const QString& statement, const QVariantList& params) {
    if (held()) return false;
    select(statement, params);
    moveTo(1);
    return !set_.IsNull();
}

// The rowids travel as one bound list; the rows come back in the order of their place in it.
bool QuestionSetCursor::rereadQuestions(std::optional<qint64> appended) {
    if (held()) return false;
    QStringList rowids;
    const bool addressed = walk(
        [&rowids](const CurrentRow& question) {
            const std::optional<qint64> rowid = question.RowID();
            if (rowid) rowids << QString::number(*rowid);
            return rowid.has_value();
        },
        position_);
    if (!addressed) return false;
    if (appended && !rowids.contains(QString::number(*appended))) rowids << QString::number(*appended);
    const QString list = "," + rowids.join(",") + ",";
    fw::RecordSet reread =
        bank_.SQLSelect("SELECT * FROM Questions WHERE rowid IN (SELECT value FROM json_each(?)) "
                        "ORDER BY instr(?, ',' || rowid || ',')",
                        {"[" + rowids.join(",") + "]", list});
    if (reread.IsNull()) return false;
    set_ = reread;
    setRow_ = 1;
    topUpMarks();
    moveTo(position_);
    return true;
}

void QuestionSetCursor::reload(const QString& statement, const QVariantList& params) {
    if (held()) return;
    select(statement, params);
    stepTo(marks_, markRow_, position_);
}

bool QuestionSetCursor::forEachRow(const RowTest& visit, int endOn) {
    return !held() && walk(visit, endOn);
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
    set_ = kept.set;
    setRow_ = kept.row;
    moveTo(kept.position);
}

void QuestionSetCursor::select(const QString& statement, const QVariantList& params) {
    set_ = bank_.SQLSelect(statement, params);
    setRow_ = 1;
    topUpMarks();
}

// The shipped Mark table has a row for every question the bank held; questions added since can
// make a set larger than it. The missing rows are added, numbered on, so that every position can
// be marked.
void QuestionSetCursor::topUpMarks() {
    const int marks = marks_.RecordCount();
    if (count() <= marks) return;
    const bool added = changeBank(bank_, [&] {
        for (int id = marks + 1; id <= count(); ++id)
            if (!bank_.SQLExecute("INSERT OR IGNORE INTO Mark (ID, Key, XX) VALUES (?, '', '')", {id}))
                return false;
        return true;
    });
    if (!added) reportBankFailure(bank_, "The position marks of this question set could not be added.");
    marks_ = bank_.SQLSelect(bank::sql::MarkRows);
    markRow_ = 1;
}

void QuestionSetCursor::moveTo(int target) {
    position_ = std::clamp(target, 1, std::max(count(), 1));
    stepTo(set_, setRow_, position_);
    stepTo(marks_, markRow_, position_);
    if (showPosition_) showPosition_(position_);
}

} // namespace questionset
