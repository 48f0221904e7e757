// The study window's hidden resumes, pushed: Resume brings back the last session recorded in
// Settings1 with its own prompt; Old Load brings back a saved position of the Recall table chosen
// by txtID, and its No ends the session as File > Exit does.
#include "bank/BankConnection.h"
#include "contents/frmContents.h"
#include "study/frmMain.h"
#include "support/BankLock.h"
#include "support/BankWindowTest.h"

namespace {

class frmMainHiddenResumes : public support::BankWindowTest {
protected:
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().addChapter("Pumps");
        fx().addChapter("Ventilation");
        fx().addQuestion({{"Chapter", "Pumps"}});                       // Call 1
        fx().addQuestion({{"Chapter", "Ventilation"}, {"QNUM", "07"}}); // Call 2
        fx().addQuestion({{"Chapter", "Ventilation"}, {"QNUM", "7"}});  // Call 3
        fx().addQuestion({{"Chapter", "Ventilation"}, {"QNUM", "8"}});  // Call 4
    }
    frmMain& openOn(const QString& chapter) {
        fw::Instance<frmContents>().txtK->SetText(chapter);
        return fw::Instance<frmMain>();
    }
    // What a resume may change, to show that nothing did.
    static QString state(const frmMain& w) {
        return QStringList{w.txtQuestion->Text(), w.txtK->Text(),       w.txtSet->Text(),
                           w.txtCount->Text(),    w.txtCorrect->Text(), w.txtCount1->Text(),
                           w.txtChapter2->Text(), w.txtQNUMLook->Text()}
            .join('|');
    }
    static void expectOn(const frmMain& w, const QString& question, const QString& position) {
        EXPECT_EQ(w.txtQuestion->Text(), question);
        EXPECT_EQ(w.txtSet->Text(), position);
        EXPECT_EQ(w.txtKey->Text(), position) << "the Mark cursor stands on the position";
    }
};

TEST_F(frmMainHiddenResumes, ResumeRestoresTheLastSessionAndFindsItsNumberAsText) {
    struct Case {
        const char* chapter;
        const char* total;
        const char* question;
        const char* key;
        const char* position;
        int progress;
    } const cases[] = {
        {"Ventilation", "7", "Question 3", "Ventilation", "2", 7}, // not the 07 before it
        {"Ventilation", "07", "Question 2", "Ventilation", "1", 7},
        {"ALL", "4", "Question 4", "All", "4", 4},                 // the whole bank, by Call
        {"Ventilation", "9", "Question 2", "Ventilation", "1", 7}, // gone: the first question
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chapter) + " " + c.total);
        fx().exec("UPDATE Settings1 SET Correct = '12', Incorrect = '3', Score = 'eighty', Count = '15', "
                  "Chapter = ?, Total = ?",
                  {c.chapter, c.total});
        frmMain& w = openOn("Pumps");
        w.cmdResume->Push();
        ASSERT_FALSE(seam->messages().empty());
        EXPECT_EQ(seam->messages().back().text,
                  "Are you sure you would like to resume the last samed test? ");
        EXPECT_EQ(seam->messages().back().buttons, 36);
        expectOn(w, c.question, c.position);
        EXPECT_EQ(w.txtK->Text(), c.key);
        EXPECT_EQ(w.ProgressBar1->Value(), c.progress);
        EXPECT_EQ(QStringList({w.txtCorrect->Text(), w.txtIncorrect->Text(), w.txtScore->Text(),
                               w.txtCount1->Text(), w.txtChapterLook->Text(), w.txtQNUMLook->Text()}),
                  QStringList({"12", "3", "eighty", "15", c.chapter, c.total}));
        fw::CloseAllWindows();
    }
}

TEST_F(frmMainHiddenResumes, ResumeAnsweredNoChangesNothing) {
    fx().exec("UPDATE Settings1 SET Chapter = 'Ventilation', Total = '8', Correct = '12'");
    frmMain& w = openOn("Pumps");
    const QString before = state(w);
    seam->answerMsgBox(fw::MsgNo);
    w.cmdResume->Push();
    EXPECT_EQ(state(w), before);
    EXPECT_TRUE(w.Visible());
}

