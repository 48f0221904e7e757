// The vocabulary-test editor: its design, both lists and counts at opening, a double-click moving
// a word into the test and back (each stored at once, the row behind the list row and no other),
// the duplicate question, Clear List, the spoken help, Print and the library's Create Custom Test.
#include "printing/frmBuild.h"
#include "support/DesignCheck.h"
#include "terminology/VocabTest.h"

namespace {

using frmVocabEditor = VocabTest;

const QString kClearQuestion =
    "Do you really want to delete this vocabulary test ?  This process cannot be undone.";

// clang-format off
const support::Designed kVocab[] = {
    {"GroupBox1",     "GroupBox",   "",          40,  40, 623, 434, -1, "",           "",          ""},
    {"Canvas1",       "Canvas",     "GroupBox1", 271, 48, 173,  54, -1, "",           "",          ""},
    {"StaticText1",   "Label",      "GroupBox1", 54,  59,  83,  18, -1, "Word Count", "align 1",   ""},
    {"txtCountWords", "TextField",  "GroupBox1", 67,  78,  57,  24, -1, "0",          "read-only", ""},
    {"StaticText3",   "Label",      "GroupBox1", 162, 78,  75,  22, -1, "Database",   "align 1",   ""},
    {"StaticText4",   "Label",      "GroupBox1", 447, 80, 106,  17, -1, "Custom Test","align 1",   ""},
    {"StaticText2",   "Label",      "GroupBox1", 561, 59,  83,  18, -1, "Count",      "align 1",   ""},
    {"txtCount",      "TextField",  "GroupBox1", 574, 78,  57,  24, -1, "0",          "align 3; read-only", ""},
    {"List1",         "Listbox",    "GroupBox1", 67, 107, 269, 306, -1, "",           "",          "Change DoubleClick DropObject Open"},
    {"List2",         "Listbox",    "GroupBox1", 366, 108, 269, 305, -1, "",          "drag; reorder", "Change DoubleClick"},
    {"cmdPirint",     "PushButton", "GroupBox1", 67, 432,  98,  20, -1, "Print",      "",          "Action"},
    {"cmdClear",      "PushButton", "GroupBox1", 366, 432, 101, 20, -1, "Clear List", "",          "Action"},
    {"cmdHelp",       "PushButton", "GroupBox1", 508, 433,  58, 20, -1, "Help",       "",          "Action"},
    {"cmdExit",       "PushButton", "GroupBox1", 574, 432,  57, 21, -1, "Exit",       "",          "Action"},
    {"txtK",          "TextField",  "",           0,  -3, 239,  19, -1, "txtK",       "",          "", false},
    {"txtCheck",      "TextField",  "",         251,   7, 155,  21, -1, "",           "",          "", false},
    {"txtTerms2",     "TextField",  "",         393, 457, 173,  26, -1, "",           "",          "", false},
    {"txtDef2",       "TextArea",   "",         393, 445, 194,  35, -1, "",           "",          "", false},
    {"txtTerms1",     "TextField",  "",         393, 446, 146,  30, -1, "",           "",          "", false},
};
// clang-format on

TEST_F(frmVocabEditor, AsDesigned) {
    frmVocab& w = editor();
    support::expectDesigned(w, kVocab);
    EXPECT_EQ(support::controlNames(w), support::namesOf(kVocab)) << "creation order";
    EXPECT_EQ(support::frameOf(w), "\"Create Vocabulary Test\" 703x511 fixed close minimize");
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// Each list sorted, every glossary term on the left whether the test holds it or not, and both
// counts from the tables.
TEST_F(frmVocabEditor, OpensWithBothListsSortedAndCounted) {
    addTerm("Pump", "Moves water.");
    addTerm("Axe", "Cuts.");
    addTerm("Hose", "Carries water.");
    addWord("Pump", "Moves water.");
    addWord("Axe", "Cuts.");
    frmVocab& w = editor();
    EXPECT_EQ(left(w), (QStringList{"Axe", "Hose", "Pump"}));
    EXPECT_EQ(right(w), (QStringList{"Axe", "Pump"}));
    EXPECT_EQ(counts(w), "3 / 2");
}

// The stored word is trimmed and keeps its own row's definition; the list shows it as the
// glossary holds it, at the end of the test.
TEST_F(frmVocabEditor, ADoubleClickMovesAWordIntoTheTestAndStoresIt) {
    addTerm("Axe", "Cuts.");
    addTerm(" Hose ", "  Carries water. ");
    addWord("Axe", "Cuts.");
    frmVocab& w = editor();
    ASSERT_EQ(left(w), (QStringList{" Hose ", "Axe"}));
    doubleClickRow(w.List1, " Hose ");
    EXPECT_EQ(fx().column("SELECT Terms || '=' || Def FROM Vocab ORDER BY ID"),
              (QStringList{"Axe=Cuts.", "Hose=Carries water."}));
    EXPECT_EQ(left(w), QStringList{"Axe"});
    EXPECT_EQ(right(w), (QStringList{"Axe", " Hose "}));
    EXPECT_EQ(counts(w), "2 / 2");
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// After reopening the glossary lists the word again; adding it once more asks first.
TEST_F(frmVocabEditor, AWordTheTestHoldsIsAddedAgainOnlyOnYes) {
    addTerm("Hose", "Carries water.");
    addWord("hose", "Carries water.");
    for (const int answer : {fw::MsgNo, fw::MsgYes}) {
        SCOPED_TRACE(answer);
        frmVocab& w = editor();
        const size_t seen = seam->messages().size();
        seam->answerMsgBox(answer);
        doubleClickRow(w.List1, "Hose");
        ASSERT_EQ(seam->messages().size(), seen + 1);
        const support::TestSeam::Message& asked = seam->messages()[seen];
        EXPECT_EQ(
            asked.text,
            "You already have the word hose in your vocabulary test.  Do you want a duplicate word added?");
        EXPECT_EQ(asked.buttons, 36);
        EXPECT_EQ(asked.title, "");
        if (answer == fw::MsgNo) {
            EXPECT_EQ(fx().count("SELECT * FROM Vocab"), 1);
            EXPECT_EQ(left(w), QStringList{"Hose"});
            EXPECT_EQ(right(w), QStringList{"hose"});
            EXPECT_EQ(counts(w), "1 / 1");
        } else {
            EXPECT_EQ(fx().column("SELECT Terms FROM Vocab ORDER BY ID"), (QStringList{"hose", "Hose"}));
            EXPECT_EQ(left(w), QStringList{});
            EXPECT_EQ(right(w), (QStringList{"hose", "Hose"}));
            EXPECT_EQ(counts(w), "1 / 2");
        }
        w.Close();
    }
}
// Of two equal words the one whose list row was double-clicked goes; the glossary list, which
// shows the word already, does not list it twice.
TEST_F(frmVocabEditor, RemovingOneOfTwoEqualWordsDeletesTheRowBehindItsListRow) {
    addTerm("Hose", "Carries water.");
    const qint64 first = addWord("Hose", "First.");
    addWord("Hose", "Second.");
    frmVocab& w = editor();
    ASSERT_EQ(right(w), (QStringList{"Hose", "Hose"}));
    doubleClickRow(w.List2, 1);
    EXPECT_EQ(storedWords(), QStringList{QString("%1 Hose = First.").arg(first)});
    EXPECT_EQ(right(w), QStringList{"Hose"});
    EXPECT_EQ(left(w), QStringList{"Hose"});
    EXPECT_EQ(counts(w), "1 / 1");
    doubleClickRow(w.List2, 0);
    EXPECT_EQ(storedWords(), QStringList{});
    EXPECT_EQ(left(w), QStringList{"Hose"});
    EXPECT_EQ(counts(w), "1 / 0");
}

// A word moved in and back again returns to the end of the glossary list, and can be moved in
// again from there, with its definition.
TEST_F(frmVocabEditor, AWordMovedBackGoesToTheEndOfTheGlossaryList) {
    addTerm("Axe", "Cuts.");
    addTerm("Hose", "Carries water.");
    frmVocab& w = editor();
    doubleClickRow(w.List1, "Axe");
    doubleClickRow(w.List2, "Axe");
    EXPECT_EQ(left(w), (QStringList{"Hose", "Axe"}));
    EXPECT_EQ(right(w), QStringList{});
    EXPECT_EQ(counts(w), "2 / 0");
    doubleClickRow(w.List1, "Axe");
    EXPECT_EQ(fx().column("SELECT Terms || '=' || Def FROM Vocab"), QStringList{"Axe=Cuts."});
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// The test stores its words trimmed, and the editor compares them so: a glossary term "Pump "
// and the stored word "Pump" are one word. Given back, the word is listed once; added again, it
// is asked about as a duplicate and stored from its term. A word given back to a list that lacks
// it is found in the glossary by its trimmed text.
TEST_F(frmVocabEditor, WordsAreComparedAsTheTestStoresThemTrimmed) {
    addTerm("Pump ", "Moves water.");
    addTerm(" Axe", "Cuts.");
    addWord("Pump", "Moves water.");
    frmVocab& w = editor();
    ASSERT_EQ(left(w), (QStringList{" Axe", "Pump "}));
    doubleClickRow(w.List2, "Pump");
    EXPECT_EQ(left(w), (QStringList{" Axe", "Pump "}));
    EXPECT_EQ(storedWords(), QStringList{});

    addWord("Pump", "Moves water."); // stored by another window meanwhile
    seam->answerMsgBox(fw::MsgYes);
    doubleClickRow(w.List1, "Pump ");
    EXPECT_EQ(seam->messageTexts(),
              QStringList{"You already have the word Pump in your vocabulary test.  Do you want a duplicate "
                          "word added?"});
    EXPECT_EQ(fx().column("SELECT Terms || '=' || Def FROM Vocab ORDER BY ID"),
              (QStringList{"Pump=Moves water.", "Pump=Moves water."}));

    fx().exec("DELETE FROM Vocab");
    addWord("Axe", "Cuts.");
    w.Close();
    frmVocab& again = editor();
    seam->answerMsgBox(fw::MsgYes);
    doubleClickRow(again.List1, " Axe");
    doubleClickRow(again.List2, "Axe"); // the word goes back to a list that no longer shows it
    EXPECT_EQ(left(again), (QStringList{"Pump ", "Axe"}));
    seam->answerMsgBox(fw::MsgYes);
    doubleClickRow(again.List1, "Axe");
    EXPECT_EQ(seam->messageTexts().filter("no longer"), QStringList{});
    EXPECT_EQ(fx().column("SELECT Terms || '=' || Def FROM Vocab"), (QStringList{"Axe=Cuts.", "Axe=Cuts."}));
    EXPECT_EQ(right(again), (QStringList{" Axe", " Axe"}));
}

// Without a selected row there is no word to move.
TEST_F(frmVocabEditor, ADoubleClickWithNoRowSelectedDoesNothing) {
    addTerm("Axe", "Cuts.");
    addWord("Hose", "Carries water.");
    frmVocab& w = editor();
    for (const auto& handler : {&frmVocab::List1_DoubleClick, &frmVocab::List2_DoubleClick}) {
        ASSERT_EQ(w.List1->ListIndex(), -1);
        ASSERT_EQ(w.List2->ListIndex(), -1);
        (w.*handler)();
        EXPECT_EQ(left(w), QStringList{"Axe"});
        EXPECT_EQ(right(w), QStringList{"Hose"});
        EXPECT_EQ(fx().count("SELECT * FROM Vocab"), 1);
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// Every stored word goes, those the list does not show included; the words go back to the
// glossary list, once each.
TEST_F(frmVocabEditor, ClearListEmptiesTheTestOnlyOnYes) {
    addTerm("Axe", "Cuts.");
    addTerm("Hose", "Carries water.");
    addWord("Axe", "Cuts.");
    frmVocab& w = editor();
    doubleClickRow(w.List1, "Hose");
    addWord("Pike pole", "Pulls ceilings."); // stored by another window meanwhile
    ASSERT_EQ(left(w), QStringList{"Axe"});
    seam->answerMsgBox(fw::MsgNo);
    support::click(w.cmdClear);
    EXPECT_EQ(fx().count("SELECT * FROM Vocab"), 3);
    EXPECT_EQ(right(w), (QStringList{"Axe", "Hose"}));
    seam->answerMsgBox(fw::MsgYes);
    support::click(w.cmdClear);
    EXPECT_EQ(fx().count("SELECT * FROM Vocab"), 0);
    EXPECT_EQ(right(w), QStringList{});
    EXPECT_EQ(left(w), (QStringList{"Axe", "Hose"}));
    EXPECT_EQ(counts(w), "2 / 0");
    ASSERT_EQ(seam->messages().size(), 2u);
    for (const auto& asked : seam->messages()) {
        EXPECT_EQ(asked.text, kClearQuestion);
        EXPECT_EQ(asked.buttons, 36);
    }
}

// A test the bank refuses to delete is said to be kept, and the list still shows it.
TEST_F(frmVocabEditor, ClearListThatCannotBeStoredKeepsTheTest) {
    addWord("Axe", "Cuts.");
    addWord("Hose", "Carries water.");
    frmVocab& w = editor();
    fx().exec("CREATE TRIGGER refuse BEFORE DELETE ON Vocab BEGIN SELECT RAISE(ABORT, 'refused'); END");
    seam->answerMsgBox(fw::MsgYes);
    support::click(w.cmdClear);
    EXPECT_EQ(seam->messageTexts(),
              (QStringList{kClearQuestion, "Your vocabulary test could not be deleted."}));
    EXPECT_TRUE(seam->messages().back().detail.contains("refused"))
        << seam->messages().back().detail.toStdString();
    EXPECT_EQ(fx().count("SELECT * FROM Vocab"), 2);
    EXPECT_EQ(right(w), (QStringList{"Axe", "Hose"}));
    EXPECT_EQ(counts(w), "0 / 2");
}

// Help queues its three sentences and offers Stop; Stop cuts them off. Once the speech has
// ended by itself the caption still offers Stop.
TEST_F(frmVocabEditor, HelpSpeaksTheInstructionsAndStopCutsThemOff) {
    frmVocab& w = editor();
    support::click(w.cmdHelp);
    EXPECT_EQ(w.cmdHelp->Caption(), "Stop");
    EXPECT_EQ(
        seam->nowSpeaking(),
        "To create and save a custom vocabulary test, double click on a word in the left list box and it "
        "will be transfered to the right list box and be added to your test.");
    EXPECT_EQ(
        seam->speechWaiting(),
        (QStringList{"To remove a word from the test, double click on the word you want to delete in the "
                     "right list box.",
                     "To start a new test, click on the clear list button and all words will be erased "
                     "from your custom test."}));
    support::click(w.cmdHelp);
    EXPECT_EQ(w.cmdHelp->Caption(), "Help");
    EXPECT_EQ(seam->speechWaiting(), QStringList{});
    EXPECT_EQ(seam->speakCalls().back().text, " ");
    EXPECT_TRUE(seam->speakCalls().back().interrupt);
    support::click(w.cmdHelp);
    seam->finishAllSpeech();
    EXPECT_EQ(w.cmdHelp->Caption(), "Stop");
}

TEST_F(frmVocabEditor, PrintShowsThePrintingCentreAndClosesTheEditor) {
    frmVocab& w = editor();
    support::click(w.cmdPirint);
    EXPECT_EQ(fw::Existing<frmVocab>(), nullptr);
    const frmBuild* centre = fw::Existing<frmBuild>();
    ASSERT_NE(centre, nullptr);
    EXPECT_TRUE(centre->Visible());
}

TEST_F(frmVocabEditor, CreateCustomTestShowsTheEditorAndTheLibraryStaysOpen) {
    addTerm("Axe", "Cuts.");
    frmTerms& library = this->library();
    support::click(library.cmdCreate);
    const frmVocab* w = fw::Existing<frmVocab>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(left(*w), QStringList{"Axe"});
    EXPECT_TRUE(library.Visible());
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

} // namespace
