// The bank's jobs as every window does them: a row write whose failure is settled at once, so
// that the next write is not reported as failed; a change of many rows that happens whole or not
// at all; and a failure told with the cause and the bank file in the box's detail text.
#include "bank/BankJobs.h"
#include "support/Fixture.h"
#include "support/TestSeam.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class BankJobs : public testing::Test {
protected:
    void SetUp() override {
        fx.addQuestion({{"Chapter", "Pumps"}, {"Question", "Q1"}});
        fx.addQuestion({{"Chapter", "Pumps"}, {"Question", "Q2"}});
        db = fx.connect();
    }
    support::Fixture fx;
    support::ScopedTestSeam seam;
    fw::Database db;
};

// The first write is refused; the second, once nothing refuses it, is written and reported so.
// A write that left its failure for the next Commit would make the second one look failed.
TEST_F(BankJobs, AFailedRowWriteLeavesNothingForTheNextWrite) {
    fx.exec("CREATE TRIGGER refuse BEFORE UPDATE ON Questions BEGIN SELECT RAISE(ABORT, 'refused'); END");
    fw::RecordSet rs = db.SQLSelect("SELECT * FROM Questions ORDER BY ID");
    EXPECT_FALSE(writeBankRow(db, rs, {{"X", "X"}}));
    EXPECT_TRUE(db.ErrorMessage().contains("refused")) << db.ErrorMessage().toStdString();

    fx.exec("DROP TRIGGER refuse");
    rs.MoveNext();
    EXPECT_TRUE(writeBankRow(db, rs, {{"X", "X"}, {"Remember", "X"}})) << db.ErrorMessage().toStdString();
    EXPECT_EQ(fx.column("SELECT coalesce(X, '') || '/' || Remember FROM Questions ORDER BY ID"),
              QStringList({"/R", "X/X"}));
    EXPECT_EQ(rs.Field("Remember").StringValue(), "X");
}

// With no current row nothing is written, and the cause is still there to be told.
TEST_F(BankJobs, ARowThatCannotBeEditedIsNotWrittenAndSaysWhy) {
    fw::RecordSet rs = db.SQLSelect("SELECT * FROM Questions");
    rs.MoveLast();
    rs.MoveNext();
    bool assigned = false;
    EXPECT_FALSE(writeBankRow(db, rs, [&](fw::RecordSet&) { assigned = true; }));
    EXPECT_FALSE(assigned);
    EXPECT_EQ(db.ErrorMessage(), "The record set has no current row.");
}

TEST_F(BankJobs, AChangeOfManyRowsHappensWholeOrNotAtAll) {
    EXPECT_FALSE(
        changeBank(db, {{"UPDATE Questions SET X = ?", {"X"}}, {"UPDATE NoSuchTable SET X = ?", {"X"}}}));
    EXPECT_TRUE(db.ErrorMessage().contains("NoSuchTable")) << db.ErrorMessage().toStdString();
    EXPECT_EQ(fx.column("SELECT coalesce(X, '') FROM Questions"), QStringList({"", ""}));

    EXPECT_TRUE(changeBank(db, {{"UPDATE Questions SET X = ?", {"X"}}, {"UPDATE Questions SET E = X"}}));
    EXPECT_EQ(fx.column("SELECT X || E FROM Questions"), QStringList({"XX", "XX"}));
    // A row written after a change starts clean.
    fw::RecordSet rs = db.SQLSelect("SELECT * FROM Questions");
    EXPECT_TRUE(writeBankRow(db, rs, {{"Snoop", "A"}}));
}

TEST_F(BankJobs, AFailureIsToldWithItsCauseAndTheBankFileInTheDetail) {
    const QString path = QDir::toNativeSeparators(fx.databasePath());
    EXPECT_TRUE(db.SQLSelect("SELECT * FROM NoSuchTable").IsNull());
    reportBankFailure(db, "The list could not be read.");
    reportBankFailure(db, "The skin could not be saved.", "The question bank has no settings row.");
    ASSERT_EQ(seam->messages().size(), 2u);
    EXPECT_EQ(seam->messages()[0].text, "The list could not be read.");
    EXPECT_EQ(seam->messages()[0].detail, "no such table: NoSuchTable\n\n" + path);
    EXPECT_EQ(seam->messages()[1].text, "The skin could not be saved.");
    EXPECT_EQ(seam->messages()[1].detail, "The question bank has no settings row.\n\n" + path);
}

} // namespace
