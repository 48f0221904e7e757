// The practice-exam launcher: the six chapters with their best scores as stored, the average of
// the five categories (an empty score counting 0, the divisor kept at 5) and the total with the
// all-categories score (a stored "0" is a score); Launch and the double-click open the study window
// on the chosen chapter, ending an open study window's session first; Read, Exit; and nothing
// written to the bank.
#include "dormant/DormantTest.h"
#include "dormant/frmNR.h"
#include "study/frmMain.h"
#include "support/BankLock.h"

#include <functional>

namespace {

const QStringList kChapters{"NR - Airway, Respiration, And Ventilation",
                            "NR - Cardiology And Resuscitation",
                            "NR - Trauma",
                            "NR - Medical And OB-Gyn",
                            "NR - EMS Operations",
                            "NR - All Categories"};

class frmNRLauncher : public DormantTest {
protected:
    // The six chapters with these best scores, in the order of kChapters.
    void storeScores(const QStringList& scores) {
        fx().exec("DELETE FROM Chapters");
        for (int i = 0; i < kChapters.size(); ++i)
            fx().addChapter(kChapters[i], scores[i]);
    }
    frmNR& openLauncher() {
        contents().cmdNR->Push();
        frmNR* launcher = fw::Existing<frmNR>();
        if (!launcher) throw std::runtime_error("the practice-exam launcher did not open");
        return *launcher;
    }
    static QStringList scoresShown(const frmNR& w) {
        QStringList shown;
        for (const fw::TextField* field :
             {w.txt1, w.txt2, w.txt3, w.txt4, w.txt5, w.txtScore1, w.txtScore, w.txtTotal})
            shown << field->Text();
        return shown;
    }
};

TEST_F(frmNRLauncher, OpensBesideTheContentsWindowWithTheSixChaptersNoneChosen) {
    storeScores({"90", "80", "70", "60", "50", "40"});
    frmNR& w = openLauncher();
    EXPECT_TRUE(contents().Visible());
    EXPECT_EQ(w.Title(), "National Registry Simulated Exam");
    EXPECT_EQ(support::rowsOf(w.List1), kChapters);
    EXPECT_EQ(w.List1->ListIndex(), -1);
    EXPECT_EQ(w.txtChapter->Text(), "");
    EXPECT_EQ(scoresShown(w), (QStringList{"90", "80", "70", "60", "50", "40", "70", "55"}));
}

TEST_F(frmNRLauncher, TheKeyboardFocusMovesInTheDesignedOrder) {
    frmNR& w = openLauncher();
    EXPECT_EQ(support::tabWalk(&w, w.List1, 13),
              (QStringList{"List1", "txtChapter", "cmdExit", "txt1", "txt2", "txt4", "txt5", "txt3",
                           "txtScore", "cmdLaunch", "txtRead", "cmdRead", "txtScore1", "txtTotal"}));
}

// The scores of the six chapters in list order (the five categories, then all categories), and
// the average and total they give. A fraction is dropped, as the program's scores drop it. Scores
// another tool stored far beyond 100 add up without overflowing: no figure turns negative.
TEST_F(frmNRLauncher, TheAverageAndTotalFollowTheStoredScores) {
    const struct {
        QStringList stored;
        const char* average;
        const char* total;
    } cases[] = {
        {{"90", "80", "", "70", "60", ""}, "60", "60"},
        {{"90", "80", "", "70", "60", "80"}, "60", "70"},
        {{"90", "80", "", "70", "60", "0"}, "60", "30"},
        {{"", "", "", "", "", ""}, "0", "0"},
        {{"90", "90", "90", "90", "88", "90"}, "89", "89"}, // 89.6, then 89.5
        {{"2000000000", "2000000000", "", "", "", ""}, "800000000", "800000000"},
        {{"2000000000", "2000000000", "2000000000", "2000000000", "2000000000", "2000000000"},
         "2000000000",
         "2000000000"},
        {{"90", "90", "90", "90", "90", "1e20"}, "90", "1073741868"}, // the last taken as 2147483647
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.join(",").toStdString());
        storeScores(c.stored);
        contents();
        const QByteArray before = fx().databaseBytes();
        frmNR& w = openLauncher();
        EXPECT_EQ(scoresShown(w), c.stored + QStringList({c.average, c.total}));
        support::clickRow(w.List1, "NR - Trauma");
        EXPECT_EQ(w.txtChapter->Text(), "NR - Trauma");
        EXPECT_EQ(fx().databaseBytes(), before) << "the launcher writes nothing";
        support::click(w.cmdExit);
    }
}

// A chapter the bank lacks shows no score and counts 0; every choice reads the scores again.
TEST_F(frmNRLauncher, AChoiceReadsTheScoresAgain) {
    fx().addChapter("NR - Trauma", "75");
    frmNR& w = openLauncher();
    EXPECT_EQ(scoresShown(w), (QStringList{"", "", "75", "", "", "", "15", "15"}));
    fx().exec("UPDATE Chapters SET Line = ? WHERE Chapter = ?", {"100", "NR - Trauma"});
    fx().addChapter("NR - All Categories", "0");
    support::clickRow(w.List1, "NR - EMS Operations");
    EXPECT_EQ(scoresShown(w), (QStringList{"", "", "100", "", "", "0", "20", "10"}));
}

TEST_F(frmNRLauncher, LaunchWithoutAChapterAsksForOne) {
    frmNR& w = openLauncher();
    support::click(w.cmdLaunch);
    ASSERT_EQ(seam->messageTexts(), QStringList{"Please Select A Chapter"});
    EXPECT_EQ(seam->messages()[0].buttons, 0);
    EXPECT_EQ(fw::Existing<frmNR>(), &w);
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
}

