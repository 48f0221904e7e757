// The study window's question set and where it stands: the set of questions, the position the
// window shows (counted from 1) and the cursor over the Mark table that holds each position's
// session mark. One object owns the three so that they never fall out of step.
#pragma once

#include "bank/BankJobs.h"
#include "platform/Database.h"

#include <functional>
#include <optional>

namespace questionset {

// The current row of a set, to read, to write in place and to delete; it cannot move the set.
// With no current row (an empty set, a position the Mark table has no row for) every field reads
// "" and Write and Delete refuse. A question's row is written and deleted only while it is still
// the row read (the bank's connections keep Questions by ID): when it is gone, or another
// question took its place, nothing changes and db.RowGone() tells so.
class CurrentRow {
public:
    CurrentRow() = default;
    explicit CurrentRow(fw::RecordSet set) : set_(std::move(set)) {}

    bool HasRow() const { return !set_.AtEOF() && !set_.AtBOF(); }
    // The row's address in its table: nothing without a row, or for a set that cannot write.
    std::optional<qint64> RowID() const { return set_.RowID(); }
    // Where the row is found again: its rowid and, where the bank keeps its table by ID, the ID and
    // the texts read with it.
    fw::RowAddress Address() const { return set_.Address(); }
    fw::DatabaseField Field(QAnyStringView name) const { return set_.Field(name); }
    // Whether this is the row of Questions stored under `rowid`: a saved session's rows have
    // rowids of their own table.
    bool IsStoredQuestion(std::optional<qint64> rowid) const;
    // Whether the row is a saved session's copy of a question, read from the saved sessions'
    // table: what the row is comes from its table, whatever its fields hold.
    bool IsSavedSessionRow() const;
    // Writes the texts into the row through the bank's one row write; false when there is no row
    // or the write failed (db says why).
    [[nodiscard]] bool Write(fw::Database& db, const BankRowTexts& texts) {
        return writeBankRow(db, set_, texts);
    }
    // Deletes the row from its table; false when there is no row or the delete failed. The set
    // then has no current row until it moves.
    [[nodiscard]] bool Delete() { return set_.DeleteRecord(); }

private:
    fw::RecordSet set_;
};

// Every move puts the set's row, the position and the Mark row on the same place, and tells the
// position to the field that shows it. No move reads past either end: a position is from 1 to
// the set's count, and an empty set stands at position 1 with no current row. The one move that
// leaves them apart is the reload, for a caller that walks back to the kept position; the next
// move brings them together again.
//
// The owner can hold the set (the study window does while a new question is typed over it): while
// `held` says so, no step replaces, reloads, rereads, walks or searches the set. Such a step is
// refused as a failed one is (false; a walk visits nothing) and leaves the set, its position and
// the Mark cursor as they were; `held` has told the user why. Every command that changes or walks
// the set comes through here, so none can miss the hold. The four single moves are not held (they
// are the owner's navigation, which keeps its own rule), nor are keep, restore and readMarks,
// which only put back or read again what is there.
class QuestionSetCursor {
public:
    using RowTest = std::function<bool(const CurrentRow&)>;

    // `bank` is the window's connection, which may connect after this is made; `showPosition` is
    // told every position a move goes to; `held`, when given, is asked once before each step it
    // may refuse.
    QuestionSetCursor(fw::Database& bank, std::function<void(int)> showPosition,
                      std::function<bool()> held = {});

    int position() const { return position_; }
    int count() const { return set_.RecordCount(); }
    // The question the set stands on (after a reload, the new set's first) and the Mark row of
    // the position.
    CurrentRow question() const { return CurrentRow(set_); }
    CurrentRow mark() const;

    // Which question the set stands on, told apart as stored rows are: by its table and rowid, or,
    // in a set that cannot address its rows, by its row in that very selection. A set without a
    // current row stands on the empty place.
    struct Place {
        QString table;
        qint64 row = 0;
        quint64 selection = 0; // 0 for a stored row
        friend bool operator==(const Place&, const Place&) = default;
    };
    Place place() const;

    void first();
    void back();
    // False at the last position, and on an empty set: the position stays.
    bool next();
    void last();
    // The first row for which `isSought` holds, or the first row when none does; returns the
    // position (unchanged while the set is held).
    int goToFirstRowWhere(const RowTest& isSought);
    // The first row for which `isSought` holds; when none does, false and nothing moves.
    bool findRow(const RowTest& isSought);
    // The first row from the one shown onwards for which `isSought` holds, without starting over;
    // when none does, false and nothing moves.
    bool goOnToFirstRowWhere(const RowTest& isSought);

    // The Mark table read again (its rows are a snapshot), the Mark cursor on the position. False
    // when the read failed: the Mark rows then stay those read before.
    bool readMarks();
    // The rows of `statement` become the set, at position 1. The Mark table gets the rows it
    // lacks so that every position can be marked. False when the select failed (the set is then
    // empty, as a failed select reads), or when the rows could not be added because another
    // program holds the bank: the caller's lock wait then tries the whole read again or puts back
    // what it kept.
    bool replace(const QString& statement, const QVariantList& params = {});
    // Each row of the set read again by its rowid from the table it came from (a saved session's
    // from its own), the set keeping its rows, their order and its position, less the rows that are
    // gone (or whose rowid holds another row now); the Questions row `appended` joins a set of
    // Questions that lacks it at its end, and no set of another table.
    // False when a row cannot be addressed, the read failed or the Mark rows it lacks could not be
    // added because another program holds the bank: the set then stays as it was.
    bool rereadQuestions(std::optional<qint64> appended = std::nullopt);
    // As replace, but only the set moves: it stands on its first row while the position and the
    // Mark cursor stay where they were, for the caller to walk back to.
    void reload(const QString& statement, const QVariantList& params = {});
    // Visits every row in order while `visit` returns true, then stands on the position
    // `endOn`; true when every row was visited. The walk of an empty set is never held.
    bool forEachRow(const RowTest& visit, int endOn);

    // The set, its Mark rows and its position as they are, to put back when a change is refused.
    // The set and the Mark rows are put back on the position whatever has moved them since, a
    // walk of the very set kept among them.
    struct Kept {
        fw::RecordSet set;
        int position;
        quint64 selection;
        fw::RecordSet marks;
    };
    Kept keep() const { return {set_, position_, selection_, marks_}; }
    void restore(const Kept& kept);

private:
    bool held() const { return held_ && held_(); }
    bool walk(const RowTest& visit, int endOn);
    void select(const QString& statement, const QVariantList& params);
    void newSelection(fw::RecordSet set);
    bool topUpMarks();
    void moveTo(int target);
    bool findFrom(int row, const RowTest& isSought);

    fw::Database& bank_;
    std::function<void(int)> showPosition_;
    std::function<bool()> held_;
    fw::RecordSet set_;
    fw::RecordSet marks_;
    int setRow_ = 1; // the row set_ stands on, counted from 1
    int markRow_ = 1;
    int position_ = 1;
    quint64 selection_ = 0;  // which selection set_ is, counted from 1
    quint64 selections_ = 0; // the selections made so far
};

} // namespace questionset
