// Spell-checking the question in the study window: the dialog over the six areas from the Spell
// button and from Edit > Spell Check, a correction as an edit of the question (stored by Update
// while unlocked, on screen only while locked), the marking of an area that takes the focus, and
// the notes' contextual menu.
#include "contents/frmContents.h"
#include "platform/MagicSpeller.h"
#include "platform/SpellCheckDialog.h"
#include "platform/SpellChecker.h"
#include "platform/SpellMenuPick.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// Each test gets a fresh spell checker with its user word list in a temporary folder and the base
// dictionary loaded, plus two Pumps questions: the first has one misspelt word in each of the six
// areas, the second has none.
class frmMainSpelling : public support::BankWindowTest {
protected:
    void SetUp() override {
        BankWindowTest::SetUp();
        ASSERT_TRUE(userWords_.isValid());
        fw::SpellChecker::setInstance(std::make_unique<fw::SpellChecker>());
        // The user word list lives in the per-test temporary folder, so a word learned in one test
        // cannot hide a misspelling from a later one.
        fw::SpellChecker::instance().SetUserDictionaryPath(userWords_.filePath("words.txt"));
        ASSERT_TRUE(fw::SpellChecker::instance().LoadBaseDictionary(
            QStringLiteral(VELTRANE_BINARY_DIR "/base dictionary/MagicSpeller SCOWL-6 base dict")));
        fx().exec("UPDATE Settings1 SET state = ''");
        fx().addChapter("Pumps");
        // One misspelt word in each of the six areas.
        fx().addQuestion({{"Chapter", "Pumps"},
                          {"Question", "Which pump do we recieve first?"},
                          {"A", "Teh booster"},
                          {"B", "The hsoe reel"},
                          {"C", "The nozle"},
                          {"D", "The laddder"},
                          {"Memo", "Remeber the intake."}});
        // A second stored question gives cmdNext somewhere to go, so moving back with cmdPrevious
        // reloads the first question from the bank.
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Second"}});
    }
    void TearDown() override {
        BankWindowTest::TearDown();
        support::RefuseUnscriptedMenusAndDialogs();
        fw::SpellChecker::setInstance(nullptr);
    }
    // Setting the contents window's key opens the study window on that chapter, or on the whole
    // bank for "All"; Instance then returns that window.
    frmMain& openOn(const QString& key) {
        fw::Instance<frmContents>().txtK->SetText(key);
        return fw::Instance<frmMain>();
    }

    // Plays the user in the dialog: each misspelt word is recorded with its area and kept as it
    // is (so it is met again at the next check), except the ones given a correction; then Done.
    struct Walk {
        std::vector<std::pair<QTextEdit*, QString>> met;
        int dialogs = 0;
    };
    // The driver holds walk by reference, so walk must outlive every dialog it drives; corrections
    // is copied. A word with no entry is replaced by itself: with {"recieve" → "receive"},
    // "recieve" becomes "receive" while "Teh" stays "Teh" and is still met at the next check.
    static void scriptDialog(Walk& walk, const QMap<QString, QString>& corrections = {}) {
        fw::SpellCheckDialog::SetDriver([&walk, corrections](fw::SpellCheckDialog& dialog) {
            ++walk.dialogs;
            // Each Change moves the dialog to the next misspelt word, so one pass records every
            // word until complete() turns true.
            while (!dialog.complete()) {
                walk.met.emplace_back(dialog.currentArea(), dialog.currentWord());
                dialog.setReplacement(corrections.value(dialog.currentWord(), dialog.currentWord()));
                dialog.Change();
            }
            dialog.Done();
        });
    }
    // The order the dialog must walk: the question, choices A to D, then the notes.
    static std::vector<std::pair<QTextEdit*, QString>> sixAreas(frmMain& w) {
        return {{w.txtQuestion, "recieve"}, {w.txtA, "Teh"},     {w.txtB, "hsoe"},
                {w.txtC, "nozle"},          {w.txtD, "laddder"}, {w.txtNotes, "Remeber"}};
    }

    QTemporaryDir userWords_;
};

// The spelling marks on the first block of an area, as (start, length).
QList<std::pair<int, int>> marks(const QTextEdit* area) {
    // Only the first block is read, which covers each area here because every text is a single
    // line. Ranges with other formats are skipped so only spelling marks count.
    QList<std::pair<int, int>> found;
    for (const QTextLayout::FormatRange& r : area->document()->firstBlock().layout()->formats())
        if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            found.append({r.start, r.length});
    return found;
}

