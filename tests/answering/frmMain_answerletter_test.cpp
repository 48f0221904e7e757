// The stored correct letter, with blanks around it and in either letter case, is the same choice
// for the judge, the correct-answer display, the spoken feedback and Read, in every answer mode.
#include "contents/frmContents.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

namespace {

class frmMainAnswerLetter : public support::BankWindowTest {
protected:
    // Q1 is answered B; Q2's answer is stored as " c ".
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().addChapter("Pumps");
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Q1"}, {"Answer", "B"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Q2"}, {"Answer", " c "}, {"C", "Three"}});
    }
    frmMain& openOnSecond(const QString& mode) {
        fx().exec("UPDATE Settings1 SET state = ?", {mode});
        fw::Instance<frmContents>().txtK->SetText("Pumps");
        frmMain& w = fw::Instance<frmMain>();
        support::click(w.cmdNext);
        return w;
    }
    QStringList spoken(size_t from) {
        QStringList texts;
        for (size_t i = from; i < seam->speakCalls().size(); ++i)
            if (!seam->speakCalls()[i].interrupt) texts << seam->speakCalls()[i].text;
        return texts;
    }
    static QList<bool> shownChoices(frmMain& w) {
        return {w.txtA->Visible(), w.txtB->Visible(), w.txtC->Visible(), w.txtD->Visible()};
    }
};

TEST_F(frmMainAnswerLetter, ABlankedLowerCaseLetterIsJudgedAsItsChoiceInEveryMode) {
    for (const char* mode : {"Use Answer Button", "Bypass Answer Button", "Turbo-Answer",
                             "Don't Tell Me How I'm Doing", "Show Only Correct Answer"}) {
        SCOPED_TRACE(mode);
        frmMain& w = openOnSecond(mode);
        ASSERT_EQ(w.txtQuestion->Text(), "Q2");
        support::click(w.optC);
        EXPECT_EQ(w.txtSA->Text(), "Correct");
        EXPECT_EQ(w.txtCorrect->Text(), "1");
        EXPECT_EQ(w.txtIncorrect->Text(), "0");
        w.Close();
        // Closing is no Exit: the position's session mark would keep the next mode from counting.
        fx().exec("UPDATE Mark SET XX = ''");
    }
}

// After a question that showed only B, the next one shows only its own C.
TEST_F(frmMainAnswerLetter, ShowOnlyCorrectAnswerShowsTheBlankedLetter) {
    fx().exec("UPDATE Settings1 SET state = 'Show Only Correct Answer'");
    fw::Instance<frmContents>().txtK->SetText("Pumps");
    frmMain& w = fw::Instance<frmMain>();
    ASSERT_EQ(shownChoices(w), (QList<bool>{false, true, false, false}));
    support::click(w.cmdNext);
    EXPECT_EQ(shownChoices(w), (QList<bool>{false, false, true, false}));
}

TEST_F(frmMainAnswerLetter, ReadAndFeedbackNameTheBlankedLetter) {
    {
        frmMain& w = openOnSecond("Show Only Correct Answer");
        const size_t said = seam->speakCalls().size();
        support::click(w.cmdRead);
        EXPECT_EQ(spoken(said), (QStringList{"Q2", "Three."}));
        w.Close();
    }
    frmMain& w = openOnSecond("Bypass Answer Button");
    w.chkSpeak->SetValue(true);
    const size_t said = seam->speakCalls().size();
    support::click(w.optA);
    EXPECT_EQ(spoken(said), (QStringList{"Incorrect!", "The Correct Answer was C!", "Three"}));
}

} // namespace
