// A window test on a bank finds the fixture's bank where the program looks for it.
#include "bank/BankConnection.h"
#include "platform/Database.h"
#include "support/BankWindowTest.h"

#include <gtest/gtest.h>

namespace {

class BankWindowTestFolders : public support::BankWindowTest {};

TEST_F(BankWindowTestFolders, TheProgramsPathIsTheFixturesBank) {
    fx().addChapter("Fire");
    EXPECT_EQ(bankDatabasePath(), fx().databasePath());
    fw::Database db;
    db.SetDatabaseFile(bankDatabasePath());
    ASSERT_TRUE(db.Connect()) << db.ErrorMessage().toStdString();
    EXPECT_EQ(db.SQLSelect("select ID, Chapter, Line from Chapters").Field("Chapter").StringValue(), "Fire");
}

} // namespace
