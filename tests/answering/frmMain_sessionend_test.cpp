// Ending a study session by the Exit button and by File > Exit: the session recorded in Settings1
// as the screen showed it, the session marks cleared, speech cut off, the contents window showing
// the session; the best score handed over by the Exit button alone, to the chapter on screen.
#include "bank/BankConnection.h"
#include "contents/frmContents.h"
#include "study/frmMain.h"
#include "support/BankLock.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <functional>

namespace {

struct Exit {
    const char* name;
    std::function<void(frmMain&)> take;
};

const Exit exitButton{"the Exit button", [](frmMain& w) { support::click(w.cmdExit); }};
const Exit fileExit{"File > Exit", [](frmMain& w) { EXPECT_TRUE(w.ChooseMenuItem("FileExit")); }};

class frmMainSessionEnd : public support::BankWindowTest {
protected:
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().addChapter("Pumps", "90");
        fx().addChapter("Ventilation", "50");
        fx().addQuestion({{"Chapter", "Pumps"}}); // Call 1
        for (int i = 0; i < 3; ++i)               // Calls 2 to 4, QNUMs 1 to 3
            fx().addQuestion({{"Chapter", "Ventilation"}});
        fx().exec("UPDATE Settings1 SET state = ''");
    }

    // The study window as the contents window opens it on `key`, with its best score shown.
    frmMain& openOn(const QString& key) {
        frmContents& contents = fw::Instance<frmContents>();
        contents.txtK->SetText(key);
        contents.GetLastScore();
        frmMain& w = fw::Instance<frmMain>();
        contents.Hide();
        return w;
    }
    static void choose(frmMain& w, const QString& row) {
        for (int i = 0; i < w.cmb1->ListCount(); ++i)
            if (w.cmb1->List(i) == row) return w.cmb1->SetListIndex(i);
        FAIL() << "no row " << row.toStdString();
    }
    static void showCounters(frmMain& w, const QString& right, const QString& wrong, const QString& score,
                             const QString& answered) {
        w.txtCorrect->SetText(right);
        w.txtIncorrect->SetText(wrong);
        w.txtScore->SetText(score);
        w.txtCount1->SetText(answered);
    }
    QString bestScore(const QString& chapter) {
        return fx().value("SELECT Line FROM Chapters WHERE Chapter = ?", {chapter});
    }
};

// Total is the question's number in the set's own numbering: its QNUM in a chapter, its Call in
// the whole bank (the third question of the bank is the second of Ventilation).
TEST_F(frmMainSessionEnd, EachExitRecordsTheSessionAsShownAndTheContentsWindowShowsIt) {
    struct Case {
        const Exit& exit;
        const char* key;
        const char* total;
    };
    const Case cases[] = {
        {exitButton, "Ventilation", "3"},
        {fileExit, "Ventilation", "3"},
        {exitButton, "all", "3"},
        {fileExit, "All", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.exit.name) + " on " + c.key);
        seam->setLongDate("Tuesday, May 7, 2024");
        seam->setLongTime("2:15:09 PM");
        frmMain& w = openOn(c.key);
        // The session's marks, after the opening cleared those of earlier runs; beyond any set too.
        fx().exec("UPDATE Mark SET XX = 'X' WHERE ID IN (1, 2, 999)");
        support::click(w.cmdNext);
        support::click(w.cmdNext);
        showCounters(w, "7", " 3 ", "70", "10");
        seam->advanceSeconds(65);
        w.Timer1->Action();
        ASSERT_EQ(w.txtTimer2->Text(), "01:05");
        const size_t spoken = seam->speakCalls().size();

        c.exit.take(w);

        const fw::RecordSet row = fx().select("SELECT * FROM Settings1");
        const std::pair<const char*, QString> columns[] = {
            {"Correct", "7"},        {"Incorrect", "3"},   {"Score", "70"},
            {"Count", "10"},         {"balloon", "01:05"}, {"Date1", "Tuesday, May 7, 2024"},
            {"Time1", "2:15:09 PM"}, {"Total", c.total},   {"Chapter", c.key},
        };
        for (const auto& [column, value] : columns)
            EXPECT_EQ(row.Field(column).StringValue(), value) << column;
        EXPECT_EQ(fx().count("SELECT ID FROM Mark WHERE XX <> ''"), 0);
        ASSERT_EQ(seam->speakCalls().size(), spoken + 1);
        EXPECT_EQ(seam->speakCalls().back().text, " ");
        EXPECT_TRUE(seam->speakCalls().back().interrupt);
        EXPECT_EQ(seam->cursors().back(), fw::Cursor::Arrow);

        EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
        frmContents& contents = fw::Instance<frmContents>();
        EXPECT_TRUE(contents.Visible());
        EXPECT_EQ(contents.staScores2->Text(),
                  QString(c.key) + "\rTuesday, May 7, 2024\r2:15:09 PM\r01:05\r7\r3\r70%\r10\r");
        EXPECT_EQ(contents.txtK->Text(), c.key);
        EXPECT_EQ(contents.txtChapter->Text(), c.key);
        EXPECT_TRUE(seam->messages().empty());
        support::runEventLoop(); // the closed study window goes
    }
}

