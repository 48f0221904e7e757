// The authoring panel's Answer: the question is stored, then the selected choice is judged into
// its row, counted on every press, scored, revealed as the answer mode wants and spoken; a write
// the bank refuses is reported and leaves the screen as it was.
#include "bank/BankConnection.h"
#include "contents/frmContents.h"
#include "study/frmMain.h"
#include "support/BankLock.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <QSignalBlocker>

namespace {

class frmMainPanelAnswer : public support::BankWindowTest {
protected:
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().addChapter("Pumps");
        fx().addQuestion(
            {{"Chapter", "Pumps"}, {"Question", "Q1"}, {"Answer", "b"}, {"B", "Two"}, {"X", "X"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Q2"}, {"Answer", "C"}});
    }
    frmMain& openIn(const QString& mode, const QString& key = "Pumps") {
        fx().exec("UPDATE Settings1 SET state = ?", {mode});
        fw::Instance<frmContents>().txtK->SetText(key);
        return fw::Instance<frmMain>();
    }
    // The choice stands selected without being judged by the choice itself, so that only the
    // panel's press counts.
    static void select(fw::RadioButton* option) {
        const QSignalBlocker quiet(option);
        option->setChecked(true);
    }
    QStringList firstRow() {
        return fx().column(
            "SELECT IFNULL(X,'') || '|' || IFNULL(Snoop,'') || '|' || IFNULL(Remember,'') || '|' || "
            "IFNULL(XX,'') FROM Questions WHERE ID = 1");
    }
};

TEST_F(frmMainPanelAnswer, EachPressJudgesCountsAndWritesTheJudgedQuestion) {
    const struct {
        const char* name;
        const char* stored; // Q1's correct letter
        const char* mode;
        const char* key;
        bool pickB;
        int presses;
        const char* correct;
        const char* answered;
        const char* score;
        bool verdictShown;
        const char* row;
    } cases[] = {
        {"B, bypass", "B", "Bypass Answer Button", "Pumps", true, 1, "1", "1", "100", true, "|B|X|X"},
        {"B, stored in lower case", "b", "Bypass Answer Button", "Pumps", true, 1, "1", "1", "100", true,
         "|B|X|X"},
        {"two presses", "b", "Bypass Answer Button", "Pumps", true, 2, "2", "2", "100", true, "|B|X|X"},
        // Nothing right or wrong yet: the score reads 0, not a division by nothing.
        {"no choice, both counters 0", "b", "Bypass Answer Button", "Pumps", false, 1, "0", "1", "0", false,
         "X||X|X"},
        {"whole bank", "b", "Bypass Answer Button", "All", true, 1, "1", "1", "100", true, "|B|X|X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fx().exec("UPDATE Questions SET X = 'X', Snoop = NULL, Remember = NULL, XX = NULL, Answer = ? "
                  "WHERE ID = 1",
                  {c.stored});
        frmMain& w = openIn(c.mode, c.key);
        if (c.pickB) select(w.optB);
        for (int i = 0; i < c.presses; ++i)
            w.cmdAnswer->Push();
        EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
        EXPECT_EQ(w.txtCorrect->Text(), c.correct);
        EXPECT_EQ(w.txtIncorrect->Text(), "0");
        EXPECT_EQ(w.txtSA->Text(), c.pickB ? "Correct" : "");
        EXPECT_EQ(w.txtCount1->Text(), c.answered);
        EXPECT_EQ(w.txtScore->Text(), c.score);
        EXPECT_EQ(w.txtSA->Visible(), c.verdictShown);
        EXPECT_TRUE(w.txtAnswer->Visible());
        EXPECT_EQ(firstRow(), QStringList{c.row});
        EXPECT_EQ(w.txtQuestion->Text(), "Q1");
        EXPECT_EQ(w.txtSet->Text(), "1");
        EXPECT_EQ(fx().value("SELECT XX FROM Mark WHERE ID = 1"), "X");
        fx().exec("UPDATE Mark SET XX = ''");
        w.Close();
        support::runEventLoop();
    }
}

TEST_F(frmMainPanelAnswer, TurboSpeaksTheVerdictBeforeTheNextQuestionIsRead) {
    frmMain& w = openIn("Turbo-Answer");
    w.chkSpeak->SetValue(true);
    const size_t from = seam->speakCalls().size();
    select(w.optA); // wrong: the answer is b, named in capitals
    w.cmdAnswer->Push();
    support::runEventLoop();
    QStringList said;
    for (size_t i = from; i < seam->speakCalls().size(); ++i)
        if (!seam->speakCalls()[i].interrupt) said << seam->speakCalls()[i].text;
    ASSERT_GE(said.size(), 4);
    EXPECT_EQ(said.mid(0, 3), (QStringList{"Incorrect!", "The Correct Answer was B! ", "Two"}));
    EXPECT_TRUE(said.contains("Q2"));
    EXPECT_EQ(w.txtQuestion->Text(), "Q2");
}

// A first press answers B; the bank then refuses the second press's Update, or only its answer's
// memories: the step that was refused is reported, and nothing of the second press stays: the
// counters, the verdict, the memory panel, Update's button and the row are as the first left them.
TEST_F(frmMainPanelAnswer, ARefusedWriteIsReportedAndCountsNothing) {
    const struct {
        const char* name;
        const char* trigger;
        const char* message;
    } cases[] = {
        {"the update refused", "BEFORE UPDATE ON Questions", "The question could not be updated."},
        {"the answer refused", "BEFORE UPDATE OF Snoop ON Questions", "Your answer could not be saved."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmMain& w = openIn("Bypass Answer Button");
        select(w.optB);
        w.cmdAnswer->Push();
        const auto shown = [&w] {
            QStringList texts;
            for (fw::TextField* field : {w.txtCorrect, w.txtIncorrect, w.txtCount1, w.txtScore, w.txtSA,
                                         w.txtX, w.txtElephant, w.txtSnoop, w.txtRemember})
                texts << field->Text();
            return texts << (w.cmdSave2->Enabled() ? "Update enabled" : "Update disabled");
        };
        const QStringList before = shown();
        const QStringList rowBefore = firstRow();
        ASSERT_EQ(before.mid(0, 5), (QStringList{"1", "0", "1", "100", "Correct"}));

        fx().exec(QString("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'no'); END").arg(c.trigger));
        select(w.optA); // wrong: it would enter both memories
        const qsizetype seen = seam->messageTexts().size();
        w.cmdAnswer->Push();
        EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{c.message});
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(firstRow(), rowBefore);
        EXPECT_TRUE(w.optA->Value());
        fx().exec("DROP TRIGGER refuse");
        fx().exec("UPDATE Questions SET X = 'X', Snoop = NULL, Remember = NULL, XX = NULL WHERE ID = 1");
        fx().exec("UPDATE Mark SET XX = ''");
        w.Close();
        support::runEventLoop();
    }
}

// The press's writes are one change: the question's update, its answer's memories and its
// position's mark. While another program holds the bank, for everything, for its writes or as a
// reader whose open transaction stops the commit, the press asks once; Cancel says nothing more and
// leaves the bank, the counters, the memory panel, the mark and the card as they were, and Retry
// once the other program has let go stores all of it and counts it once.
TEST_F(frmMainPanelAnswer, CancelUnderALockStoresNothingAndRetryStoresTheWholeAnswer) {
    using Hold = support::BankLock::Hold;
    for (const Hold hold : {Hold::Everything, Hold::Writes, Hold::Reads}) {
        SCOPED_TRACE(support::heldCaseName("the panel's Answer", hold));
        fx().exec("UPDATE Questions SET X = 'X', Snoop = NULL, Remember = NULL, XX = NULL WHERE ID = 1");
        fx().exec("UPDATE Mark SET XX = ''");
        frmMain& w = openIn("Bypass Answer Button");
        select(w.optB);
        const auto shown = [&w] {
            QStringList texts;
            for (fw::TextField* field : {w.txtCorrect, w.txtIncorrect, w.txtCount1, w.txtScore, w.txtSA,
                                         w.txtX, w.txtSnoop, w.txtRemember})
                texts << field->Text();
            return texts << w.lblX->Text() << w.txtQuestion->Text() << w.txtSet->Text();
        };
        const QByteArray bytes = fx().databaseBytes();
        const qsizetype seen = seam->messageTexts().size();
        for (const int answer : {fw::MsgCancel, fw::MsgRetry}) {
            {
                support::BankLock lock(fx().databasePath(), hold);
                seam->answerMsgBoxWith([&] {
                    lock.Release();
                    return answer;
                });
                w.cmdAnswer->Push();
            }
            support::runEventLoop();
            if (answer == fw::MsgCancel) {
                EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{BankInUseCancelLeaves});
                EXPECT_EQ(shown(), (QStringList{"0", "0", "0", "0", "", "X", "", "", "", "Q1", "1"}));
                EXPECT_EQ(fx().databaseBytes(), bytes);
                EXPECT_TRUE(w.optB->Value());
            }
        }
        EXPECT_EQ(seam->messageTexts().mid(seen),
                  (QStringList{BankInUseCancelLeaves, BankInUseCancelLeaves}));
        EXPECT_EQ(shown(), (QStringList{"1", "0", "1", "100", "Correct", "", "B", "X", "X", "Q1", "1"}));
        EXPECT_EQ(firstRow(), QStringList{"|B|X|X"});
        EXPECT_EQ(fx().value("SELECT XX FROM Mark WHERE ID = 1"), "X");
        w.Close();
        support::runEventLoop();
    }
}

// A drill of the whole bank's incorrect questions, opened on Pumps, shows Hose's question: the
// press judges that question with its own letter and writes its row alone, and the drill stays
// on screen on it.
TEST_F(frmMainPanelAnswer, TheQuestionOnTheCardIsJudgedAndWrittenWhereverItsChapterIs) {
    fx().addChapter("Hose");
    fx().exec("UPDATE Questions SET X = NULL");
    fx().addQuestion(
        {{"Chapter", "Hose"}, {"Question", "H1"}, {"Answer", "d"}, {"X", "X"}, {"Elephant", "X"}});
    fx().addQuestion({{"Chapter", "Hose"}, {"Question", "H2"}, {"Answer", "A"}, {"X", "X"}});
    fx().setMarkRows(4);
    const QString everyRow = "SELECT ID || '|' || IFNULL(Question,'') || '|' || IFNULL(Answer,'') || '|' || "
                             "IFNULL(X,'') || '|' || IFNULL(Elephant,'') || '|' || IFNULL(E,'') || '|' || "
                             "IFNULL(Snoop,'') || '|' || IFNULL(Remember,'') || '|' || IFNULL(XX,'') FROM "
                             "Questions ORDER BY ID";
    const QString markRows = "SELECT ID || '|' || IFNULL(XX,'') FROM Mark ORDER BY ID";
    frmMain& w = openIn("Bypass Answer Button");
    fx().exec("UPDATE Mark SET XX = 'm' WHERE ID IN (2, 3)"); // marks the press must leave alone
    ASSERT_TRUE(w.ChooseMenuItem("QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase"));
    ASSERT_EQ(w.txtQuestion->Text(), "H1");
    const QStringList rowsBefore = fx().column(everyRow);
    const QStringList marksBefore = fx().column(markRows);
    select(w.optD);
    w.cmdAnswer->Push();

    EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
    EXPECT_EQ(w.txtSA->Text(), "Correct");
    EXPECT_EQ(w.txtCorrect->Text(), "1");
    EXPECT_EQ(w.txtIncorrect->Text(), "0");
    EXPECT_EQ(w.txtQuestion->Text(), "H1");
    EXPECT_EQ(w.questionSet.count(), 2);
    EXPECT_EQ(w.txtSet->Text(), "1");
    QStringList rowsAfter = rowsBefore;
    rowsAfter[2] = "3|H1|d||X||D|X|X"; // the question's memories and its session mark
    EXPECT_EQ(fx().column(everyRow), rowsAfter);
    QStringList marksAfter = marksBefore;
    marksAfter[0] = "1|X"; // the position's mark
    EXPECT_EQ(fx().column(markRows), marksAfter);
}

} // namespace