TEST_F(frmMainSpelling, SpellAndTheMenuCommandCheckTheSixAreasInOrderEachTimeAndChangeNothingElse) {
    const struct {
        const char* name;
        const char* key;
        bool unlock;
        std::function<void(frmMain&)> check;
    } cases[] = {
        {"Spell while unlocked", "Pumps", true, [](frmMain& w) { support::click(w.cmdSpell); }},
        {"Spell Check while locked", "Pumps", false,
         [](frmMain& w) { ASSERT_TRUE(w.ChooseMenuItem("SpellCheck")); }},
        {"Spell Check on the whole bank", "All", false,
         [](frmMain& w) { ASSERT_TRUE(w.ChooseMenuItem("SpellCheck")); }},
    };
    const QByteArray stored = fx().databaseBytes();
    // No case gives a correction, so nothing may be written; the bank bytes are compared once,
    // after all three cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmMain& w = openOn(c.key);
        if (c.unlock) {
            ASSERT_TRUE(w.ChooseMenuItem("QuestionsUnlockQuestions"));
        }
        const QString state = w.lblState->Text();
        Walk walk;
        scriptDialog(walk);
        // Checking twice shows that kept words are met again: expected becomes the six areas
        // twice, twelve pairs, over two dialogs.
        c.check(w);
        c.check(w);
        auto expected = sixAreas(w);
        const auto once = expected;
        expected.insert(expected.end(), once.begin(), once.end());
        EXPECT_EQ(walk.dialogs, 2);
        EXPECT_EQ(walk.met, expected);
        // Once the dialog is done, no area may be left queued for checking.
        EXPECT_TRUE(fw::MagicSpeller_fieldsToCheck().isEmpty());
        EXPECT_EQ(w.lblState->Text(), state);
        EXPECT_FALSE(w.cmdSave2->Visible());
        EXPECT_TRUE(w.cmdNext->Visible() && w.cmdExit->Enabled());
        EXPECT_TRUE(seam->messages().empty());
        w.Close();
        support::runEventLoop();
    }
    EXPECT_EQ(fx().databaseBytes(), stored);
}

TEST_F(frmMainSpelling, ACorrectionWhileUnlockedIsAnEditThatUpdateStores) {
    frmMain& w = openOn("Pumps");
    ASSERT_TRUE(w.ChooseMenuItem("QuestionsUnlockQuestions"));
    Walk walk;
    // Two corrections in different areas, so the single Update must store both the question and
    // the memo.
    scriptDialog(walk, {{"recieve", "receive"}, {"Remeber", "Remember"}});
    support::click(w.cmdSpell);
    EXPECT_EQ(w.txtQuestion->Text(), "Which pump do we receive first?");
    EXPECT_TRUE(w.cmdSave2->Visible());
    EXPECT_TRUE(w.cmdSave2->Enabled());
    EXPECT_FALSE(w.cmdNext->Visible()) << "the window waits for the update before moving on";

    support::click(w.cmdSave2);
    EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
    EXPECT_EQ(fx().value("SELECT Question FROM Questions WHERE ID = 1"), "Which pump do we receive first?");
    EXPECT_EQ(fx().value("SELECT Memo FROM Questions WHERE ID = 1"), "Remember the intake.");
}

TEST_F(frmMainSpelling, ACorrectionWhileLockedChangesTheScreenOnly) {
    frmMain& w = openOn("Pumps");
    const QByteArray stored = fx().databaseBytes();
    Walk walk;
    scriptDialog(walk, {{"recieve", "receive"}});
    ASSERT_TRUE(w.ChooseMenuItem("SpellCheck"));
    EXPECT_EQ(w.txtQuestion->Text(), "Which pump do we receive first?");
    EXPECT_FALSE(w.cmdSave2->Visible());
    EXPECT_TRUE(w.cmdNext->Visible() && w.cmdNext->Enabled() && w.cmdExit->Enabled());

    // Moving away and back reloads the card from the bank, which still holds the misspelling.
    support::click(w.cmdNext);
    support::click(w.cmdPrevious);
    EXPECT_EQ(w.txtQuestion->Text(), "Which pump do we recieve first?");
    EXPECT_EQ(fx().databaseBytes(), stored);
}

