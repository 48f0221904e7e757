// A carriage return in a label's or text area's text shows as a line break and stays in Text.
#include "platform/Design.h"
#include "support/UserInput.h"
#include "support/WindowTest.h"

namespace {

class frmTexts : public fw::Window {
public:
    fw::Label* staCount = nullptr;
    fw::TextArea* txtNotes = nullptr;

protected:
    void CreateControls() override {
        using D = fw::Design<frmTexts>;
        // clang-format off
        D::create(this, {
            D::label(&frmTexts::staCount, "staCount", 10,  10, 200, 80, "Untitled").multiline(),
            D::area (&frmTexts::txtNotes, "txtNotes", 10, 100, 200, 80),
        });
        // clang-format on
    }
};

using TextLineBreaks = support::WindowTest;

const QString CR(QChar(13));

TEST_F(TextLineBreaks, LabelShowsCarriageReturnsAsLineBreaksAndKeepsThem) {
    frmTexts& window = fw::Instance<frmTexts>();
    const QString text = "Questions: 12" + CR + CR + "Answered: 3";
    window.staCount->SetText(text);
    EXPECT_EQ(window.staCount->Text(), text);
    EXPECT_EQ(window.staCount->text(), "Questions: 12\n\nAnswered: 3");
    EXPECT_EQ(window.staCount->accessibleName(), "Questions: 12  Answered: 3");
}

TEST_F(TextLineBreaks, TextAreaKeepsTheTextAsSetAndShowsItsLines) {
    frmTexts& window = fw::Instance<frmTexts>();
    for (const QString& text : {"one" + CR + "two", QString("one\r\ntwo"), QString("one\ntwo")}) {
        window.txtNotes->SetText(text);
        EXPECT_EQ(window.txtNotes->Text(), text);
        EXPECT_EQ(window.txtNotes->document()->blockCount(), 2);
    }
    window.txtNotes->AppendText(CR + "three");
    EXPECT_EQ(window.txtNotes->Text(), "one\ntwo" + CR + "three");
}

TEST_F(TextLineBreaks, LineTypedByTheUserComesBackWithACarriageReturn) {
    frmTexts& window = fw::Instance<frmTexts>();
    window.txtNotes->SetText("a");
    window.txtNotes->moveCursor(QTextCursor::End);
    support::typeKey(window.txtNotes, Qt::Key_Return, "\r");
    support::typeText(window.txtNotes, "b");
    EXPECT_EQ(window.txtNotes->Text(), "a" + CR + "b");
}

} // namespace
