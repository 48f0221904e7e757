// A file that another connection holds locked: the layer waits for it with the wait cursor, then
// fails as busy (never as damaged) and writes nothing; once the lock goes, the same connection
// reads and writes again.
#include "platform/Database.h"
#include "platform/WaitCursor.h"
#include "support/BankLock.h"
#include "support/Fixture.h"
#include "support/TestSeam.h"

#include <gtest/gtest.h>

namespace {

class DatabaseBusy : public testing::Test {
protected:
    void SetUp() override { fx.addQuestion({{"Chapter", "Pumps"}}); }
    support::Fixture fx;
    support::ScopedTestSeam seam;
    const std::vector<fw::Cursor> waited{fw::Cursor::Wait, fw::Cursor::Arrow};
};

TEST_F(DatabaseBusy, ConnectToALockedFileSaysItIsInUseAndConnectsOnceTheLockGoes) {
    fw::Database db;
    db.SetDatabaseFile(fx.databasePath());
    support::BankLock lock(fx.databasePath());

    EXPECT_FALSE(db.Connect());
    EXPECT_TRUE(db.Busy());
    EXPECT_TRUE(db.ErrorMessage().endsWith("QR5D.rsd is in use by another program."))
        << db.ErrorMessage().toStdString();
    EXPECT_FALSE(db.ErrorMessage().contains("damaged"));
    EXPECT_EQ(seam->cursors(), waited);

    lock.Release();
    ASSERT_TRUE(db.Connect());
    EXPECT_FALSE(db.Busy());
    EXPECT_EQ(db.SQLSelect("SELECT Chapter FROM Questions").Field("Chapter").StringValue(), "Pumps");
}

TEST_F(DatabaseBusy, ReadsAndWritesFailAsBusyWithoutWritingAndWorkOnceTheLockGoes) {
    fw::Database db = fx.connect();
    fw::RecordSet question = db.SQLSelect("SELECT X FROM Questions");
    const QByteArray before = fx.databaseBytes();
    support::BankLock lock(fx.databasePath());

    EXPECT_TRUE(db.SQLSelect("SELECT * FROM Questions").IsNull());
    EXPECT_TRUE(db.Busy());
    EXPECT_EQ(seam->cursors(), waited);
    ASSERT_TRUE(question.Edit()); // opening an edit reads nothing from the file
    question.Field("X").SetStringValue("X");
    EXPECT_FALSE(question.Update());
    EXPECT_TRUE(db.Busy());
    EXPECT_FALSE(db.SQLExecute("UPDATE Questions SET Remember = 'X'"));
    EXPECT_FALSE(db.Commit());

    lock.Release();
    EXPECT_EQ(fx.databaseBytes(), before);
    EXPECT_EQ(db.SQLSelect("SELECT * FROM Questions").RecordCount(), 1);
    EXPECT_FALSE(db.Busy());
    EXPECT_TRUE(db.SQLExecute("UPDATE Questions SET Remember = 'X'"));
    EXPECT_EQ(fx.value("SELECT Remember FROM Questions"), "X");
}

// A reader with a transaction left open lets a change begin and run its statements, but not
// commit: the change is rolled back whole and fails as busy, and goes through once the reader ends.
TEST_F(DatabaseBusy, AReadersOpenTransactionStopsTheCommitOfAChangeThatBegan) {
    fw::Database db = fx.connect();
    const QByteArray before = fx.databaseBytes();
    support::BankLock reader(fx.databasePath(), support::BankLock::Hold::Reads);
    bool ran = false;
    const auto change = [&] {
        ran = true;
        return db.SQLExecute("UPDATE Questions SET Remember = 'X'");
    };

    EXPECT_FALSE(db.SQLSelect("SELECT * FROM Questions").IsNull());
    EXPECT_FALSE(db.Transaction(change));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(db.Busy());

    reader.Release();
    EXPECT_EQ(fx.databaseBytes(), before);
    EXPECT_TRUE(db.Transaction(change));
    EXPECT_EQ(fx.value("SELECT Remember FROM Questions"), "X");
}

// A job that shows the wait cursor itself keeps it up through a wait for the lock inside it;
// only the job's end brings the arrow back.
TEST_F(DatabaseBusy, AWaitInsideALongerJobLeavesTheJobsWaitCursorUp) {
    fw::Database db = fx.connect();
    support::BankLock lock(fx.databasePath());
    {
        const fw::WaitCursor job;
        EXPECT_TRUE(db.SQLSelect("SELECT * FROM Questions").IsNull());
        EXPECT_EQ(seam->CurrentCursor(), fw::Cursor::Wait);
    }
    EXPECT_EQ(seam->CurrentCursor(), fw::Cursor::Arrow);
}

TEST_F(DatabaseBusy, AFailureOfAnotherKindIsNotBusy) {
    fw::Database db = fx.connect();
    EXPECT_TRUE(db.SQLSelect("SELECT * FROM NoSuchTable").IsNull());
    EXPECT_FALSE(db.Busy());
    EXPECT_TRUE(seam->cursors().empty()); // nothing waited
}

} // namespace
