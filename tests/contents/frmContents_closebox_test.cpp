// The contents window's close box: when it is the last window shown, the program quits as its
// Quit command does, instead of running on with no window; beside a shown study window it only
// closes.
#include "contents/ContentsTest.h"
#include "study/frmMain.h"

namespace {

using frmContentsCloseBox = support::ContentsTest;

TEST_F(frmContentsCloseBox, ClosingTheLastWindowQuits) {
    contents().close(); // the close box
    EXPECT_EQ(fw::Existing<frmContents>(), nullptr);
    EXPECT_EQ(seam->quitCalls(), 1);
    EXPECT_TRUE(seam->messages().empty());
}

TEST_F(frmContentsCloseBox, ClosingItBesideTheStudyWindowOnlyClosesIt) {
    frmContents& w = contents();
    fw::Instance<frmMain>().Show();
    w.close();
    EXPECT_EQ(fw::Existing<frmContents>(), nullptr);
    EXPECT_EQ(seam->quitCalls(), 0);
}

} // namespace
