// Push runs a button's Action to its end, whatever the button's state, and pushes made inside a
// handler nest in order; Return and Escape push the window's default and cancel buttons.
#include "support/TestWindows.h"
#include "support/UserInput.h"

namespace {

using support::frmButtons;
using support::journal;

using ButtonPush = support::WindowTest;

TEST_F(ButtonPush, HiddenAndDisabledButtonsRunTheirHandlerAtOnceAndNestedPushesRunInOrder) {
    frmButtons& window = fw::Instance<frmButtons>();
    window.cmdOuter->Push();
    const std::vector<QString> expected = {"outer start", "middle start", "inner", "middle end", "outer end"};
    EXPECT_EQ(journal, expected);
}

TEST_F(ButtonPush, ClickRunsTheHandler) {
    frmButtons& window = fw::Instance<frmButtons>();
    support::click(window.cmdInner);
    EXPECT_EQ(journal, std::vector<QString>{"inner"});
}

TEST_F(ButtonPush, CaptionIsShownAsWrittenAndIsTheAccessibleName) {
    frmButtons& window = fw::Instance<frmButtons>();
    EXPECT_EQ(window.cmdInner->Caption(), "In&ner");
    EXPECT_EQ(window.cmdInner->accessibleName(), "In&ner");
    EXPECT_EQ(window.cmdInner->text(), "In&&ner"); // no access key: the "&" shows
}

TEST_F(ButtonPush, ReturnPushesTheDefaultButtonAndEscapeTheCancelButton) {
    frmButtons& window = fw::Instance<frmButtons>();
    support::typeKey(window.txtName, Qt::Key_Return, "\r");
    support::typeKey(window.txtName, Qt::Key_Escape, QString(QChar(27)));
    EXPECT_EQ(journal, (std::vector<QString>{"ok", "cancel"}));
    EXPECT_EQ(window.keysSeen, QString("\r") + QChar(27)); // the window saw them first
}

TEST_F(ButtonPush, KeyConsumedByTheWindowPushesNothing) {
    frmButtons& window = fw::Instance<frmButtons>();
    window.consumeKeys = true;
    support::typeKey(window.txtName, Qt::Key_Return, "\r");
    EXPECT_TRUE(journal.empty());
}

TEST_F(ButtonPush, HiddenOrDisabledDefaultButtonIsNotPushedByReturn) {
    frmButtons& window = fw::Instance<frmButtons>();
    window.cmdOk->SetVisible(false);
    support::typeKey(window.txtName, Qt::Key_Return, "\r");
    window.cmdOk->SetVisible(true);
    window.cmdOk->SetEnabled(false);
    support::typeKey(window.txtName, Qt::Key_Return, "\r");
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(window.DefaultButton(), nullptr);
}

} // namespace
