// The study window's set cursor on its own: every move over sets of no, one and several rows, with
// a Mark table that covers the set, one that is too short for it and ones with gaps, leaves the
// set's row, the position, the field that shows it and the Mark row together, and never reads past
// either end.
// The reload is the one move that keeps the position apart from the set's row. A held set refuses
// every step that would change or walk it.
#include "bank/BankConnection.h"
#include "bank/BankStatements.h"
#include "questionset/QuestionSetCursor.h"
#include "support/BankWindowTest.h"

#include <QSet>
#include <algorithm>
#include <functional>
#include <string>

namespace {

using questionset::CurrentRow;
using questionset::QuestionSetCursor;

bool qnumIs(const CurrentRow& question, int qnum) {
    return question.Field("QNUM").StringValue() == QString::number(qnum);
}

class QuestionSetCursorTest : public support::BankWindowTest {
protected:
    // Chapters of no, one and four questions, interleaved with another chapter so that a set's
    // row is no table row; each question's QNUM is its row in its chapter.
    void SetUp() override {
        BankWindowTest::SetUp();
        for (int i = 1; i <= 4; ++i) {
            fx().addQuestion({{"Chapter", "Other"}});
            fx().addQuestion({{"Chapter", "Four"}});
            if (i == 1) fx().addQuestion({{"Chapter", "One"}});
        }
        bank = fx().connect();
    }

    QuestionSetCursor makeCursor() {
        return QuestionSetCursor(bank, [this](int position) { shown = position; });
    }

    // The set's row, the position, the field that shows it and the Mark row agree.
    void expectInStep(const QuestionSetCursor& cursor, int position) {
        EXPECT_EQ(cursor.position(), position);
        EXPECT_EQ(shown, position);
        EXPECT_EQ(cursor.question().HasRow(), cursor.count() > 0);
        if (cursor.count() > 0) {
            EXPECT_TRUE(qnumIs(cursor.question(), position));
        }
        EXPECT_EQ(cursor.mark().Field("ID").StringValue(), QString::number(position));
    }

