// The teaching-text editor and the notes' Copy button: the editor as designed, opened by Teach on
// the question's teaching text, Read, Paste, Save into the question shown at the moment (T then
// speaking it), Cancel and the close box; Copy turning the notes' selection into the teaching
// text; and the states in which both refuse.
#include "authoring/AidEditorTest.h"
#include "authoring/frmTeach.h"
#include "platform/Menu.h"
#include "support/DesignCheck.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// The fixture's bank holds two Pumps questions, ID 1 (Q1, with teaching text) and ID 2 (Q2, with
// only a memo); the tests below depend on those IDs and texts.
class frmTeachEditor : public AidEditorTest {
protected:
    void SetUp() override {
        AidEditorTest::SetUp();
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Q1"}, {"Teach", "Prime the pump."}});
        fx().addQuestion(
            {{"Chapter", "Pumps"}, {"Question", "Q2"}, {"Memo", "Relief valves open at set pressure."}});
    }
    // Reads the Teach column straight from the bank, so a check sees what Save wrote rather than
    // what a window shows.
    QString storedTeach(int id) { return fx().value("SELECT Teach FROM Questions WHERE ID = ?", {id}); }
    // Teach pressed in the study window; the editor it shows.
    frmTeach& teach(frmMain& w) { return openedBy<frmTeach>(w.cmdTeach); }
};

TEST_F(frmTeachEditor, AsDesigned) {
    const support::Designed kTeach[] = {
        {"GroupBox2", "GroupBox", "", 141, 41, 418, 264, -1, "", "", ""},
        {"txtTeach", "TextArea", "GroupBox2", 181, 69, 338, 204, -1, "Prime the pump.", "", ""},
        {"GroupBox1", "GroupBox", "", 141, 361, 435, 58, -1, "", "", ""},
        {"cmdRead", "PushButton", "GroupBox1", 161, 380, 76, 20, -1, "Read", "", "Action"},
        {"cmdPaste", "PushButton", "GroupBox1", 278, 380, 64, 20, -1, "Paste", "default", "Action"},
        {"cmdSave", "PushButton", "GroupBox1", 385, 380, 69, 20, -1, "Save", "", "Action"},
        {"cmdCancel", "PushButton", "GroupBox1", 488, 380, 71, 20, -1, "Cancel", "cancel", "Action"},
    };
    provideProjectPicture("Bluff_med", {700, 470});
    frmTeach& editor = teach(openUnlocked());
    support::expectDesigned(editor, kTeach);
    EXPECT_EQ(support::controlNames(editor), support::namesOf(kTeach)) << "creation order";
    EXPECT_EQ(support::frameOf(editor), "\"Enter Teach Text\" 700x470 fixed close minimize");
    EXPECT_EQ(editor.MenuBar(), fw::DefaultMenuBar());
    EXPECT_EQ(editor.Backdrop().size(), QSize(700, 470));
    EXPECT_EQ(editor.windowModality(), Qt::NonModal);
    // Either condition passes, so the check holds whether or not the window is active when it
    // runs.
    EXPECT_TRUE(editor.txtTeach->hasFocus() || editor.focusWidget() == editor.txtTeach);
    EXPECT_FALSE(editor.txtTeach->ReadOnly());
}

TEST_F(frmTeachEditor, SaveStoresTheTextInTheQuestionAndTSpeaksIt) {
    frmMain& w = openUnlocked();
    frmTeach& editor = teach(w);
    EXPECT_EQ(editor.txtTeach->Text(), "Prime the pump.");
    // The text is cleared first so that typing replaces it; the surrounding blanks show that Save
    // trims, storing "Open the tank valve.".
    editor.txtTeach->SetText("");
    support::typeText(editor.txtTeach, "  Open the tank valve.  ");
    support::click(editor.cmdSave);

    EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
    // Save closes the editor as well as storing the text.
    EXPECT_EQ(fw::Existing<frmTeach>(), nullptr);
    EXPECT_EQ(storedTeach(1), "Open the tank valve.");
    // The study window stays on Q1 and has no change waiting to be saved.
    EXPECT_EQ(w.txtQuestion->Text(), "Q1");
    EXPECT_FALSE(w.cmdSave2->Enabled());
    ASSERT_TRUE(w.cmdTeach2->Visible());
    // T speaks the text now stored, not the text that was typed.
    support::click(w.cmdTeach2);
    EXPECT_EQ(seam->speakCalls().back().text, "Open the tank valve.");
}