TEST_F(frmMainSessionEnd, TheExitButtonStoresOnlyABeatenBestScoreAndTheMenuNone) {
    struct Case {
        const Exit& exit;
        const char* stored;
        const char* score;
        const char* after;
    };
    const Case cases[] = {
        {exitButton, "80", "81", "81"}, {exitButton, "80", "80", "80"}, // equal does not beat it
        {exitButton, "80", "79", "80"},                                 // nor lower
        {exitButton, "9", "85", "85"},                                  // numbers, not texts
        {exitButton, "", "5", "5"},                                     // none stored: any score above 0
        {exitButton, "", "0", ""},                                      // but not 0
        {fileExit, "60", "95", "60"},                                   // the menu never changes it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.exit.name) + " " + c.stored + " against " + c.score);
        fx().exec("UPDATE Chapters SET Line = ? WHERE Chapter = 'Ventilation'", {c.stored});
        frmMain& w = openOn("Ventilation");
        showCounters(w, "1", "0", c.score, "1");
        c.exit.take(w);
        EXPECT_EQ(bestScore("Ventilation"), c.after);
        EXPECT_EQ(bestScore("Pumps"), "90");
        EXPECT_EQ(fw::Instance<frmContents>().txtLastScore->Text(), c.after) << "the best score shown";
        support::runEventLoop();
    }
}

TEST_F(frmMainSessionEnd, TheWholeBankStoresNoBestScore) {
    frmMain& w = openOn("All");
    showCounters(w, "1", "0", "100", "1");
    support::click(w.cmdExit);
    EXPECT_EQ(fx().column("SELECT Line FROM Chapters ORDER BY ID"), (QStringList{"90", "50"}));
}

