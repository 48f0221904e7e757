// A carriage return in a label's or text area's text shows as a line break and stays in Text.
#include "support/TestWindows.h"
#include "support/UserInput.h"

namespace {

using support::frmTexts;

using TextLineBreaks = support::WindowTest;

// A one-character string holding a carriage return, used to build the test texts.
const QString CR(QChar(13));

TEST_F(TextLineBreaks, LabelShowsCarriageReturnsAsLineBreaksAndKeepsThem) {
    frmTexts& window = fw::Instance<frmTexts>();
    const QString text = "Questions: 12" + CR + CR + "Answered: 3";
    // Text returns the CRs as set and the display shows them as "\n". The accessible name turns
    // each break into a space, so two CRs give two spaces.
    window.staCount->SetText(text);
    EXPECT_EQ(window.staCount->Text(), text);
    EXPECT_EQ(window.staCount->text(), "Questions: 12\n\nAnswered: 3");
    EXPECT_EQ(window.staCount->accessibleName(), "Questions: 12  Answered: 3");
}

TEST_F(TextLineBreaks, TextAreaKeepsTheTextAsSetAndShowsItsLines) {
    frmTexts& window = fw::Instance<frmTexts>();
    // Each of the three break forms gives two blocks, and Text returns each text unchanged.
    for (const QString& text : {"one" + CR + "two", QString("one\r\ntwo"), QString("one\ntwo")}) {
        window.txtNotes->SetText(text);
        EXPECT_EQ(window.txtNotes->Text(), text);
        EXPECT_EQ(window.txtNotes->document()->blockCount(), 2);
    }
    window.txtNotes->AppendText(CR + "three");
    // The stored "one\ntwo" is kept as set, and the appended text follows with its CR.
    EXPECT_EQ(window.txtNotes->Text(), "one\ntwo" + CR + "three");
}

TEST_F(TextLineBreaks, LineTypedByTheUserComesBackWithACarriageReturn) {
    frmTexts& window = fw::Instance<frmTexts>();
    window.txtNotes->SetText("a");
    window.txtNotes->moveCursor(QTextCursor::End);
    // A Return typed by the user comes back from Text as a CR.
    support::typeKey(window.txtNotes, Qt::Key_Return, "\r");
    support::typeText(window.txtNotes, "b");
    EXPECT_EQ(window.txtNotes->Text(), "a" + CR + "b");
}

} // namespace