    fw::Database bank;
    int shown = 0;
};

TEST_F(QuestionSetCursorTest, EveryMoveKeepsTheSetThePositionAndTheMarkRowTogether) {
    struct Move {
        const char* name;
        std::function<bool(QuestionSetCursor&, int rows)> move; // what the move answers
        int position[3];                                        // on 0, 1 and 4 rows
        bool answer[3];
    };
    const auto refused = [](const QString& statement) {
        return [statement](QuestionSetCursor& c, int) {
            const QuestionSetCursor::Kept kept = c.keep();
            const bool replaced = c.replace(statement);
            c.restore(kept);
            return replaced;
        };
    };
    const Move moves[] = {
        {"next", [](QuestionSetCursor& c, int) { return c.next(); }, {1, 1, 2}, {false, false, true}},
        {"next", [](QuestionSetCursor& c, int) { return c.next(); }, {1, 1, 3}, {false, false, true}},
        {"last", [](QuestionSetCursor& c, int) { return c.last(), true; }, {1, 1, 4}, {true, true, true}},
        {"next at the end",
         [](QuestionSetCursor& c, int) { return c.next(); },
         {1, 1, 4},
         {false, false, false}},
        {"back", [](QuestionSetCursor& c, int) { return c.back(), true; }, {1, 1, 3}, {true, true, true}},
        {"first", [](QuestionSetCursor& c, int) { return c.first(), true; }, {1, 1, 1}, {true, true, true}},
        {"back at the start",
         [](QuestionSetCursor& c, int) { return c.back(), true; },
         {1, 1, 1},
         {true, true, true}},
        {"go to QNUM 3",
         [](QuestionSetCursor& c, int) {
             return c.goToFirstRowWhere([](const CurrentRow& q) { return qnumIs(q, 3); }) == c.position();
         },
         {1, 1, 3},
         {true, true, true}},
        {"go to a QNUM no row has",
         [](QuestionSetCursor& c, int) {
             return c.goToFirstRowWhere([](const CurrentRow& q) { return qnumIs(q, 9); }) == 1;
         },
         {1, 1, 1},
         {true, true, true}},
        {"go on to QNUM 2",
         [](QuestionSetCursor& c, int) {
             return c.goOnToFirstRowWhere([](const CurrentRow& q) { return qnumIs(q, 2); });
         },
         {1, 1, 2},
         {false, false, true}},
        {"go on to QNUM 1, which is behind (the one row of a set of one is where it stands)",
         [](QuestionSetCursor& c, int) {
             return c.goOnToFirstRowWhere([](const CurrentRow& q) { return qnumIs(q, 1); });
         },
         {1, 1, 2},
         {false, true, false}},
        {"walk every row, ending on 3",
         [](QuestionSetCursor& c, int rows) {
             int visited = 0;
             const bool whole = c.forEachRow([&](const CurrentRow& q) { return qnumIs(q, ++visited); }, 3);
             return whole && visited == rows;
         },
         {1, 1, 3},
         {true, true, true}},
        {"walk stopped on the second row, ending on 2",
         [](QuestionSetCursor& c, int) {
             return c.forEachRow([](const CurrentRow& q) { return !qnumIs(q, 2); }, 2);
         },
         {1, 1, 2},
         {true, true, false}},
        {"a failed select refused and restored",
         refused("SELECT * FROM NoSuchTable"),
         {1, 1, 2},
         {false, false, false}},
        {"an empty set refused and restored",
         refused("SELECT * FROM Questions WHERE 0"),
         {1, 1, 2},
         {true, true, true}},
        {"last after the restore",
         [](QuestionSetCursor& c, int) { return c.last(), true; },
         {1, 1, 4},
         {true, true, true}},
    };
    struct Set {
        const char* chapter;
        int rows;
    };
    const Set sets[] = {{"None", 0}, {"One", 1}, {"Four", 4}};
    // Mark rows 1 to n less the gaps a bank written elsewhere can have: a table that covers every
    // set, one too short for the largest, and two with a gap, shorter and longer than the largest.
    const struct {
        int rows;
        QList<int> gaps;
    } markTables[] = {{1000, {}}, {2, {}}, {3, {2}}, {6, {3}}};
    for (const auto& marks : markTables) {
        for (int size = 0; size < 3; ++size) {
            const Set& set = sets[size];
            SCOPED_TRACE(std::string(set.chapter) + " with Mark rows 1 to " + std::to_string(marks.rows) +
                         " less " + std::to_string(marks.gaps.size()));
            fx().setMarkRows(marks.rows);
            for (const int gap : marks.gaps)
                fx().exec("DELETE FROM Mark WHERE ID = ?", {gap});
            fx().exec("UPDATE Mark SET Key = 'kept'");
            const int kept = marks.rows - int(marks.gaps.size());
            QuestionSetCursor cursor = makeCursor();
            cursor.readMarks();
            EXPECT_TRUE(cursor.replace(bank::sql::ChapterQuestions, {set.chapter}));
            EXPECT_EQ(cursor.count(), set.rows);
            // Every position can be marked; the rows there keep what they hold.
            EXPECT_EQ(fx().count("SELECT ID FROM Mark WHERE ID BETWEEN 1 AND ?", {set.rows}), set.rows);
            EXPECT_EQ(fx().count("SELECT ID FROM Mark WHERE Key = 'kept'"), kept);
            QSet<int> ids; // the rows there were, and the set's positions
            for (int id = 1; id <= std::max(marks.rows, set.rows); ++id)
                if (id <= set.rows || !marks.gaps.contains(id)) ids.insert(id);
            EXPECT_EQ(fx().count("SELECT ID FROM Mark"), ids.size());
            expectInStep(cursor, 1);
            for (const Move& m : moves) {
                SCOPED_TRACE(m.name);
                EXPECT_EQ(m.move(cursor, set.rows), m.answer[size]);
                expectInStep(cursor, m.position[size]);
            }
        }
    }
}

// The reload shows the new set's first row and keeps the position and the Mark row for the caller
// to walk back to; the next move brings the three together again, never past the new set's end.
TEST_F(QuestionSetCursorTest, TheReloadKeepsThePositionUntilTheNextMove) {
    QuestionSetCursor cursor = makeCursor();
    cursor.readMarks();
    cursor.replace(bank::sql::ChapterQuestions, {"Four"});
    cursor.last();
    cursor.back();
    fx().addQuestion({{"Chapter", "Four"}});

    cursor.reload(bank::sql::ChapterQuestions, {"Four"});
    EXPECT_EQ(cursor.count(), 5);
    EXPECT_TRUE(qnumIs(cursor.question(), 1));
    EXPECT_EQ(cursor.position(), 3);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(cursor.mark().Field("ID").StringValue(), "3");
    cursor.next();
    expectInStep(cursor, 4);

    cursor.reload(bank::sql::ChapterQuestions, {"None"});
    EXPECT_FALSE(cursor.question().HasRow());
    EXPECT_EQ(cursor.position(), 4);
    EXPECT_EQ(cursor.mark().Field("ID").StringValue(), "4");
    EXPECT_FALSE(cursor.next());
    expectInStep(cursor, 1);
}

// While its owner holds it, every step that would replace, reload, reread, walk or search the set is
// refused, asked once each, and leaves the set, the position and the Mark row as they were; the
// single moves still move. Let go, the same steps go through.
TEST_F(QuestionSetCursorTest, AHeldSetRefusesEveryStepButTheSingleMoves) {
    bool held = false;
    int asked = 0;
    QuestionSetCursor cursor(
        bank, [this](int position) { shown = position; },
        [&] {
            ++asked;
            return held;
        });
    cursor.readMarks();
    cursor.replace(bank::sql::ChapterQuestions, {"Four"});
    cursor.next();
    const auto isFirst = [](const CurrentRow& question) { return qnumIs(question, 1); };
    const std::pair<const char*, std::function<bool()>> steps[] = {
        {"replace", [&] { return cursor.replace(bank::sql::ChapterQuestions, {"One"}); }},
        {"reload", [&] { return cursor.reload(bank::sql::ChapterQuestions, {"One"}), cursor.count() == 1; }},
        {"reread", [&] { return cursor.rereadQuestions(); }},
        {"walk", [&] { return cursor.forEachRow([](const CurrentRow&) { return true; }, 1); }},
        {"find", [&] { return cursor.findRow(isFirst); }},
        {"go to", [&] { return cursor.goToFirstRowWhere(isFirst) == 1; }},
        {"go on to", [&] { return cursor.goOnToFirstRowWhere([](const CurrentRow&) { return true; }); }},
    };
    held = true;
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        asked = 0;
        EXPECT_FALSE(step());
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(cursor.count(), 4);
        expectInStep(cursor, 2);
    }
    cursor.next();
    expectInStep(cursor, 3);
    cursor.first();
    expectInStep(cursor, 1);

