// The contents window's hidden buttons, pushed as nothing in the program pushes them: the three
// openers, and the Question Memory reset of the chapter key or of the whole bank, with its
// question, its one change, its report of a failure, the end of an open study session and the
// statistics recomputed.
#include "answering/MemoryTexts.h"
#include "dormant/DormantTest.h"
#include "dormant/frmNR.h"
#include "dormant/frmSkill.h"
#include "platform/Text.h"
#include "study/frmMain.h"

namespace {

class frmContentsDormantButtons : public DormantTest {};

// The notes window takes the contents window's place; the viewer and the launcher open beside it.
TEST_F(frmContentsDormantButtons, EachOpenerShowsItsWindow) {
    const struct {
        const char* name;
        fw::PushButton* frmContents::*button;
        std::function<fw::Window*()> opened;
        bool contentsShown;
    } cases[] = {
        {"review", &frmContents::cmdReview, [] { return fw::Existing<frmReview>(); }, false},
        {"skill", &frmContents::cmdSkill, [] { return fw::Existing<frmSkill>(); }, true},
        {"launcher", &frmContents::cmdNR, [] { return fw::Existing<frmNR>(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmContents& w = contents();
        EXPECT_FALSE((w.*c.button)->Visible());
        (w.*c.button)->Push();
        fw::Window* opened = c.opened();
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->Visible());
        EXPECT_EQ(w.Visible(), c.contentsShown);
        opened->Close();
        w.Show();
    }
}

// Each finder button opens the study window on the chapter key when it is closed, brings it forward
// when it is open, and replaces its set by the tagged questions of the whole bank; the contents
// window stays shown and the key still names the chapter.
TEST_F(frmContentsDormantButtons, EachFinderButtonShowsTheTaggedQuestionsInTheStudyWindow) {
    fx().addChapter("Pumps");
    fx().addChapter("Ladders");
    fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Pumps plain"}});
    fx().addQuestion({{"Chapter", "Ladders"}, {"Question", "Ladders new"}, {"Memo", "NTQ"}});
    fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Pumps updated"}, {"Memo", "CodeRQ"}});
    fx().addQuestion({{"Chapter", "Ladders"}, {"Question", "Ladders scenario"}, {"Memo", "SCQ"}});
    fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Pumps new"}, {"Memo", "a NTQ row"}});
    const struct {
        fw::PushButton* frmContents::*button;
        QStringList found;
    } cases[] = {
        {&frmContents::cmdFindNew, {"Ladders new", "Pumps new"}},
        {&frmContents::cmdChange, {"Pumps updated"}},
        {&frmContents::cmdScene, {"Ladders scenario"}},
    };
    frmContents& w = contents();
    w.txtK->SetText("Pumps");
    for (bool studyOpen : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.found.first().toStdString() + (studyOpen ? " (open)" : " (closed)"));
            if (!studyOpen) {
                if (frmMain* study = fw::Existing<frmMain>()) study->Close();
                ASSERT_EQ(fw::Existing<frmMain>(), nullptr);
            }
            (w.*c.button)->Push();
            frmMain* study = fw::Existing<frmMain>();
            ASSERT_NE(study, nullptr);
            EXPECT_TRUE(study->Visible());
            EXPECT_TRUE(w.Visible());
            EXPECT_EQ(study->questionSet.count(), c.found.size());
            EXPECT_EQ(study->txtQuestion->Text(), c.found.first());
            EXPECT_EQ(study->txtSet->Text(), "1");
            EXPECT_EQ(study->txtK->Text(), "Pumps");
            if (c.found.size() > 1) {
                support::click(study->cmdNext);
                EXPECT_EQ(study->txtQuestion->Text(), c.found.at(1));
            }
        }
    }
}

class frmContentsReset : public DormantTest {
protected:
    void SetUp() override {
        DormantTest::SetUp();
        fx().addChapter("Pumps", "80");
        fx().addChapter("O'Brien's Hose", "70");
        for (const char* chapter : {"Pumps", "PUMPS", "O'Brien's Hose"})
            fx().addQuestion(
                {{"Chapter", chapter}, {"X", "X"}, {"Remember", "X"}, {"Elephant", "E"}, {"Snoop", "B"}});
    }
    // Each question's chapter, X, Remember, Elephant and Snoop.
    QStringList questions() {
        return fx().column(
            "SELECT Chapter || ':' || COALESCE(X, '') || ',' || COALESCE(Remember, '') || ',' || "
            "Elephant || ',' || Snoop FROM Questions ORDER BY ID");
    }
    const QStringList kAsStored{"Pumps:X,X,E,B", "PUMPS:X,X,E,B", "O'Brien's Hose:X,X,E,B"};
};

// The key's questions (every question for the whole bank, whatever the key's case) lose their
// Question Memory and become unanswered; nothing else changes, best scores included.
TEST_F(frmContentsReset, YesResetsTheQuestionsOfTheKey) {
    const struct {
        const char* key;
        const char* question;
        QStringList after;
    } cases[] = {
        {"pumps",
         "Are you sure you want to delete the Question Memory For This Chapter? ",
         {"Pumps:,R,E,B", "PUMPS:,R,E,B", "O'Brien's Hose:X,X,E,B"}},
        {"O'Brien's Hose",
         "Are you sure you want to delete the Question Memory For This Chapter? ",
         {"Pumps:X,X,E,B", "PUMPS:X,X,E,B", "O'Brien's Hose:,R,E,B"}},
        {"All",
         "Are you sure you want to delete the Question Memory For The Entire Database? ",
         {"Pumps:,R,E,B", "PUMPS:,R,E,B", "O'Brien's Hose:,R,E,B"}},
        {"aLL",
         "Are you sure you want to delete the Question Memory For The Entire Database? ",
         {"Pumps:,R,E,B", "PUMPS:,R,E,B", "O'Brien's Hose:,R,E,B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        fx().exec("UPDATE Questions SET X = 'X', Remember = 'X'");
        frmContents& w = contents();
        w.txtK->SetText(c.key);
        const size_t shown = seam->messages().size();
        seam->answerMsgBox(fw::MsgYes);
        w.cmdReset->Push();
        ASSERT_EQ(seam->messages().size(), shown + 1);
        const auto& asked = seam->messages().back();
        EXPECT_EQ(asked.text, c.question + fw::CR + fw::CR + memorytexts::QuestionMemory);
        EXPECT_EQ(asked.buttons, 36);
        EXPECT_EQ(asked.title, "");
        EXPECT_EQ(questions(), c.after);
        EXPECT_EQ(w.txtK->Text(), c.key);
        EXPECT_EQ(fw::Existing<frmMain>(), nullptr) << "no study window is made";
    }
    EXPECT_EQ(fx().column("SELECT Line FROM Chapters ORDER BY ID"), (QStringList{"80", "70"}));
}

// No writes nothing and closes nothing; the statistics are recomputed all the same.
TEST_F(frmContentsReset, NoWritesNothingAndClosesNoWindow) {
    frmContents& w = contents();
    w.txtK->SetText("Pumps");
    frmMain& study = fw::Instance<frmMain>();
    const QByteArray before = fx().databaseBytes();
    w.txtUn->SetText("stale");
    seam->answerMsgBox(fw::MsgNo);
    w.cmdReset->Push();
    EXPECT_EQ(fx().databaseBytes(), before);
    EXPECT_EQ(fw::Existing<frmMain>(), &study);
    EXPECT_TRUE(study.Visible());
    EXPECT_EQ(w.txtUn->Text(), "0");
}

// The statistics follow the reset, and an open study window, which shows the questions as they
// were, ends its session as File > Exit ends it: the session is recorded and the window closed.
TEST_F(frmContentsReset, YesEndsAnOpenStudySessionAndRecomputesTheStatistics) {
    fx().exec("UPDATE Settings1 SET Chapter = ''");
    frmContents& w = contents();
    w.txtK->SetText("Pumps");
    w.cmdGet->Push();
    ASSERT_EQ(w.txtUn->Text(), "0");
    frmMain& study = fw::Instance<frmMain>();
    w.Hide();
    w.cmdReset->Push();
    EXPECT_TRUE(study.IsClosed());
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    EXPECT_EQ(fx().value("SELECT Chapter FROM Settings1"), "Pumps");
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.txtUn->Text(), "2");
}

// A refused change is reported, nothing is written, and the study window keeps its session.
TEST_F(frmContentsReset, ARefusedResetIsReportedAndChangesNothing) {
    fx().exec("CREATE TRIGGER refuse BEFORE UPDATE ON Questions WHEN NEW.Chapter = 'PUMPS' "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    frmContents& w = contents();
    w.txtK->SetText("Pumps");
    frmMain& study = fw::Instance<frmMain>();
    w.cmdReset->Push();
    ASSERT_EQ(seam->messages().size(), 2u);
    EXPECT_EQ(seam->messages()[1].text, memorytexts::NotCleared);
    EXPECT_FALSE(seam->messages()[1].detail.isEmpty());
    EXPECT_EQ(questions(), kAsStored);
    EXPECT_EQ(fw::Existing<frmMain>(), &study);
}

} // namespace