// The window took the best score of the chapter it opened on; after a chapter change the score is
// measured against, and stored as, the best score of the chapter on screen.
TEST_F(frmMainSessionEnd, AfterAChapterChangeTheScoreGoesToTheChapterOnScreen) {
    struct Case {
        const char* openedOn;
        const char* changedTo;
        const char* score;
        const char* pumpsAfter;
        const char* ventilationAfter;
    };
    const Case cases[] = {
        {"Pumps", "Ventilation", "70", "90", "70"}, // beats Ventilation's 50, not Pumps' 90
        {"Ventilation", "Pumps", "70", "90", "50"}, // beats the 50 it opened on, not Pumps' 90
        {"Ventilation", "Pumps", "95", "95", "50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.openedOn) + " to " + c.changedTo + " with " + c.score);
        fx().exec("UPDATE Chapters SET Line = '90' WHERE Chapter = 'Pumps'");
        fx().exec("UPDATE Chapters SET Line = '50' WHERE Chapter = 'Ventilation'");
        frmMain& w = openOn(c.openedOn);
        choose(w, c.changedTo);
        showCounters(w, "1", "0", c.score, "1");
        support::click(w.cmdExit);
        EXPECT_EQ(bestScore("Pumps"), c.pumpsAfter);
        EXPECT_EQ(bestScore("Ventilation"), c.ventilationAfter);
        EXPECT_EQ(fx().value("SELECT Chapter FROM Settings1"), c.changedTo);
        support::runEventLoop();
    }
}

TEST_F(frmMainSessionEnd, ARecordThatCannotBeWrittenIsToldAndTheWindowStillCloses) {
    for (const Exit& exit : {exitButton, fileExit}) {
        SCOPED_TRACE(exit.name);
        fx().exec("DROP TRIGGER IF EXISTS refuse");
        fx().exec("UPDATE Settings1 SET Chapter = 'Pumps', Score = '40'");
        fx().exec(
            "CREATE TRIGGER refuse BEFORE UPDATE ON Settings1 BEGIN SELECT RAISE(ABORT, 'read-only'); END");
        frmMain& w = openOn("Ventilation");
        showCounters(w, "1", "0", "100", "1");
        const size_t shown = seam->messages().size();
        exit.take(w);
        ASSERT_EQ(seam->messages().size(), shown + 1);
        EXPECT_EQ(seam->messages().back().text, "The last session could not be recorded.");
        EXPECT_TRUE(seam->messages().back().detail.contains("read-only"));
        EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
        frmContents& contents = fw::Instance<frmContents>();
        EXPECT_TRUE(contents.Visible());
        EXPECT_EQ(contents.txtChapterLook->Text(), "Pumps") << "the panel shows what is stored";
        EXPECT_TRUE(contents.staScores2->Text().contains("40%"));
        support::runEventLoop();
    }
}

// Leaving while another program holds the bank asks whether to try again before anything is
// written: Cancel keeps the window and the session on screen with the marks and the record as they
// were; Retry once the bank is let go clears the marks, records the session and leaves.
TEST_F(frmMainSessionEnd, LeavingUnderAHeldBankKeepsTheSessionOnCancelAndStoresItOnRetry) {
    for (const int answer : {fw::MsgCancel, fw::MsgRetry}) {
        SCOPED_TRACE(answer == fw::MsgRetry ? "Retry" : "Cancel");
        fx().exec("UPDATE Settings1 SET Chapter = 'Pumps', Score = '40'");
        frmMain& w = openOn("Ventilation");
        fx().exec("UPDATE Mark SET XX = 'X' WHERE ID = 1");
        showCounters(w, "1", "0", "100", "1");
        const qsizetype shown = seam->messageTexts().size();
        {
            support::BankLock lock(fx().databasePath());
            seam->answerMsgBoxWith([&] {
                lock.Release();
                return answer;
            });
            support::click(w.cmdExit);
        }
        EXPECT_EQ(seam->messageTexts().mid(shown), QStringList{BankInUseCancelLeaves});
        const bool left = answer == fw::MsgRetry;
        EXPECT_EQ(fx().value("SELECT Chapter FROM Settings1"), left ? "Ventilation" : "Pumps");
        EXPECT_EQ(fx().value("SELECT XX FROM Mark WHERE ID = 1"), left ? "" : "X");
        EXPECT_EQ(fw::Existing<frmMain>() != nullptr, !left);
        if (!left) {
            EXPECT_TRUE(w.Visible());
            EXPECT_EQ(w.txtCorrect->Text(), "1");
            EXPECT_EQ(w.txtScore->Text(), "100");
            w.Close();
        }
        EXPECT_EQ(seam->quitCalls(), 0);
        support::runEventLoop();
    }
}

} // namespace