    held = false;
    cursor.next();
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        if (QString(name) == "replace") continue;
        EXPECT_TRUE(step());
    }
    EXPECT_TRUE(cursor.replace(bank::sql::ChapterQuestions, {"One"}));
    expectInStep(cursor, 1);
}

// In a bank whose Questions.ID is a plain column, NULL or one number for all, another program's
// DELETE and VACUUM give each rowid after the deleted row to the question after it. Read again, the
// set leaves out every row whose rowid no longer holds the question read, as it leaves out a deleted
// one, and shows no other question in its place. In the program's own bank the rowids stay, and so
// do the rows.
TEST_F(QuestionSetCursorTest, AReadAgainLeavesOutTheRowsWhoseRowidHoldsAnotherQuestion) {
    const struct {
        const char* name;
        bool plain;
        QVariant id;
        QStringList kept;
    } cases[] = {
        {"the program's own bank", false, {}, {"F1", "F2", "F3"}},
        {"IDs all NULL", true, {}, {"F1"}},
        {"one ID for all", true, 5, {"F1"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fx().exec("DELETE FROM Questions");
        if (each.plain) fx().makeIdPlain("Questions");
        for (const auto& [chapter, question] :
             {std::pair{"Four", "F1"}, {"Other", "removed"}, {"Four", "F2"}, {"Four", "F3"}, {"Other", "O2"}})
            fx().addQuestion({{"Chapter", chapter}, {"Question", question}});
        if (each.plain) fx().exec("UPDATE Questions SET ID = ?", {each.id});
        fw::Database keyed = openBankConnection();
        QuestionSetCursor cursor(keyed, [this](int position) { shown = position; });
        ASSERT_TRUE(cursor.replace(bank::sql::ChapterQuestions, {"Four"}));
        ASSERT_EQ(cursor.count(), 3);
        fx().exec("DELETE FROM Questions WHERE Question = 'removed'");
        fx().exec("VACUUM");

        ASSERT_TRUE(cursor.rereadQuestions()) << keyed.ErrorMessage().toStdString();

        QStringList questions;
        cursor.forEachRow(
            [&questions](const CurrentRow& question) {
                questions << question.Field("Question").StringValue();
                return true;
            },
            1);
        EXPECT_EQ(questions, each.kept);
    }
}

} // namespace
