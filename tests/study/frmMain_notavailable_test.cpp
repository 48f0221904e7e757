// The study window's commands that are not built yet: each visible button, clickable label and
// menu item among them says so in one message, so that none silently does nothing, and the
// window stays as it was.
#include "platform/Menu.h"
#include "study/PlainQuestionTest.h"
#include "study/frmMain.h"
#include "support/UserInput.h"

namespace {

using frmMainNotAvailable = PlainQuestionTest;

const QString kNotAvailable = "This command is not available yet.";

// Where a control lies on a panel or among the editing buttons that a command not built yet shows
// or enables, the test shows and enables it as that command will, then clicks it.
enum Reach { Designed, ShownLater };

struct UnbuiltControl {
    const char* name;
    Reach reach;
};

void showAndEnable(fw::Control* control) {
    control->SetEnabled(true);
    for (fw::Control* c = control; c != nullptr; c = c->Container())
        c->SetVisible(true);
}

TEST_F(frmMainNotAvailable, EachUnbuiltControlSaysSo) {
    frmMain& w = fw::Instance<frmMain>();
    QStringList shown;
    const UnbuiltControl controls[] = {
        // The command bar and the clickable labels.
        {"cmdReview1", Designed},
    };
    for (const UnbuiltControl& row : controls) {
        SCOPED_TRACE(row.name);
        fw::Control* control = w.Control(row.name);
        ASSERT_NE(control, nullptr);
        if (row.reach == ShownLater) showAndEnable(control);
        ASSERT_TRUE(control->widget()->isVisible() && control->Enabled());
        support::click(control->widget());
        shown << kNotAvailable; // one message more, each time
        EXPECT_EQ(seam->messageTexts(), shown);
        EXPECT_TRUE(w.Visible());
    }
    EXPECT_EQ(seam->quitCalls(), 0);
}

TEST_F(frmMainNotAvailable, EachUnbuiltMenuItemSaysSo) {
    frmMain& w = fw::Instance<frmMain>();
    QStringList shown;
    for (const char* name : {
             "OptionsReviewMode",
         }) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(w.ChooseMenuItem(name));
        shown << kNotAvailable; // one message more, each time
        EXPECT_EQ(seam->messageTexts(), shown);
        EXPECT_TRUE(w.Visible());
    }
    EXPECT_EQ(seam->quitCalls(), 0);
}

} // namespace
