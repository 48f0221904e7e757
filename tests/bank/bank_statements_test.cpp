// The statement texts the program shares run as they stand (two-blank runs included) on a bank
// built from the schema, and give the rows and columns their readers expect; the whole-table
// resets reach every row and every other connection.
#include "bank/BankStatements.h"
#include "platform/Database.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

namespace {

// Builds a bank with two chapters and two questions, plus one row each in Clone, Terms and Vocab,
// then opens the connection the tests use.
class DatabaseStatements : public testing::Test {
protected:
    void SetUp() override {
        // Fire's Line of 85 is the value ChapterList's first row must show.
        fx.addChapter("Fire", "85");
        fx.addChapter("Hose");
        // The first question sets X, Elephant, Snoop and Remember, so each reset case below has a
        // row to clear.
        fx.addQuestion(
            {{"Chapter", "Fire"}, {"X", "X"}, {"Elephant", "X"}, {"Snoop", "B"}, {"Remember", "X"}});
        fx.addQuestion({{"Chapter", "Hose"}, {"Snoop", "C"}});
        fx.exec("INSERT INTO Clone (Bookmark, Question, MarkLast, Score) VALUES ('1', 'Saved?', '2', '50')");
        fx.exec("INSERT INTO Terms (terms, def) VALUES ('Flashover', 'Sudden ignition')");
        fx.exec("INSERT INTO Vocab (Terms, Def) VALUES ('Backdraft', 'Explosive burning')");
        // Marks the Mark rows with IDs 1 and 2, so that MarkRows' first row reads XX = X and the
        // Mark reset has rows to clear.
        fx.exec("UPDATE Mark SET XX = 'X' WHERE ID <= 2");
        db = fx.connect();
    }
    support::Fixture fx;
    fw::Database db;
};

// Each shared statement must run as written and return its row count and first-row value. Columns
// are read with the readers' spellings, such as BookMark and def.
TEST_F(DatabaseStatements, SharedSelectsRunUnchanged) {
    struct Case {
        const char* sql;
        int rows;
        const char* column; // read in the first row
        const char* value;
    };
    const Case cases[] = {
        {bank::sql::WholeBank, 2, "D_Strip1", ""},
        {bank::sql::AllQuestions, 2, "Question", "Question 1"},
        {bank::sql::Settings, 1, "state", "Use Answer Button"},
        {bank::sql::ChapterList, 2, "Line", "85"},
        {bank::sql::MarkRows, 1000, "XX", "X"},
        {bank::sql::SavedSessions, 1, "BookMark", "1"},
        {bank::sql::SavedSessionsWithMarkLast, 1, "MarkLast", "2"},
        {bank::sql::RecallRows, 1, "Count", "Normal"},
        {bank::sql::TermList, 1, "Terms", "Flashover"},
        {bank::sql::VocabList, 1, "def", "Explosive burning"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        fw::RecordSet rs = db.SQLSelect(c.sql);
        ASSERT_FALSE(rs.IsNull()) << db.ErrorMessage().toStdString();
        EXPECT_EQ(rs.RecordCount(), c.rows);
        EXPECT_EQ(rs.Field(c.column).StringValue(), c.value);
    }
    // The column counts pin the shape the readers index into: 18 columns for Settings1 and 24 for
    // the whole bank.
    EXPECT_EQ(db.SQLSelect(bank::sql::SavedSessions).Field("Score").StringValue(), "50");
    EXPECT_EQ(db.SQLSelect(bank::sql::Settings).FieldCount(), 18);
    EXPECT_EQ(db.SQLSelect(bank::sql::WholeBank).FieldCount(), 24);
}

// Text appended to WholeBank must still give an editable record set.
TEST_F(DatabaseStatements, WholeBankWithTrailingBlankAndRandomOrder) {
    const QString base = bank::sql::WholeBank;
    for (const QString& sql : {base + " ", base + " order by random() "}) {
        fw::RecordSet rs = db.SQLSelect(sql);
        ASSERT_EQ(rs.RecordCount(), 2) << sql.toStdString();
        ASSERT_TRUE(rs.Edit()); // a random order is still one table's rows
    }
    // UPPER on both sides lets "fire" match Fire. The limit of 5 is above the single matching row.
    fw::RecordSet some = db.SQLSelect(
        "select * from Questions WHERE UPPER(Chapter) = UPPER(?) order by random() limit ?", {"fire", 5});
    EXPECT_EQ(some.RecordCount(), 1);
    fw::RecordSet chapters = db.SQLSelect(
        "SELECT * FROM Questions WHERE UPPER(Chapter) IN (UPPER(?), UPPER(?))", {"FIRE", "hose"});
    EXPECT_EQ(chapters.RecordCount(), 2);
}

// A reset run on one connection must show at once on a second connection opened earlier, before
// the final Commit.
TEST_F(DatabaseStatements, WholeTableResetsReachEveryConnection) {
    struct Case {
        const char* sql;
        const char* check; // counts the rows the reset missed
    };
    const Case cases[] = {
        {"update Questions set Snoop=''", "select ID from questions where Snoop <> ''"},
        {"update Questions set X=''", "select ID from Questions where UPPER(X) = 'X'"},
        {"update Chapters set Line=''", "select ID from Chapters where Line <> ''"},
        {"update Questions set Remember='R'", "select ID from Questions where UPPER(Remember) <> 'R'"},
        {"update Questions set Elephant=''", "select ID from Questions where UPPER(Elephant) = 'X'"},
        {"update Mark set XX=''", "select ID from Mark where UPPER(XX) = 'X'"},
    };
    fw::Database contents = fx.connect(); // another window's connection, open all along
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // Requires rows still to be reset, so that a count of zero afterwards shows the reset
        // reached them.
        ASSERT_GT(contents.SQLSelect(c.check).RecordCount(), 0);
        EXPECT_TRUE(db.SQLExecute(c.sql)) << db.ErrorMessage().toStdString();
        EXPECT_EQ(contents.SQLSelect(c.check).RecordCount(), 0);
    }
    // Commit must still succeed after all the resets.
    EXPECT_TRUE(db.Commit());
}

} // namespace
