// Push runs a button's Action to its end, whatever the button's state, and pushes made inside a
// handler nest in order; Return and Escape push the window's default and cancel buttons.
#include "platform/Design.h"
#include "support/UserInput.h"
#include "support/WindowTest.h"

namespace {

std::vector<QString> journal;

class frmButtons : public fw::Window {
public:
    fw::PushButton* cmdOuter = nullptr;
    fw::PushButton* cmdMiddle = nullptr;
    fw::PushButton* cmdInner = nullptr;
    fw::PushButton* cmdOk = nullptr;
    fw::PushButton* cmdCancel = nullptr;
    fw::TextField* txtName = nullptr;
    QString keysSeen;
    bool consumeKeys = false;

    void cmdOuter_Action() {
        journal.push_back("outer start");
        cmdMiddle->Push();
        journal.push_back("outer end");
    }
    void cmdMiddle_Action() {
        journal.push_back("middle start");
        cmdInner->Push();
        journal.push_back("middle end");
    }
    void cmdInner_Action() { journal.push_back("inner"); }
    void cmdOk_Action() { journal.push_back("ok"); }
    void cmdCancel_Action() { journal.push_back("cancel"); }

protected:
    void CreateControls() override {
        using D = fw::Design<frmButtons>;
        // clang-format off
        D::create(this, {
            // The outer and middle buttons are hidden and disabled at design: Push still runs them.
            D::button(&frmButtons::cmdOuter,  "cmdOuter",  -200, 10,  60, 20, "Outer").hidden().on(&frmButtons::cmdOuter_Action),
            D::button(&frmButtons::cmdMiddle, "cmdMiddle",   10, 10,  60, 20, "Middle").disabled().on(&frmButtons::cmdMiddle_Action),
            D::button(&frmButtons::cmdInner,  "cmdInner",    80, 10,  60, 20, "In&ner").on(&frmButtons::cmdInner_Action),
            D::field (&frmButtons::txtName,   "txtName",     10, 40, 120, 22),
            D::button(&frmButtons::cmdOk,     "cmdOk",       10, 70,  60, 20, "OK").isDefault().on(&frmButtons::cmdOk_Action),
            D::button(&frmButtons::cmdCancel, "cmdCancel",   80, 70,  60, 20, "Cancel").isCancel().on(&frmButtons::cmdCancel_Action),
        });
        // clang-format on
    }
    bool Event_KeyDown(const QString& key) override {
        keysSeen += key;
        return consumeKeys;
    }
};

class ButtonPush : public support::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        journal.clear();
    }
};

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
