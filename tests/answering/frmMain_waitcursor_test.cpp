// The commands that work through a whole chapter, bank or session show the wait cursor while they
// run and put the arrow back after; Clear Question Markers keeps the arrow.
#include "contents/frmContents.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <functional>

namespace {

// Checks that the commands which work over a whole chapter, bank or saved session set the wait
// cursor first and the arrow last, by reading the list of cursors that `seam->cursors()` keeps.
// The fixture seeds chapter Pumps with Q1 to Q3 and one saved session. `openOnPumps` brings up the
// main window on that chapter, and `openPanel` also opens the recall panel with its first session
// selected. `cursorsSince` slices the cursor list from a length recorded before a command runs, so
// each check sees only the cursors that command set.
class frmMainWaitCursor : public support::BankWindowTest {
protected:
    // Three questions, the first in both memories; one saved session of one question.
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().addChapter("Pumps");
        for (int i = 1; i <= 3; ++i)
            fx().addQuestion({{"Chapter", "Pumps"}, {"Question", QString("Q%1").arg(i)}});
        // Q1 is put in both memories so the two clearing cases have a row to clear; their `done`
        // checks then count those marks down to zero.
        fx().exec("UPDATE Questions SET X = 'X', Elephant = 'X' WHERE Question = 'Q1'");
        // Bookmark 1 is the session the panel loads or deletes; because it is taken, saving the
        // open chapter writes bookmark 2, one row per question, so three rows.
        fx().exec("INSERT INTO Clone (Bookmark, Question, Call, QNUM, Chapter, Answer, Right, Wrong, Score, "
                  "MarkLast) VALUES ('1', 'Q1', '1', '1', 'Pumps', 'A', '0', '0', '0', '1')");
    }
    static frmMain& openOnPumps() {
        // Setting the chapter name in the contents window's `txtK` is what brings the main window
        // up on Pumps before the next line returns it.
        fw::Instance<frmContents>().txtK->SetText("Pumps");
        return fw::Instance<frmMain>();
    }
    static frmMain& openPanel() {
        frmMain& w = openOnPumps();
        // Opening recall and selecting list row 0 gives Load, Delete and Delete All a session to
        // act on.
        support::click(w.cmdRecall);
        w.List2->SetListIndex(0);
        return w;
    }
    // The cursors set since `from`.
    std::vector<fw::Cursor> cursorsSince(size_t from) const {
        // The offset is cast because iterator arithmetic takes a signed difference; `from` must
        // not exceed the list's current length.
        return {seam->cursors().begin() + static_cast<std::ptrdiff_t>(from), seam->cursors().end()};
    }
};

TEST_F(frmMainWaitCursor, EachLongCommandShowsTheWaitCursorWhileItRuns) {
    struct Case {
        const char* command;
        std::function<void()> run;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"load a saved session",
         [] {
             frmMain& w = openPanel();
             support::click(w.cmdLoad);
         },
         [] {
             return fw::Instance<frmMain>().txtQuestion->Text() == "Q1" &&
                    fw::Instance<frmMain>().Canvas1->Visible();
         }},
        {"delete a saved session", [] { support::click(openPanel().cmdDelete2); },
         [this] { return fx().count("SELECT * FROM Clone") == 0; }},
        {"delete all saved sessions", [] { support::click(openPanel().cmdDeleteAll); },
         [this] { return fx().count("SELECT * FROM Clone") == 0; }},
        {"load all chapters", [] { support::click(fw::Instance<frmContents>().cmdLoadAll); },
         [] {
             return fw::Existing<frmMain>() != nullptr && fw::Existing<frmMain>()->txtCount->Text() == "3";
         }},
        {"unanswered drill",
         [] {
             frmContents& contents = fw::Instance<frmContents>();
             contents.txtK->SetText("Pumps");
             contents.txtUn->SetText("3");
             support::click(contents.PushButton1);
         },
         [] {
             return fw::Existing<frmMain>() != nullptr && fw::Existing<frmMain>()->txtCount->Text() == "3";
         }},
        {"save the session", [] { support::click(openOnPumps().cmdClone); },
         [this] { return fx().count("SELECT * FROM Clone WHERE Bookmark = '2'") == 3; }},
        {"clear the whole bank's Question Memory",
         [] {
             ASSERT_TRUE(openOnPumps().ChooseMenuItem(
                 "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase"));
         },
         [this] { return fx().count("SELECT * FROM Questions WHERE X = 'X'") == 0; }},
        {"clear all Elephant Memory",
         [] { ASSERT_TRUE(openOnPumps().ChooseMenuItem("ClearAllElephantMemory")); },
         [this] { return fx().count("SELECT * FROM Questions WHERE Elephant = 'X'") == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // A Yes is queued for any confirmation box the command raises, so the deleting and
        // clearing commands go ahead instead of stopping at the question.
        seam->answerMsgBox(fw::MsgYes);
        // Cursors set by earlier cases stay in the list; only those after this length belong to
        // this command.
        const size_t from = seam->cursors().size();
        c.run();
        EXPECT_TRUE(c.done());
        const std::vector<fw::Cursor> set = cursorsSince(from);
        // With no cursor set, `front` and `back` would read an empty vector, so the case stops
        // here.
        ASSERT_FALSE(set.empty());
        EXPECT_EQ(set.front(), fw::Cursor::Wait);
        EXPECT_EQ(set.back(), fw::Cursor::Arrow);
        // Closing every window and restoring Q1's marks and the single session lets each case
        // start from the fixture's state.
        fw::CloseAllWindows();
        fx().exec("UPDATE Questions SET X = 'X', Elephant = 'X' WHERE Question = 'Q1'");
        fx().exec("DELETE FROM Clone");
        fx().exec("INSERT INTO Clone (Bookmark, Question, Call, QNUM, Chapter, Answer, Right, Wrong, Score, "
                  "MarkLast) VALUES ('1', 'Q1', '1', '1', 'Pumps', 'A', '0', '0', '0', '1')");
    }
}

TEST_F(frmMainWaitCursor, ClearQuestionMarkersKeepsTheArrow) {
    fw::Instance<frmContents>().txtK->SetText("Pumps");
    frmMain& w = fw::Instance<frmMain>();
    seam->answerMsgBox(fw::MsgYes);
    const size_t from = seam->cursors().size();
    ASSERT_TRUE(w.ChooseMenuItem("ClearMarkers"));
    // Any cursors the command sets are allowed except Wait; a command that sets none also passes.
    for (fw::Cursor cursor : cursorsSince(from))
        EXPECT_NE(cursor, fw::Cursor::Wait);
}

} // namespace
