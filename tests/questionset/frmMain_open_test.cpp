// Opening the study window: its own connection to the question bank (or the program's end when
// the bank cannot be opened) and the contents window's chapter key.
#include "contents/frmContents.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"

namespace {

using frmMainOpen = support::BankWindowTest;

TEST_F(frmMainOpen, ConnectsToTheQuestionBank) {
    frmMain& window = fw::Instance<frmMain>();
    EXPECT_TRUE(window.QR5D.IsConnected());
    EXPECT_TRUE(seam->messages().empty());
    EXPECT_EQ(seam->quitCalls(), 0);
}

TEST_F(frmMainOpen, TakesTheContentsWindowsChapterKey) {
    fw::Instance<frmContents>().txtK->SetText("Fire Behavior");
    EXPECT_EQ(fw::Instance<frmMain>().txtK->Text(), "Fire Behavior");
}

class frmMainOpenWithoutBank : public support::BankWindowTest {
protected:
    frmMainOpenWithoutBank() { bank = support::Fixture::Bank::None; }
};

TEST_F(frmMainOpenWithoutBank, SaysSoAndQuits) {
    frmMain& window = fw::Instance<frmMain>();
    EXPECT_FALSE(window.QR5D.IsConnected());
    EXPECT_EQ(seam->messageTexts(), QStringList{"Cannot open the database.  Aborting."});
    EXPECT_EQ(seam->quitCalls(), 1);
    EXPECT_TRUE(window.IsClosed()); // never shown, empty, while the program ends
    EXPECT_FALSE(window.Visible());
}

} // namespace
