// Moving through the question set: First, Back, Next and Last keep the position, the question
// set's row and the Mark cursor's row together; Next stops at the end with its message; the
// answer area is cleared at once, or after Next once the event loop has run Timer4.
#include "contents/frmContents.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

namespace {

class frmMainNavigation : public support::BankWindowTest {
protected:
    // Four questions of the chapter among the bank's others, so that a set's row is no table row.
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().addChapter("O'Brien \"B\"");
        fx().addQuestion({{"Chapter", "Other"}, {"Question", "Other 1"}});
        for (int i = 1; i <= 4; ++i) {
            fx().addQuestion({{"Chapter", "O'Brien \"B\""}, {"Question", QString("Q%1").arg(i)}});
            if (i == 2) fx().addQuestion({{"Chapter", "Other"}, {"Question", "Other 2"}});
        }
    }
    frmMain& openOn(const QString& key) {
        fw::Instance<frmContents>().txtK->SetText(key);
        return fw::Instance<frmMain>();
    }
};

TEST_F(frmMainNavigation, MovesKeepPositionSetAndMarkCursorTogether) {
    frmMain& w = openOn("O'Brien \"B\"");
    // Positions 2 and 4 answered in this run (a pick, then Answer), then back to the first.
    support::click(w.cmdNext);
    support::click(w.optA);
    support::click(w.cmdAnswer2);
    support::click(w.cmdLast);
    support::click(w.optB);
    support::click(w.cmdAnswer2);
    support::click(w.cmdFirst);
    ASSERT_EQ(fx().column("SELECT IFNULL(XX, '') FROM Mark WHERE ID <= 4 ORDER BY ID"),
              QStringList({"", "X", "", "X"}));
    struct Move {
        fw::PushButton* frmMain::*button;
        const char* position;
        const char* question;
        const char* mark;
    };
    const Move moves[] = {
        {&frmMain::cmdNext, "2", "Q2", "X"},     {&frmMain::cmdNext, "3", "Q3", ""},
        {&frmMain::cmdPrevious, "2", "Q2", "X"}, {&frmMain::cmdLast, "4", "Q4", "X"},
        {&frmMain::cmdPrevious, "3", "Q3", ""},  {&frmMain::cmdFirst, "1", "Q1", ""},
        {&frmMain::cmdPrevious, "1", "Q1", ""},  {&frmMain::cmdLast, "4", "Q4", "X"},
    };
    int step = 0;
    for (const Move& m : moves) {
        SCOPED_TRACE(++step);
        support::click(w.*m.button);
        EXPECT_EQ(w.txtSet->Text(), m.position);
        EXPECT_EQ(w.txtQuestion->Text(), m.question);
        EXPECT_EQ(w.txtKey->Text(), m.position); // the Mark cursor's row is the position's
        EXPECT_EQ(w.lblX->Text(), m.mark);
        EXPECT_EQ(w.ProgressBar1->Value(), QString(m.position).toInt());
    }
    EXPECT_TRUE(seam->messages().empty());
}

TEST_F(frmMainNavigation, NextAtTheEndSaysSoAndStays) {
    frmMain& w = openOn("O'Brien \"B\"");
    for (int i = 0; i < 4; ++i) // three steps, then the end
        support::click(w.cmdNext);
    EXPECT_EQ(seam->messageTexts(), QStringList{"This is the last question."});
    EXPECT_EQ(w.txtSet->Text(), "4");
    EXPECT_EQ(w.txtQuestion->Text(), "Q4");
    EXPECT_EQ(w.txtKey->Text(), "4");
    support::click(w.cmdPrevious); // the cursors did not run past the end
    EXPECT_EQ(w.txtQuestion->Text(), "Q3");
    EXPECT_EQ(w.txtKey->Text(), "3");
}

// The Mark cursor follows Last in the whole bank too.
TEST_F(frmMainNavigation, LastInTheWholeBankMovesTheMarkCursor) {
    frmMain& w = openOn("All");
    support::click(w.cmdLast);
    EXPECT_EQ(w.txtSet->Text(), "6");
    EXPECT_EQ(w.txtQuestion->Text(), "Q4");
    EXPECT_EQ(w.txtKey->Text(), "6");
}

TEST_F(frmMainNavigation, AnEmptySetGoesNowhere) {
    fx().addChapter("Empty");
    frmMain& w = openOn("Empty");
    for (fw::PushButton* button : {w.cmdNext, w.cmdLast, w.cmdPrevious, w.cmdFirst})
        support::click(button);
    EXPECT_EQ(seam->messageTexts(), QStringList{"This is the last question."});
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_EQ(w.txtQuestion->Text(), "");
}

TEST_F(frmMainNavigation, NextClearsTheAnswerAreaOnceTheEventHasRun) {
    frmMain& w = openOn("O'Brien \"B\"");
    w.optB->SetValue(true);
    w.txtAnswer->SetVisible(true);
    w.txtSA->SetVisible(true);
    support::click(w.cmdNext);
    EXPECT_TRUE(w.optB->Value()); // still there while the event that moved runs
    EXPECT_TRUE(w.txtSA->Visible());
    support::runEventLoop();
    EXPECT_FALSE(w.optB->Value());
    EXPECT_FALSE(w.txtAnswer->Visible());
    EXPECT_FALSE(w.txtSA->Visible());
}

TEST_F(frmMainNavigation, TurboAnswerClearsAtOnceAndKeepsTheResult) {
    fx().exec("UPDATE Settings1 SET state = ?", {"Turbo-Answer"});
    frmMain& w = openOn("O'Brien \"B\"");
    w.optB->SetValue(true);
    w.txtSA->SetVisible(true);
    support::click(w.cmdNext);
    EXPECT_FALSE(w.optB->Value());
    EXPECT_TRUE(w.txtSA->Visible());
}

} // namespace
