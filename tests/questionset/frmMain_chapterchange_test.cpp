// Changing chapter in the study window's pop-up, and opening on a chapter without questions: the
// question the window asks then, and what Yes and No leave.
#include "contents/frmContents.h"
#include "platform/Menu.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

namespace {

const QString kOBrien = QStringLiteral("O'Brien \"B\"");

class frmMainChapterChange : public support::BankWindowTest {
protected:
    void SetUp() override {
        BankWindowTest::SetUp();
        for (const QString& chapter : {QString("Pumps"), kOBrien, QString("Empty")})
            fx().addChapter(chapter);
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "P1"}});
        fx().addQuestion({{"Chapter", kOBrien}, {"Question", "O1"}});
        fx().addQuestion({{"Chapter", kOBrien}, {"Question", "O2"}});
    }
    frmMain& openOn(const QString& key) {
        fw::Instance<frmContents>().txtK->SetText(key);
        return fw::Instance<frmMain>();
    }
    // The user picks the row of that text.
    static void choose(frmMain& w, const QString& row) {
        for (int i = 0; i < w.cmb1->ListCount(); ++i)
            if (w.cmb1->List(i) == row) return w.cmb1->SetListIndex(i);
        FAIL() << "no row " << row.toStdString();
    }
};

TEST_F(frmMainChapterChange, StartsAFreshSessionOnTheChosenChapter) {
    frmMain& w = openOn("Pumps");
    fx().exec("UPDATE Mark SET XX = 'X'"); // the session so far
    for (fw::TextField* counter : {w.txtCount1, w.txtCorrect, w.txtIncorrect, w.txtScore})
        counter->SetText("5");
    w.txtSet->SetText("3");
    choose(w, kOBrien);

    EXPECT_EQ(fx().count("SELECT ID FROM Mark WHERE XX <> ''"), 0);
    EXPECT_EQ(w.txtK->Text(), kOBrien);
    EXPECT_EQ(w.txtQuestion->Text(), "O1");
    EXPECT_EQ(w.txtCount->Text(), "2");
    EXPECT_EQ(w.txtSqlCall->Text(), "3");
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_EQ(w.lblX->Text(), "");
    EXPECT_EQ(w.txtKey->Text(), "1");
    for (fw::TextField* counter : {w.txtCount1, w.txtCorrect, w.txtIncorrect, w.txtScore})
        EXPECT_EQ(counter->Text(), "0");
    EXPECT_EQ(w.ProgressBar1->Maximum(), 2);
    EXPECT_FALSE(w.Item("RenumberDatabase")->Visible());
    EXPECT_TRUE(w.Item("RenumberQuestions")->Visible());

    choose(w, "List Of Chapters"); // chooses nothing
    EXPECT_EQ(w.txtK->Text(), kOBrien);

    w.cmb1->AddRow("ALL"); // a row that reads "All" in any case is the whole bank
    choose(w, "ALL");
    EXPECT_EQ(w.txtCount->Text(), "3");
    EXPECT_TRUE(w.Item("RenumberDatabase")->Visible());
    EXPECT_FALSE(w.Item("RenumberQuestions")->Visible());
    EXPECT_TRUE(seam->messages().empty());
}

TEST_F(frmMainChapterChange, AChapterWithoutQuestionsShowsNothing) {
    frmMain& w = openOn("Pumps");
    choose(w, "Empty");
    EXPECT_EQ(w.txtCount->Text(), "0");
    EXPECT_EQ(w.txtQuestion->Text(), "");
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_TRUE(seam->messages().empty());
}

class frmMainEmptyChapter : public frmMainChapterChange {
protected:
    // The question comes once the open has finished; its timer is let run now.
    void askTheQuestion(frmMain& w) {
        ASSERT_EQ(w.Timer8->Mode(), fw::Timer::ModeSingle);
        w.Timer8->SetPeriod(0);
        support::runEventLoop();
    }
};

TEST_F(frmMainEmptyChapter, OpensOnANewQuestionAndAsks) {
    frmMain& w = openOn("Empty");
    // The new question is begun before the window asks.
    EXPECT_EQ(w.lblState->Text(), "New");
    EXPECT_TRUE(w.AddMode);
    EXPECT_FALSE(w.cmdNew->Enabled());
    EXPECT_TRUE(w.cmdSave->Visible());
    EXPECT_TRUE(w.cmdSave->Enabled());
    EXPECT_EQ(w.txtChapter->Text(), "Empty");
    EXPECT_EQ(w.txtQNUM->Text(), "1");
    EXPECT_EQ(w.txtCall->Text(), "4");
    EXPECT_EQ(w.txtLevel->Text(), "2");
    EXPECT_FALSE(w.txtQuestion->ReadOnly());
    EXPECT_TRUE(w.txtAnswer->Visible());
    EXPECT_TRUE(w.Item("QuestionsLockQuestions")->Visible());
    EXPECT_FALSE(w.Item("QuestionsUnlockQuestions")->Visible());
    EXPECT_TRUE(seam->messages().empty()); // not during the open

    seam->answerMsgBox(fw::MsgYes);
    askTheQuestion(w);
    EXPECT_EQ(seam->messageTexts(),
              QStringList{"There are no questions in Chapter Empty, would you like to add some?"});
    EXPECT_EQ(seam->messages()[0].buttons, 36);
    // Yes leaves the new question on the card, to be typed.
    EXPECT_EQ(fw::Existing<frmMain>(), &w);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.lblState->Text(), "New");
}

TEST_F(frmMainEmptyChapter, NoGoesBackToTheContentsWindow) {
    frmMain& w = openOn("Empty");
    seam->answerMsgBox(fw::MsgNo);
    askTheQuestion(w);
    EXPECT_EQ(seam->messages().size(), 1u);
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    ASSERT_NE(fw::Existing<frmContents>(), nullptr);
    EXPECT_TRUE(fw::Existing<frmContents>()->Visible());
}

// A name the bank could never match with a spliced statement opens as the empty chapter it is.
TEST_F(frmMainEmptyChapter, AQuotedChapterWithoutQuestionsNamesItself) {
    fx().exec("DELETE FROM Questions WHERE Chapter = ?", {kOBrien});
    frmMain& w = openOn(kOBrien);
    seam->answerMsgBox(fw::MsgNo);
    askTheQuestion(w);
    EXPECT_EQ(seam->messageTexts(),
              QStringList{"There are no questions in Chapter O'Brien \"B\", would you like to add some?"});
}

} // namespace