// A saved position's figures go into the score panel as stored, "Max" included; the chapter "All"
// finds the question by its Call; the position and the Mark cursor follow the question found.
TEST_F(frmMainHiddenResumes, OldLoadRestoresASavedPosition) {
    struct Case {
        const char* chapter;
        const char* call;
        const char* qnum;
        const char* question;
        const char* key;
        const char* position;
    } const cases[] = {
        {"Ventilation", "1", "8", "Question 4", "Ventilation", "3"},
        {"all", "3", "8", "Question 3", "All", "3"},
        {"Ventilation", "1", "07", "Question 2", "Ventilation", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        fx().exec("DELETE FROM Recall WHERE ID = 12");
        fx().exec("INSERT INTO Recall (ID, Correct, Incorrect, Score, Count, Chapter, Call, QNUM) "
                  "VALUES (12, '5', '1', '83', 'Max', ?, ?, ?)",
                  {c.chapter, c.call, c.qnum});
        frmMain& w = openOn("Pumps");
        w.CanRecall->SetVisible(true);
        w.cmdClone->SetEnabled(false);
        w.txtID->SetText("12");
        w.txtChapterLook->SetText("kept");
        w.cmdOldLoad->Push();
        EXPECT_EQ(seam->messages().back().text, "Are you sure you would like to resume Saved Session 12? ");
        expectOn(w, c.question, c.position);
        EXPECT_EQ(w.txtK->Text(), c.key);
        EXPECT_EQ(w.ProgressBar1->Value(), QString(c.position).toInt());
        EXPECT_EQ(QStringList({w.txtCorrect->Text(), w.txtIncorrect->Text(), w.txtScore->Text(),
                               w.txtCount1->Text(), w.txtChapter2->Text(), w.txtChapterLook->Text()}),
                  QStringList({"5", "1", "83", "Max", c.chapter, "kept"}));
        EXPECT_FALSE(w.CanRecall->Visible());
        EXPECT_TRUE(w.cmdClone->Enabled());
        fw::CloseAllWindows();
    }
}

// The number is bound, never spliced: a quote in it finds no row and breaks nothing.
TEST_F(frmMainHiddenResumes, OldLoadWithoutASavedPositionChangesNothing) {
    fx().exec("INSERT INTO Recall (ID, Chapter, QNUM) VALUES (12, 'Ventilation', '8')");
    frmMain& w = openOn("Pumps");
    for (const char* id : {"", "13", "12' OR '1' = '1"}) {
        SCOPED_TRACE(id);
        w.txtID->SetText(id);
        const QString before = state(w);
        const size_t shown = seam->messages().size();
        w.cmdOldLoad->Push();
        EXPECT_EQ(state(w), before);
        EXPECT_EQ(seam->messages().size(), shown + (*id ? 1 : 0)) << "only the prompt";
    }
}

// No ends the session as File > Exit does: the marks cleared and the session recorded before the
// contents window shows; with the bank held and Cancel chosen the window and session stay.
TEST_F(frmMainHiddenResumes, OldLoadAnsweredNoEndsTheSessionAsExitDoes) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        fx().exec("UPDATE Settings1 SET Chapter = 'before', Total = ''");
        frmMain& w = openOn("Ventilation");
        fx().exec("UPDATE Mark SET XX = 'X'"); // the session's marks, after the opening cleared them
        w.txtID->SetText("1");
        seam->answerMsgBox(fw::MsgNo);
        if (held) {
            support::BankLock lock(fx().databasePath());
            seam->answerMsgBox(fw::MsgCancel);
            w.cmdOldLoad->Push();
            EXPECT_EQ(seam->messages().back().text, BankInUseCancelLeaves);
        } else {
            w.cmdOldLoad->Push();
        }
        EXPECT_EQ(fx().value("SELECT Chapter FROM Settings1"), held ? "before" : "Ventilation");
        EXPECT_EQ(fx().value("SELECT Total FROM Settings1"), held ? "" : "07");
        EXPECT_EQ(fx().count("SELECT * FROM Mark WHERE XX = 'X'") > 0, held);
        EXPECT_EQ(fw::Existing<frmMain>() != nullptr, held);
        if (!held) {
            EXPECT_TRUE(fw::Instance<frmContents>().Visible());
        }
        fw::CloseAllWindows();
    }
}

} // namespace
