// Key events reach a control's KeyDown as the framework's key text; a consumed key is not typed,
// and a key a control leaves alone goes on to its container.
#include "platform/Design.h"
#include "support/UserInput.h"
#include "support/WindowTest.h"

#include <QKeyEvent>

namespace {

class frmKeys : public fw::Window {
public:
    fw::GroupBox* GroupBox1 = nullptr;
    fw::TextField* txtLevel = nullptr;
    fw::TextField* txtAnswer = nullptr;
    QStringList fieldKeys, groupKeys, releasedKeys;

    // Returning true consumes the key: "x" is recorded but is not typed into the field.
    bool txtLevel_KeyDown(const QString& key) {
        fieldKeys << key;
        return key == "x";
    }
    // Key releases are recorded for every key, the consumed "x" included.
    void txtLevel_KeyUp(const QString& key) { releasedKeys << key; }
    // Returns false, so the group never consumes a key; it only records what reached it.
    bool GroupBox1_KeyDown(const QString& key) {
        groupKeys << key;
        return false;
    }

protected:
    // txtLevel sits inside GroupBox1, so keys it leaves alone can travel up to the group.
    // txtAnswer takes at most one typed character.
    void CreateControls() override {
        using D = fw::Design<frmKeys>;
        // clang-format off
        D::create(this, {
            D::group(&frmKeys::GroupBox1, "GroupBox1",  0,  0, 200, 60).onKeyDown(&frmKeys::GroupBox1_KeyDown),
            D::field(&frmKeys::txtLevel,  "txtLevel",  10, 20,  60, 22).in("GroupBox1").onKeyDown(&frmKeys::txtLevel_KeyDown).onKeyUp(&frmKeys::txtLevel_KeyUp),
            D::field(&frmKeys::txtAnswer, "txtAnswer", 10, 80,  44, 29).limitText(1).align(2),
        });
        // clang-format on
    }
};

using ControlKeys = support::WindowTest;

TEST_F(ControlKeys, ConsumedKeyIsNotTypedAndOthersAre) {
    frmKeys& window = fw::Instance<frmKeys>();
    support::typeText(window.txtLevel, "1x2");
    // The handler sees every key, consumed or not, but only "1" and "2" reach the text.
    EXPECT_EQ(window.fieldKeys, (QStringList{"1", "x", "2"}));
    EXPECT_EQ(window.releasedKeys, (QStringList{"1", "x", "2"}));
    EXPECT_EQ(window.txtLevel->Text(), "12");
}

TEST_F(ControlKeys, KeyTheFieldLeavesAloneReachesItsContainer) {
    frmKeys& window = fw::Instance<frmKeys>();
    support::typeKey(window.txtLevel, Qt::Key_Return, "\r");
    support::typeText(window.txtLevel, "7"); // typed into the field: stops there
    // Return is not typed into a single-line field, so it goes on to GroupBox1. The "7" is typed
    // and never reaches the group, even though the handler returned false for it.
    EXPECT_EQ(window.groupKeys, QStringList{"\r"});
}

TEST_F(ControlKeys, LimitTextStopsTypingButNotCode) {
    frmKeys& window = fw::Instance<frmKeys>();
    support::typeText(window.txtAnswer, "AB");
    // The second typed character is refused at the limit of 1. After a Backspace frees the place,
    // "C" can be typed.
    EXPECT_EQ(window.txtAnswer->Text(), "A");
    support::typeKey(window.txtAnswer, Qt::Key_Backspace, "\b");
    support::typeText(window.txtAnswer, "C");
    EXPECT_EQ(window.txtAnswer->Text(), "C");
    // The limit holds only for typing: text set by code may be longer, here 4 characters.
    window.txtAnswer->SetText("None");
    EXPECT_EQ(window.txtAnswer->Text(), "None");
}

// key is the Qt key code and text is the text Qt sends with the press. expected is what
// fw::KeyText should turn them into.
struct KeyCase {
    int key;
    QString text;
    QString expected;
};

class ControlKeyTexts : public support::WindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ControlKeyTexts, QtKeyBecomesTheFrameworkKeyText) {
    const KeyCase c = GetParam();
    // A bare press with no modifiers, built directly so that no widget or focus is involved.
    QKeyEvent event(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
    EXPECT_EQ(fw::KeyText(&event), c.expected);
}

// Return and keypad Enter both carry "\r" from Qt but map to different texts. Delete, Escape and
// the arrows have no Qt text and get fixed characters, while keys like Shift and F5 give an empty
// text.
INSTANTIATE_TEST_SUITE_P(Keys, ControlKeyTexts,
                         ::testing::Values(KeyCase{Qt::Key_A, "a", "a"}, KeyCase{Qt::Key_Return, "\r", "\r"},
                                           KeyCase{Qt::Key_Enter, "\r", QString(QChar(3))},
                                           KeyCase{Qt::Key_Tab, "\t", "\t"},
                                           KeyCase{Qt::Key_Backspace, "\b", QString(QChar(8))},
                                           KeyCase{Qt::Key_Delete, "", QString(QChar(127))},
                                           KeyCase{Qt::Key_Escape, "", QString(QChar(27))},
                                           KeyCase{Qt::Key_Left, "", QString(QChar(28))},
                                           KeyCase{Qt::Key_Right, "", QString(QChar(29))},
                                           KeyCase{Qt::Key_Up, "", QString(QChar(30))},
                                           KeyCase{Qt::Key_Down, "", QString(QChar(31))},
                                           KeyCase{Qt::Key_Shift, "", ""}, KeyCase{Qt::Key_F5, "", ""}));

} // namespace
