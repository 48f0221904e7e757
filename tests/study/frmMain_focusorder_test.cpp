// The keyboard focus order of the study window's command bar: Tab walks its buttons in their
// designed order, which is not the order they read left to right.
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/DesignCheck.h"

namespace {

using frmMainFocusOrder = support::BankWindowTest;

TEST_F(frmMainFocusOrder, TabWalksTheCommandBarInItsDesignedOrder) {
    frmMain& window = fw::Instance<frmMain>();
    EXPECT_EQ(support::focusOrder(window.cmdTerms, window.GroupBox11),
              (QStringList{"cmdTerms", "cmdBuild", "cmdExit", "cmdNotes", "cmdTransfer", "cmdRecall",
                           "cmdSearch", "cmdClone", "cmdReview1"}));
}

} // namespace