// T shows exactly when the stored, trimmed text has something to say.
TEST_F(frmTeachEditor, SaveShowsTOnlyForATextThatIsNotBlank) {
    const struct {
        QString typed, stored;
        bool t;
    } cases[] = {{"", "", false}, {"   ", "", false}, {" x ", "x", true}};
    frmMain& w = openUnlocked();
    for (const auto& c : cases) {
        SCOPED_TRACE(("'" + c.typed + "'").toStdString());
        frmTeach& editor = teach(w);
        editor.txtTeach->SetText(c.typed);
        support::click(editor.cmdSave);
        EXPECT_EQ(storedTeach(1), c.stored);
        EXPECT_EQ(w.cmdTeach2->Visible(), c.t);
    }
    EXPECT_TRUE(seam->messages().empty());
}

TEST_F(frmTeachEditor, CancelAndTheCloseBoxStoreNothing) {
    frmMain& w = openUnlocked();
    // A byte snapshot of the whole bank file, compared after both rounds, shows that neither way
    // of closing wrote anything.
    const QByteArray stored = fx().databaseBytes();
    // false closes with Cancel and true with the close box; each round reopens the editor.
    for (bool closeBox : {false, true}) {
        frmTeach& editor = teach(w);
        editor.txtTeach->SetText("Never stored.");
        if (closeBox)
            editor.close();
        else
            support::click(editor.cmdCancel);
        EXPECT_EQ(fw::Existing<frmTeach>(), nullptr);
    }
    EXPECT_EQ(fx().databaseBytes(), stored);
    // The study window is untouched: its teaching text is the stored one, there is no pending
    // Save, and Next is still offered.
    EXPECT_EQ(w.txtTeach->Text(), "Prime the pump.");
    EXPECT_FALSE(w.cmdSave2->Visible());
    EXPECT_TRUE(w.cmdNext->Visible());
    EXPECT_TRUE(seam->messages().empty());
}

TEST_F(frmTeachEditor, ReadQueuesTheUnsavedTextAndPastePutsTheClipboardIn) {
    frmMain& w = openUnlocked();
    frmTeach& editor = teach(w);
    // Speech is already under way, so Read has to queue the editor's text behind it; speechWaiting
    // then holds exactly that text.
    seam->Speak("Already speaking.", false);
    editor.txtTeach->SetText("Unsaved. ");
    // With the cursor at the end, Paste inserts after "Unsaved. ", which gives "Unsaved. Pasted.".
    editor.txtTeach->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText("Pasted.");
    support::click(editor.cmdPaste);
    EXPECT_EQ(editor.txtTeach->Text(), "Unsaved. Pasted.");
    support::click(editor.cmdRead);
    EXPECT_EQ(seam->speechWaiting(), QStringList{"Unsaved. Pasted."});
    EXPECT_EQ(editor.cmdRead->Caption(), "Read");
    // Neither Read nor Paste stores anything; the bank keeps Q1's original text.
    EXPECT_EQ(storedTeach(1), "Prime the pump.");
}

// The editor is not modal: Save acts on the question shown when it is pressed, and Teach pressed
// again starts over from the question's own text.
TEST_F(frmTeachEditor, SaveAfterMovingWritesTheQuestionNowShownAndTeachAgainStartsOver) {
    frmMain& w = openUnlocked();
    frmTeach& editor = teach(w);
    editor.txtTeach->SetText("Typed, then discarded.");
    // Teach pressed again returns the same editor and reloads Q1's stored text, discarding what
    // was typed.
    EXPECT_EQ(&teach(w), &editor);
    EXPECT_EQ(editor.txtTeach->Text(), "Prime the pump.");

    editor.txtTeach->SetText("For the second question.");
    // The study window moves to Q2 while the editor is open; Save then writes into ID 2, and Q1
    // keeps its text.
    support::click(w.cmdNext);
    support::click(editor.cmdSave);
    EXPECT_EQ(storedTeach(1), "Prime the pump.");
    EXPECT_EQ(storedTeach(2), "For the second question.");
    EXPECT_EQ(w.txtQuestion->Text(), "Q2");
    EXPECT_EQ(w.txtSet->Text(), "2");
}

