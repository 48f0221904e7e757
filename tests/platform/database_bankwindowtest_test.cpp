// A window test on a bank finds the fixture's bank where the program looks for it.
#include "platform/Database.h"
#include "platform/Folders.h"
#include "support/BankWindowTest.h"

#include <gtest/gtest.h>

namespace {

class BankWindowTestFolders : public support::BankWindowTest {};

TEST_F(BankWindowTestFolders, TheProgramsPathIsTheFixturesBank) {
    fx().addChapter("Fire");
    EXPECT_EQ(fw::Folders::DatabasePath(), fx().databasePath());
    fw::Database db;
    db.SetDatabaseFile(fw::Folders::DatabasePath());
    ASSERT_TRUE(db.Connect()) << db.ErrorMessage().toStdString();
    EXPECT_EQ(db.SQLSelect("select ID, Chapter, Line from Chapters").Field("Chapter").StringValue(), "Fire");
}

} // namespace