// The areas are read-only while locked: the marking runs all the same.
TEST_F(frmMainSpelling, FocusIntoTheQuestionMarksItsMisspeltWordsButChoiceCIsNotMarked) {
    frmMain& w = openOn("Pumps");
    // Focus only reaches a widget of the active window, so without this the SetFocus calls below
    // would mark nothing.
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(marks(w.txtQuestion).isEmpty());
    w.txtC->SetFocus();
    EXPECT_EQ(support::focusedControl(), "txtC");
    EXPECT_TRUE(marks(w.txtC).isEmpty());
    w.txtQuestion->SetFocus();
    // "Which pump do we " is 17 characters long, so "recieve" starts at 17 and runs for 7.
    EXPECT_EQ(marks(w.txtQuestion), (QList<std::pair<int, int>>{{17, 7}})); // "recieve"
    w.txtA->SetFocus();
    EXPECT_EQ(marks(w.txtA), (QList<std::pair<int, int>>{{0, 3}})); // "Teh"
    EXPECT_TRUE(marks(w.txtC).isEmpty());
    EXPECT_TRUE(fw::MagicSpeller_fieldsToCheck().isEmpty());
}

class frmMainNotesMenu : public frmMainSpelling {
protected:
    // A contextual click on the notes at a place of their text.
    static void contextClick(frmMain& w, int position) {
        // The cursor is placed at the given character so the click lands on the word at that
        // place.
        QTextCursor cursor(w.txtNotes->document());
        cursor.setPosition(position);
        // The point is shifted 2 pixels right so it falls on the character after the position
        // rather than on the gap before it.
        const QPoint at = w.txtNotes->cursorRect(cursor).center() + QPoint(2, 0);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, w.txtNotes->viewport()->mapToGlobal(at));
        // The event goes to the viewport, where the text edit receives mouse and context-menu
        // events.
        QApplication::sendEvent(w.txtNotes->viewport(), &event);
    }
};

TEST_F(frmMainNotesMenu, TheSpellingItemsThenCopyPasteAndCutAndAPasteIsAnEdit) {
    frmMain& w = openOn("Pumps");
    ASSERT_TRUE(w.ChooseMenuItem("QuestionsUnlockQuestions"));
    support::click(w.cmdNotes);
    // The trailing space makes the pasted text join the note as "Check the gauge. Remeber the
    // intake.".
    QGuiApplication::clipboard()->setText("Check the gauge. ");
    {
        SpellMenuPick user("&Paste");
        // The caret is placed at 0 so Paste inserts in front of the note; the click at position 2
        // only chooses the word whose suggestions are offered.
        w.txtNotes->SetSelStart(0);
        contextClick(w, 2); // on "Remeber"
        const QStringList suggestions = fw::SpellChecker::instance().Suggestions("Remeber");
        ASSERT_FALSE(suggestions.isEmpty());
        // The expected menu: the checker's own suggestions, a separator, the two spelling
        // commands, then Copy, Paste and Cut.
        EXPECT_EQ(user.texts, suggestions + QStringList({"-", "Learn Spelling", "Ignore Spelling", "&Copy",
                                                         "&Paste", "Cu&t"}));
    }
    EXPECT_EQ(w.txtNotes->Text(), "Check the gauge. Remeber the intake.");
    // A paste counts as an edit: Update appears and Next hides until the change is stored.
    EXPECT_TRUE(w.cmdSave2->Visible() && w.cmdSave2->Enabled());
    EXPECT_FALSE(w.cmdNext->Visible());
    support::click(w.cmdSave2);
    EXPECT_EQ(fx().value("SELECT Memo FROM Questions WHERE ID = 1"), "Check the gauge. Remeber the intake.");
}

// A suggestion chosen from the menu is a correction like the dialog's.
TEST_F(frmMainNotesMenu, ASuggestionChosenWhileUnlockedIsAnEditAndWhileLockedOnlyOnScreen) {
    // Each pass opens the window afresh; the unlocked pass never presses Update, so neither pass
    // stores the corrected memo.
    for (bool unlocked : {true, false}) {
        SCOPED_TRACE(unlocked ? "unlocked" : "locked");
        frmMain& w = openOn("Pumps");
        if (unlocked) {
            ASSERT_TRUE(w.ChooseMenuItem("QuestionsUnlockQuestions"));
        }
        support::click(w.cmdNotes);
        {
            SpellMenuPick user("Remember");
            contextClick(w, 2);
        }
        EXPECT_EQ(w.txtNotes->Text(), "Remember the intake.");
        EXPECT_EQ(w.cmdSave2->Visible(), unlocked);
        EXPECT_EQ(w.cmdNext->Visible(), !unlocked);
        w.Close();
        support::runEventLoop();
    }
    // After both passes the memo in the bank still has the misspelling.
    EXPECT_EQ(fx().value("SELECT Memo FROM Questions WHERE ID = 1"), "Remeber the intake.");
}

} // namespace