TEST_F(frmTeachEditor, CopyMakesTheNotesSelectionTheWholeTeachingText) {
    frmMain& w = openUnlocked();
    // This moves to Q2, whose memo the notes show.
    support::click(w.cmdNext);
    support::click(w.cmdNotes);
    ASSERT_TRUE(w.cmdCopy->Visible());
    w.txtNotes->SetSelStart(0);
    // Characters 0 to 13 are "Relief valves" (6 + 1 + 6). Copy stores them, puts them on the
    // clipboard, shows T and fills the study window's teaching text.
    w.txtNotes->SetSelLength(13);
    support::click(w.cmdCopy);
    EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
    EXPECT_EQ(storedTeach(2), "Relief valves");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Relief valves");
    EXPECT_TRUE(w.cmdTeach2->Visible());
    EXPECT_EQ(w.txtTeach->Text(), "Relief valves");

    // A selection of blanks stores nothing to say, and T goes.
    w.txtNotes->SetSelStart(6);
    // Character 6 is the blank between "Relief" and "valves", so the trimmed text is empty.
    w.txtNotes->SetSelLength(1);
    support::click(w.cmdCopy);
    EXPECT_EQ(storedTeach(2), "");
    EXPECT_FALSE(w.cmdTeach2->Visible());
}

TEST_F(frmTeachEditor, CopyWithNothingSelectedChangesNothingAndSaysSo) {
    frmMain& w = openUnlocked();
    // On Q1 with nothing selected; the clipboard is preset so the test can show that Copy leaves
    // it alone.
    support::click(w.cmdNotes);
    QGuiApplication::clipboard()->setText("Left on the clipboard.");
    const QByteArray stored = fx().databaseBytes();
    support::click(w.cmdCopy);
    EXPECT_EQ(seam->messageTexts(),
              QStringList{"Please select the words of the notes that are to become the teaching text."});
    EXPECT_EQ(fx().databaseBytes(), stored);
    EXPECT_EQ(w.txtTeach->Text(), "Prime the pump.");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Left on the clipboard.");
}

// In each state Teach refuses to open, and an editor opened before refuses to save; so does Copy.
TEST_F(frmTeachEditor, TeachSaveAndCopyRefuseOnANewQuestionASavedSessionAndWhileLocked) {
    // For each refusal, the editor is opened first and the refusing state is reached afterwards.
    // Save, Teach and Copy are then tried, and each gives refusal.message once, three times in
    // all.
    for (const Refusal& refusal : refusals()) {
        SCOPED_TRACE(refusal.name);
        frmMain& w = openUnlocked();
        support::click(w.cmdNotes);
        frmTeach& editor = teach(w);
        editor.txtTeach->SetText("Refused.");
        refusal.reach(*this, w);
        const QByteArray stored = fx().databaseBytes();
        // Only the messages that come after this count are compared, so the messages raised while
        // reaching the state are ignored.
        const qsizetype seen = seam->messageTexts().size();
        const QString onScreen = w.txtQuestion->Text();

        support::click(editor.cmdSave);
        // A refused Save keeps the editor open, so the typed text is not lost.
        EXPECT_EQ(fw::Existing<frmTeach>(), &editor) << "the text stays for the user";
        editor.Close();
        w.cmdTeach->Push();
        EXPECT_EQ(fw::Existing<frmTeach>(), nullptr);
        // Selecting all the notes means Copy is refused because of the state, not because nothing
        // is selected.
        w.txtNotes->selectAll();
        w.cmdCopy->Push();

        EXPECT_EQ(seam->messageTexts().mid(seen), QStringList(3, refusal.message));
        EXPECT_EQ(fx().databaseBytes(), stored);
        EXPECT_EQ(w.txtQuestion->Text(), onScreen);
        // The window is closed and the event loop run so that the next refusal starts from a
        // freshly opened study window.
        w.Close();
        support::runEventLoop();
    }
}

TEST_F(frmTeachEditor, TheEditorClosesWithTheStudyWindow) {
    frmMain& w = openUnlocked();
    frmTeach& editor = teach(w);
    editor.txtTeach->SetText("Left open.");
    // Exit on the study window closes the editor too, and the editor's unsaved text is not stored.
    support::click(w.cmdExit);
    EXPECT_EQ(fw::Existing<frmTeach>(), nullptr);
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    EXPECT_EQ(storedTeach(1), "Prime the pump.");
}

} // namespace
