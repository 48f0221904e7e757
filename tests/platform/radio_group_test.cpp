// Radio buttons: the buttons of one container are one group, all may be off, and turning one on
// (by a click or from code) raises its Action once; assistive technology meets them as radio
// buttons, and the arrow keys move the focus without turning one on.
#include "platform/Design.h"
#include "support/UserInput.h"
#include "support/WindowTest.h"

#include <QAccessible>
#include <QApplication>

namespace {

class frmChoices : public fw::Window {
public:
    fw::GroupBox* grpCard = nullptr;
    fw::RadioButton* optA = nullptr;
    fw::RadioButton* optB = nullptr;
    fw::RadioButton* optC = nullptr;
    fw::RadioButton* radOther = nullptr;
    QStringList actions;

    void optA_Action() { actions << "A"; }
    void optB_Action() { actions << "B"; }
    void optC_Action() { actions << "C"; }
    void radOther_Action() { actions << "Other"; }

protected:
    void CreateControls() override {
        using D = fw::Design<frmChoices>;
        // clang-format off
        D::create(this, {
            D::group(&frmChoices::grpCard,  "grpCard",   10, 10, 200, 120),
            // Designed on: no Action, since events are bound after the design values.
            D::radio(&frmChoices::optA,     "optA",      20, 20, 100, 20, "A").in("grpCard").value(true).on(&frmChoices::optA_Action),
            D::radio(&frmChoices::optB,     "optB",      20, 50, 100, 20, "B").in("grpCard").on(&frmChoices::optB_Action),
            D::radio(&frmChoices::optC,     "optC",      20, 80, 100, 20, "C").in("grpCard").on(&frmChoices::optC_Action),
            D::radio(&frmChoices::radOther, "radOther", 220, 20, 100, 20, "Other").value(true).on(&frmChoices::radOther_Action),
        });
        // clang-format on
    }
};

using RadioGroup = support::WindowTest;

TEST_F(RadioGroup, DesignValueRaisesNoAction) {
    frmChoices& window = fw::Instance<frmChoices>();
    EXPECT_TRUE(window.optA->Value());
    EXPECT_TRUE(window.actions.isEmpty());
}

TEST_F(RadioGroup, SetOnFromCodeRaisesActionOnceAndTurnsTheOthersOfItsContainerOff) {
    frmChoices& window = fw::Instance<frmChoices>();
    window.optB->SetValue(true);
    EXPECT_EQ(window.actions, QStringList{"B"});
    EXPECT_FALSE(window.optA->Value());
    EXPECT_TRUE(window.optB->Value());
    EXPECT_FALSE(window.optC->Value());
    EXPECT_TRUE(window.radOther->Value()); // another container: another group

    window.optB->SetValue(true); // already on: no change, no Action
    EXPECT_EQ(window.actions, QStringList{"B"});
}

TEST_F(RadioGroup, AllMayBeOff) {
    frmChoices& window = fw::Instance<frmChoices>();
    window.optA->SetValue(false);
    EXPECT_FALSE(window.optA->Value() || window.optB->Value() || window.optC->Value());
    EXPECT_TRUE(window.actions.isEmpty());
}

TEST_F(RadioGroup, ClickTurnsOnOnceAndASecondClickChangesNothing) {
    frmChoices& window = fw::Instance<frmChoices>();
    const QPoint indicator(6, window.optC->height() / 2);
    support::click(window.optC, indicator);
    support::click(window.optC, indicator);
    EXPECT_EQ(window.actions, QStringList{"C"});
    EXPECT_TRUE(window.optC->Value());
    EXPECT_FALSE(window.optA->Value());
}

TEST_F(RadioGroup, AssistiveTechnologyMeetsRadioButtonsInTheirContainersGroups) {
    frmChoices& window = fw::Instance<frmChoices>();
    for (fw::RadioButton* button : {window.optA, window.optB, window.optC, window.radOther}) {
        SCOPED_TRACE(button->Name().toStdString());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::RadioButton);
    }
    EXPECT_EQ(window.optA->group(), window.optC->group());
    EXPECT_NE(window.optA->group(), window.radOther->group());
    // Still all may be off, also the only button of its container.
    window.optA->SetValue(false);
    window.radOther->SetValue(false);
    EXPECT_FALSE(window.optA->Value() || window.optB->Value() || window.optC->Value() ||
                 window.radOther->Value());
}

// Qt's own arrow keys would turn on the button they reach, since the one left was on.
TEST_F(RadioGroup, ArrowKeysMoveTheFocusAndTurnNothingOn) {
    frmChoices& window = fw::Instance<frmChoices>();
    QApplication::setActiveWindow(&window);
    window.optA->setFocus(Qt::OtherFocusReason);
    support::typeKey(window.optA, Qt::Key_Down);
    EXPECT_EQ(support::focusedControl(), "optB");
    support::typeKey(window.optB, Qt::Key_Down);
    EXPECT_EQ(support::focusedControl(), "optC");
    support::typeKey(window.optC, Qt::Key_Up);
    EXPECT_EQ(support::focusedControl(), "optB");
    EXPECT_TRUE(window.optA->Value());
    EXPECT_FALSE(window.optB->Value() || window.optC->Value());
    EXPECT_TRUE(window.actions.isEmpty());
}

} // namespace
