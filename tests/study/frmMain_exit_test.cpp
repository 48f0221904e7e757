// The study window's two ways out, Exit and File > Exit: each shows the contents window again and
// closes the study window, so the user is never kept in a study run; the next run opens a fresh
// study window.
#include "contents/frmContents.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <functional>

namespace {

using frmMainExit = support::BankWindowTest;

struct Exit {
    const char* name;
    std::function<void(frmMain&)> take;
};

const Exit exits[] = {
    {"the Exit button", [](frmMain& study) { support::click(study.cmdExit); }},
    {"File > Exit", [](frmMain& study) { EXPECT_TRUE(study.ChooseMenuItem("FileExit")); }},
};

TEST_F(frmMainExit, EachExitReturnsToTheContentsWindow) {
    fx().addChapter("Ventilation");
    for (const Exit& exit : exits) {
        SCOPED_TRACE(exit.name);
        frmContents& contents = fw::Instance<frmContents>();
        contents.txtChapter->SetText("Ventilation");
        contents.txtK->SetText("Ventilation");
        support::click(contents.cmdLoadChapter);
        frmMain* study = fw::Existing<frmMain>();
        ASSERT_NE(study, nullptr);
        ASSERT_TRUE(study->Visible());
        ASSERT_FALSE(contents.Visible());

        exit.take(*study);

        EXPECT_TRUE(contents.Visible());
        EXPECT_EQ(fw::Existing<frmContents>(), &contents);
        EXPECT_TRUE(study->IsClosed());
        EXPECT_FALSE(study->Visible());
        EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
        EXPECT_TRUE(seam->messages().empty());
        EXPECT_EQ(seam->quitCalls(), 0);
        support::runEventLoop(); // the closed study window goes
    }
}

TEST_F(frmMainExit, TheNextRunOpensAFreshStudyWindow) {
    frmMain& first = fw::Instance<frmMain>();
    first.txtTemp->SetText("left behind");
    support::click(first.cmdExit);
    frmMain& next = fw::Instance<frmMain>();
    EXPECT_NE(&next, &first); // the first is not deleted yet, so the two cannot share an address
    EXPECT_TRUE(next.Visible());
    EXPECT_EQ(next.txtTemp->Text(), "");
}

} // namespace
