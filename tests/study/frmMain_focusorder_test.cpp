// The keyboard focus order of the study window's command bar: Tab walks its buttons in their
// designed order, which is not the order they read left to right.
#include "study/frmMain.h"
#include "support/BankWindowTest.h"

namespace {

using frmMainFocusOrder = support::BankWindowTest;

TEST_F(frmMainFocusOrder, TabWalksTheCommandBarInItsDesignedOrder) {
    frmMain& window = fw::Instance<frmMain>();
    QStringList walked;
    QWidget* widget = window.cmdTerms->widget();
    do {
        if (auto* control = dynamic_cast<fw::Control*>(widget);
            control && control->Container() == window.GroupBox11)
            walked << control->Name();
        widget = widget->nextInFocusChain();
    } while (widget != window.cmdTerms->widget());
    EXPECT_EQ(walked, (QStringList{"cmdTerms", "cmdBuild", "cmdExit", "cmdNotes", "cmdTransfer", "cmdRecall",
                                   "cmdSearch", "cmdClone", "cmdReview1"}));
}

} // namespace
