// A new question set shows its first question with a clean answer area, whatever the question
// before it left: after a wrong pick in "Show Only Correct Answer", the drill, a random test, a
// search, a saved session's load and a chapter change each show no choice selected, the correct
// letter and the result hidden, only the new question's correct choice, and judge the first pick;
// Resume Test shows the resumed question's correct choice.
#include "contents/frmContents.h"
#include "questionset/frmInput.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <functional>

namespace {

class frmMainNewSetCard : public support::BankWindowTest {
protected:
    // Q0 (answer D) waits in the Question Memory; Q1 (answer A) is where the user picks C. Hose's
    // one question is answered B.
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().addChapter("Pumps");
        fx().addChapter("Hose");
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Q0"}, {"Answer", "D"}, {"X", "X"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Q1"}, {"Answer", "A"}});
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "H1"}, {"Answer", "B"}});
    }
    static QList<bool> shownChoices(frmMain& w) {
        return {w.txtA->Visible(), w.txtB->Visible(), w.txtC->Visible(), w.txtD->Visible()};
    }
};

TEST_F(frmMainNewSetCard, TheFirstQuestionOfANewSetStartsClean) {
    struct Case {
        const char* how;
        std::function<void(frmMain&)> show;
    };
    const Case cases[] = {
        {"incorrectly answered drill",
         [](frmMain& w) {
             ASSERT_TRUE(w.ChooseMenuItem("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter"));
         }},
        {"random test of the chapter",
         [](frmMain& w) {
             ASSERT_TRUE(w.ChooseMenuItem("RandomFromCurrent"));
             frmInput* input = fw::Existing<frmInput>();
             ASSERT_NE(input, nullptr);
             support::typeText(input->txtInput, "2");
             support::click(input->cmdOK);
         }},
        {"search",
         [](frmMain& w) {
             support::click(w.cmdSearch);
             support::typeText(w.txtInput, "Q0");
             support::typeKey(w.txtInput, Qt::Key_Return, "\r");
             support::runEventLoop();
         }},
        {"saved session loaded",
         [this](frmMain& w) {
             fx().exec(
                 "INSERT INTO Clone (Bookmark, Question, Call, QNUM, Chapter, Answer, A, B, C, D, Right, "
                 "Wrong, Score, MarkLast) VALUES ('1', 'Q0', '1', '1', 'Pumps', 'D', 'a', 'b', 'c', 'd', "
                 "'0', '0', '0', '1')");
             support::click(w.cmdRecall);
             w.List2->SetListIndex(0);
             seam->answerMsgBox(fw::MsgYes);
             support::click(w.cmdLoad);
         }},
        {"chapter change",
         [](frmMain& w) {
             for (int row = 0; row < w.cmb1->ListCount(); ++row)
                 if (w.cmb1->List(row) == "Hose") w.cmb1->SetListIndex(row);
             ASSERT_EQ(w.txtQuestion->Text(), "H1");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        fx().exec("UPDATE Settings1 SET state = 'Show Only Correct Answer'");
        fw::Instance<frmContents>().txtK->SetText("Pumps");
        frmMain& w = fw::Instance<frmMain>();
        support::click(w.cmdNext);
        support::runEventLoop();
        ASSERT_EQ(w.txtQuestion->Text(), "Q1");
        support::click(w.optC); // wrong: Q1's answer is A
        ASSERT_EQ(w.txtSA->Text(), "Incorrect");
        ASSERT_TRUE(w.optC->Value());

        c.show(w);

        const QString correct = w.questionSet.question().Field("Answer").StringValue();
        EXPECT_EQ(w.txtAnswer->Text(), correct);
        for (fw::RadioButton* option : {w.optA, w.optB, w.optC, w.optD})
            EXPECT_FALSE(option->Value());
        EXPECT_FALSE(w.txtAnswer->Visible());
        EXPECT_FALSE(w.txtSA->Visible());
        const QList<bool> only{correct == "A", correct == "B", correct == "C", correct == "D"};
        EXPECT_EQ(shownChoices(w), only);

        // C is wrong for every question here, and the new set's first position is not yet counted:
        // a judged pick adds one wrong answer.
        const int incorrectBefore = w.txtIncorrect->Text().toInt();
        support::click(w.optC);
        EXPECT_TRUE(w.optC->Value());
        EXPECT_EQ(w.txtSA->Text(), "Incorrect");
        EXPECT_EQ(w.txtIncorrect->Text().toInt(), incorrectBefore + 1);
        fw::CloseAllWindows();
        fx().exec("UPDATE Questions SET Snoop = NULL, X = CASE Question WHEN 'Q0' THEN 'X' ELSE NULL END");
        fx().exec("DELETE FROM Clone");
        fx().exec("UPDATE Mark SET XX = ''");
    }
}

// Resume Test opens the window on the first question and then goes on to the recorded one: the
// card shows the recorded question's correct choice, not the first question's.
TEST_F(frmMainNewSetCard, ResumeShowsTheResumedQuestionsCorrectChoice) {
    fx().exec("UPDATE Settings1 SET state = 'Show Only Correct Answer', Chapter = 'Pumps', Total = '2'");
    frmContents& contents = fw::Instance<frmContents>();
    contents.txtK->SetText("Pumps");
    seam->answerMsgBox(fw::MsgYes);
    support::click(contents.cmdReLoad);
    frmMain* w = fw::Existing<frmMain>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->txtQuestion->Text(), "Q1");
    EXPECT_EQ(shownChoices(*w), (QList<bool>{true, false, false, false}));
    support::click(w->optC);
    EXPECT_EQ(w->txtSA->Text(), "Incorrect");
}

} // namespace
