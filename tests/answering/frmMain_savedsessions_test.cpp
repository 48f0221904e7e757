// Choosing a saved session in the list: its number and chapter show in the two fields, and Load
// and Delete are offered only for a session that names a chapter.
#include "study/frmMain.h"
#include "support/BankWindowTest.h"

namespace {

using frmMainSavedSessions = support::BankWindowTest;

TEST_F(frmMainSavedSessions, ChoosingARowShowsItAndOffersLoadAndDeleteOnlyWithAChapter) {
    frmMain& window = fw::Instance<frmMain>();
    // The rows as opening the panel lists them: ID, Time, Date, Chapter, Score.
    window.List2->AddRow(QStringList{"1", "9:15:02 AM", "Monday, March 2, 2026", "Pumps", "80"});
    window.List2->AddRow(QStringList{"2", "9:40:11 AM", "Monday, March 2, 2026", "", "0"});
    window.List2->AddRow(QStringList{"3", "10:02:45 AM", "Tuesday, March 3, 2026", "Hose", "75"});
    struct Choice {
        int row;
        const char* id;
        const char* chapter;
        bool offered;
    };
    const Choice choices[] = {
        {0, "1", "Pumps", true},
        {1, "2", "", false},
        {2, "3", "Hose", true},
        {-1, "", "", false},
    };
    ASSERT_FALSE(window.cmdLoad->Enabled());
    ASSERT_FALSE(window.cmdDelete2->Enabled());
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.row);
        window.List2->SetListIndex(c.row);
        EXPECT_EQ(window.txtID->Text(), c.id);
        EXPECT_EQ(window.txtChapter2->Text(), c.chapter);
        EXPECT_EQ(window.cmdLoad->Enabled(), c.offered);
        EXPECT_EQ(window.cmdDelete2->Enabled(), c.offered);
        EXPECT_TRUE(window.cmdDeleteAll->Enabled());
        EXPECT_TRUE(window.cmdCancel2->Enabled());
    }
}

} // namespace
