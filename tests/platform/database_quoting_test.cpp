// Names with quotes reach the file as values, never as statement text: a chapter named
// O'Brien "B" is selected, changed and deleted like any other.
#include "bank/BankStatements.h"
#include "platform/Database.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

namespace {

// The name holds a single quote, double quotes and a space, so any statement that spliced it into
// SQL text would fail or mean something else.
const QString obrien = QStringLiteral("O'Brien \"B\"");

class DatabaseQuoting : public testing::Test {
protected:
    void SetUp() override {
        fx.addChapter(obrien);
        fx.addChapter("Fire");
        fx.addQuestion({{"Chapter", obrien}, {"Question", "First?"}});
        // Stored in lower case, so only a case-blind comparison finds both O'Brien questions.
        fx.addQuestion(
            {{"Chapter", "o'brien \"b\""}, {"Question", "Second?"}}); // stored in other letter case
        fx.addQuestion({{"Chapter", "Fire"}, {"Question", "Third?"}});
        db = fx.connect();
    }
    support::Fixture fx;
    fw::Database db;
};

TEST_F(DatabaseQuoting, ChapterSelectFindsTheNameInAnyLetterCase) {
    // The upper-cased name goes in as a parameter. Two of the three questions belong to the
    // chapter, first and second in insertion order.
    fw::RecordSet rs = db.SQLSelect(bank::sql::ChapterQuestions, {obrien.toUpper()});
    ASSERT_FALSE(rs.IsNull()) << db.ErrorMessage().toStdString();
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Field("Question").StringValue(), "First?");
    rs.MoveNext();
    EXPECT_EQ(rs.Field("Question").StringValue(), "Second?");
    // Chapters holds the name once, so one row matches.
    EXPECT_EQ(db.SQLSelect("SELECT * FROM Chapters WHERE UPPER(Chapter) =  UPPER(?)", {obrien}).RecordCount(),
              1);
}

TEST_F(DatabaseQuoting, RenameThroughAStatementAndThroughARecordSet) {
    // The new name also carries quotes, and both O'Brien questions take it. The count of 2 checks
    // that neither was missed.
    ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET Chapter = ? WHERE UPPER(Chapter) = UPPER(?)",
                              {QStringLiteral("Ladders 'n' \"Hose\""), obrien}));
    EXPECT_EQ(fx.count(bank::sql::ChapterQuestions, {"LADDERS 'N' \"HOSE\""}), 2);

    fw::RecordSet chapters = db.SQLSelect("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)", {obrien});
    ASSERT_TRUE(chapters.Edit());
    chapters.Field("Chapter").SetStringValue(QStringLiteral("Ladders 'n' \"Hose\""));
    // Writes through the set's Update. Fire keeps its place after the renamed chapter.
    ASSERT_TRUE(chapters.Update()) << db.ErrorMessage().toStdString();
    EXPECT_EQ(fx.column("select Chapter from Chapters"), QStringList({"Ladders 'n' \"Hose\"", "Fire"}));
}

TEST_F(DatabaseQuoting, DeleteWalkRemovesOnlyThatChapter) {
    fw::RecordSet rs = db.SQLSelect(bank::sql::ChapterQuestions, {obrien});
    while (!rs.AtEOF()) {
        // Each delete is committed before moving on, so the walk goes on after every write.
        ASSERT_TRUE(rs.DeleteRecord()) << db.ErrorMessage().toStdString();
        ASSERT_TRUE(db.Commit());
        rs.MoveNext();
    }
    EXPECT_EQ(fx.column("select Question from Questions"), QStringList({"Third?"}));
}

TEST_F(DatabaseQuoting, LikeKeepsTheMeaningOfPercentAndUnderscore) {
    fx.addQuestion({{"Chapter", "Fire"}, {"Question", "Is 100% of_it wet?"}});
    // No question text holds 'brien, while LIKE on Chapter matches both spellings, since LIKE
    // ignores letter case for ASCII.
    EXPECT_EQ(fx.column("SELECT Question FROM Questions WHERE Question LIKE ?", {"%'brien%"}), QStringList());
    EXPECT_EQ(fx.column("SELECT Question FROM Questions WHERE Chapter LIKE ?", {"%'brien%"}).size(), 2);
    // % and _ in the parameter stay wildcards, so only the added question matches.
    EXPECT_EQ(fx.column("SELECT Question FROM Questions WHERE Question LIKE ?", {"%100%of_it%"}),
              QStringList({"Is 100% of_it wet?"}));
}

} // namespace