struct Launch {
    const char* name;
    std::function<void(frmNR&, const QString&)> take;
};

const Launch kLaunches[] = {
    {"Launch",
     [](frmNR& w, const QString& chapter) {
         support::clickRow(w.List1, chapter);
         support::click(w.cmdLaunch);
     }},
    {"double-click",
     [](frmNR& w, const QString& chapter) {
         const int row = int(kChapters.indexOf(chapter));
         support::doubleClick(w.List1->viewport(),
                              w.List1->visualItemRect(w.List1->topLevelItem(row)).center());
     }},
};

// The study window opens on the chosen chapter beside the contents window; the launcher closes.
TEST_F(frmNRLauncher, LaunchAndDoubleClickOpenTheStudyWindowOnTheChosenChapter) {
    fx().addChapter("NR - Trauma");
    for (int i = 0; i < 3; ++i)
        fx().addQuestion({{"Chapter", "NR - Trauma"}});
    fx().addQuestion({{"Chapter", "Pumps"}});
    for (const Launch& launch : kLaunches) {
        SCOPED_TRACE(launch.name);
        frmNR& w = openLauncher();
        launch.take(w, "NR - Trauma");
        EXPECT_EQ(fw::Existing<frmNR>(), nullptr);
        EXPECT_EQ(contents().txtK->Text(), "NR - Trauma");
        frmMain* study = fw::Existing<frmMain>();
        ASSERT_NE(study, nullptr);
        EXPECT_TRUE(study->Visible());
        EXPECT_EQ(study->txtK->Text(), "NR - Trauma");
        EXPECT_EQ(study->txtCount->Text(), "3");
        EXPECT_TRUE(contents().Visible());
        study->Close();
    }
}

// An open study window's session ends as File > Exit ends it (recorded in Settings1), and the
// study window opens anew on the chosen chapter rather than staying on its old set.
TEST_F(frmNRLauncher, AnOpenStudyWindowsSessionEndsBeforeTheChosenChapterOpens) {
    fx().addChapter("Pumps");
    fx().addQuestion({{"Chapter", "Pumps"}});
    fx().addChapter("NR - Trauma");
    fx().addQuestion({{"Chapter", "NR - Trauma"}});
    fx().addQuestion({{"Chapter", "NR - Trauma"}});
    for (const Launch& launch : kLaunches) {
        SCOPED_TRACE(launch.name);
        fx().exec("UPDATE Settings1 SET Chapter = ''");
        contents().txtK->SetText("Pumps");
        frmMain& old = fw::Instance<frmMain>();
        frmNR& w = openLauncher();
        launch.take(w, "NR - Trauma");
        EXPECT_TRUE(old.IsClosed());
        EXPECT_EQ(fx().value("SELECT Chapter FROM Settings1"), "Pumps");
        frmMain* study = fw::Existing<frmMain>();
        ASSERT_NE(study, nullptr);
        EXPECT_EQ(study->txtK->Text(), "NR - Trauma");
        EXPECT_EQ(study->txtCount->Text(), "2");
        EXPECT_EQ(fw::Existing<frmNR>(), nullptr);
        study->Close();
    }
}

// While another program holds the bank, Cancel keeps the study window's session: nothing opens,
// the key stays and the launcher stays open.
TEST_F(frmNRLauncher, ACancelledEndOpensNothing) {
    fx().addChapter("Pumps");
    fx().addQuestion({{"Chapter", "Pumps"}});
    contents().txtK->SetText("Pumps");
    frmMain& study = fw::Instance<frmMain>();
    frmNR& w = openLauncher();
    support::clickRow(w.List1, "NR - Trauma");
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBox(fw::MsgCancel);
        support::click(w.cmdLaunch);
    }
    EXPECT_EQ(fw::Existing<frmMain>(), &study);
    EXPECT_EQ(study.txtK->Text(), "Pumps");
    EXPECT_EQ(contents().txtK->Text(), "Pumps");
    EXPECT_EQ(fw::Existing<frmNR>(), &w);
}

// A double-click the list reports while no row is chosen launches nothing (the mouse only
// reports one on a row, which the first click chooses, so the list's event is raised itself).
TEST_F(frmNRLauncher, ADoubleClickWithNoRowChosenDoesNothing) {
    contents().txtK->SetText("Pumps");
    frmNR& w = openLauncher();
    ASSERT_EQ(w.List1->ListIndex(), -1);
    w.List1->DoubleClick();
    EXPECT_EQ(fw::Existing<frmNR>(), &w);
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    EXPECT_EQ(contents().txtK->Text(), "Pumps");
}

// Read queues the description behind what is being spoken; Exit brings the contents window to
// the front and closes the launcher.
TEST_F(frmNRLauncher, ReadQueuesTheDescriptionAndExitReturnsToTheContentsWindow) {
    frmNR& w = openLauncher();
    ASSERT_FALSE(w.txtRead->Text().isEmpty());
    support::click(w.cmdRead);
    ASSERT_EQ(seam->speakCalls().size(), 1u);
    EXPECT_EQ(seam->speakCalls()[0].text, w.txtRead->Text());
    EXPECT_FALSE(seam->speakCalls()[0].interrupt);
    contents().Hide();
    support::click(w.cmdExit);
    EXPECT_EQ(fw::Existing<frmNR>(), nullptr);
    EXPECT_TRUE(contents().Visible());
}

} // namespace
