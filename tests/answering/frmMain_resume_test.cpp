// Resume Test: after a Yes, the last recorded session reopens on its chapter or the whole bank at
// the question that was on screen, with its counters, the position and the Mark cursor on that
// question; a question gone since leaves the first one shown. No returns to the contents window.
#include "contents/frmContents.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

namespace {

class frmMainResume : public support::BankWindowTest {
protected:
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().addChapter("Pumps");
        fx().addChapter("Ventilation");
        fx().addQuestion({{"Chapter", "Pumps"}, {"Video", "pump.mov"}}); // Call 1
        fx().addQuestion({{"Chapter", "Ventilation"}});                  // Call 2, QNUM 1
        fx().addQuestion({{"Chapter", "Ventilation"}});                  // Call 3, QNUM 2
        fx().addQuestion({{"Chapter", "Ventilation"}, {"Picture", "fan.png"}, {"Teach", "Open the roof."}});
        fx().exec(
            "UPDATE Settings1 SET state = '', Correct = '12', Incorrect = '3', Score = '80', Count = '15'");
    }

    void recordSession(const QString& chapter, const QString& total) {
        fx().exec("UPDATE Settings1 SET Chapter = ?, Total = ?", {chapter, total});
    }

    // The contents window's Resume Test, with the study window opened on Pumps first.
    frmMain& resumeFromContents() {
        frmContents& contents = fw::Instance<frmContents>();
        contents.txtK->SetText("Pumps");
        support::click(contents.cmdReLoad);
        frmMain* w = fw::Existing<frmMain>();
        if (!w) throw std::runtime_error("the study window is gone");
        return *w;
    }
};

TEST_F(frmMainResume, RestoresTheCountersAndFindsTheRecordedQuestion) {
    struct Case {
        const char* chapter;
        const char* total;
        const char* question; // on screen after the resume
        const char* key;
        const char* position;
        const char* count;
        int progress; // the number of the question found
    };
    const Case cases[] = {
        {"Ventilation", "3", "Question 4", "Ventilation", "3", "3", 3},
        {"VENTILATION", "2", "Question 3", "VENTILATION", "2", "3", 2}, // the chapter in any case
        {"All", "4", "Question 4", "All", "4", "4", 4},                 // the whole bank by Call
        {"all", "2", "Question 2", "All", "2", "4", 2},
        {"Ventilation", "03", "Question 2", "Ventilation", "1", "3", 1}, // compared as text: not found
        {"Ventilation", "9", "Question 2", "Ventilation", "1", "3", 1},  // deleted since: the first
        {"Gone", "1", "", "Gone", "1", "0", 0},                          // a chapter gone: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chapter) + " " + c.total);
        recordSession(c.chapter, c.total);
        const size_t shown = seam->messages().size();
        frmMain& w = resumeFromContents();

        ASSERT_EQ(seam->messages().size(), shown + 1);
        EXPECT_EQ(seam->messages().back().text,
                  "Are you sure you would like to resume the last saved test? ");
        EXPECT_EQ(seam->messages().back().buttons, 36);
        EXPECT_EQ(w.txtQuestion->Text(), c.question);
        EXPECT_EQ(w.txtK->Text(), c.key);
        EXPECT_EQ(w.txtSet->Text(), c.position);
        EXPECT_EQ(w.txtKey->Text(), c.position) << "the Mark cursor stands on the position";
        EXPECT_EQ(w.txtCount->Text(), c.count);
        EXPECT_EQ(w.ProgressBar1->Value(), c.progress);
        EXPECT_EQ(w.txtCorrect->Text(), "12");
        EXPECT_EQ(w.txtIncorrect->Text(), "3");
        EXPECT_EQ(w.txtScore->Text(), "80");
        EXPECT_EQ(w.txtCount1->Text(), "15");
        EXPECT_TRUE(fw::Instance<frmContents>().Visible());
        w.Close();
        support::runEventLoop();
    }
}

// Counters another tool stored far beyond any session go on counting from the end of the integer
// range, never turning negative.
TEST_F(frmMainResume, CountersStoredBeyondTheIntegerRangeGoOnCounting) {
    fx().exec("UPDATE Settings1 SET Correct = '1e20', Incorrect = '2147483647', Count = '9999999999'");
    recordSession("Pumps", "1");
    frmMain& w = resumeFromContents();
    ASSERT_EQ(w.txtCorrect->Text(), "1e20");
    support::click(w.optA);
    support::click(w.cmdAnswer2);
    EXPECT_EQ(w.txtSA->Text(), "Correct");
    EXPECT_EQ(w.txtCorrect->Text(), "2147483648");
    EXPECT_EQ(w.txtIncorrect->Text(), "2147483647");
    EXPECT_EQ(w.txtCount1->Text(), "2147483648");
    EXPECT_EQ(w.txtScore->Text(), "50");
}

// Navigation and the session mark go on from the question found: the third position, answered
// in this run before the resume, shows its mark once Next reaches it.
TEST_F(frmMainResume, NavigationAndTheSessionMarkFollowOnFromTheQuestionFound) {
    recordSession("Ventilation", "2");
    frmContents& contents = fw::Instance<frmContents>();
    contents.txtK->SetText("Ventilation");
    frmMain& w = fw::Instance<frmMain>();
    support::click(w.cmdLast);
    support::click(w.optB);
    ASSERT_EQ(fx().column("SELECT IFNULL(XX, '') FROM Mark WHERE ID <= 3 ORDER BY ID"),
              QStringList({"", "", "X"}));
    support::click(contents.cmdReLoad);
    ASSERT_EQ(fw::Existing<frmMain>(), &w);
    EXPECT_EQ(w.txtQuestion->Text(), "Question 3");
    EXPECT_EQ(w.lblX->Text(), "");
    support::click(w.cmdNext);
    EXPECT_EQ(w.txtQuestion->Text(), "Question 4");
    EXPECT_EQ(w.txtSet->Text(), "3");
    EXPECT_EQ(w.txtKey->Text(), "3");
    EXPECT_EQ(w.lblX->Text(), "X");
    support::click(w.cmdPrevious);
    EXPECT_EQ(w.txtQuestion->Text(), "Question 3");
    EXPECT_EQ(w.txtKey->Text(), "2");
}

// The picture, video and teaching-text buttons are those of the question found, not of the first
// question of the set the window opened on.
TEST_F(frmMainResume, TheAidsAreThoseOfTheQuestionFound) {
    recordSession("Ventilation", "3");
    frmContents& contents = fw::Instance<frmContents>();
    contents.txtK->SetText("Pumps");
    frmMain& w = fw::Instance<frmMain>();
    ASSERT_TRUE(w.cmdVideo->Visible());
    ASSERT_FALSE(w.cmdPicture->Visible());
    w.cmdResume2->Push();
    EXPECT_TRUE(w.cmdPicture->Visible());
    EXPECT_FALSE(w.cmdVideo->Visible());
    EXPECT_TRUE(w.cmdTeach2->Visible());

    recordSession("Ventilation", "1");
    w.cmdResume2->Push();
    EXPECT_FALSE(w.cmdPicture->Visible());
    EXPECT_FALSE(w.cmdVideo->Visible());
    EXPECT_FALSE(w.cmdTeach2->Visible());
}

TEST_F(frmMainResume, NoReturnsToTheContentsWindowAndResumeCanBeChosenAgain) {
    recordSession("Ventilation", "3");
    const QStringList before =
        fx().column("SELECT Correct || Incorrect || Score || Count || Total || Chapter FROM Settings1");
    seam->answerMsgBox(fw::MsgNo);
    frmContents& contents = fw::Instance<frmContents>();
    contents.txtK->SetText("Pumps");
    support::click(contents.cmdReLoad);
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    EXPECT_TRUE(contents.Visible());
    EXPECT_EQ(fx().column("SELECT Correct || Incorrect || Score || Count || Total || Chapter FROM Settings1"),
              before);
    support::runEventLoop();

    frmMain& w = resumeFromContents();
    EXPECT_EQ(w.txtQuestion->Text(), "Question 4");
}

// Resume Test chosen on an empty chapter: the resumed session replaces the empty set, so the
// opening's question about adding questions to it is not asked, and the new question that the
// opening began is given up: the resumed question is studied, not half-made.
TEST_F(frmMainResume, AResumeOverAnEmptyChapterAsksNothingAboutIt) {
    fx().addChapter("Empty");
    recordSession("Ventilation", "2");
    frmContents& contents = fw::Instance<frmContents>();
    contents.txtK->SetText("Empty");
    support::click(contents.cmdReLoad);
    support::runEventLoop();
    ASSERT_EQ(seam->messageTexts(),
              QStringList{"Are you sure you would like to resume the last saved test? "});
    frmMain* w = fw::Existing<frmMain>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtQuestion->Text(), "Question 3");
    EXPECT_EQ(w->lblState->Text(), "Locked");
    EXPECT_FALSE(w->AddMode);
    EXPECT_TRUE(w->txtQuestion->ReadOnly());
    EXPECT_FALSE(w->cmdSave->Enabled());
    EXPECT_EQ(w->txtQNUM->Text(), "2");
}

// A session ended by Exit resumes where it ended, and its question counts again when answered,
// since the exit cleared the session marks.
TEST_F(frmMainResume, ASessionEndedByExitResumesWhereItEnded) {
    frmContents& contents = fw::Instance<frmContents>();
    contents.txtK->SetText("Ventilation");
    frmMain& first = fw::Instance<frmMain>();
    support::click(first.cmdNext);
    support::click(first.cmdNext);
    first.txtCorrect->SetText("2");
    first.txtScore->SetText("100");
    first.txtCount1->SetText("2");
    fx().exec("UPDATE Mark SET XX = 'X' WHERE ID = 3");
    support::click(first.cmdExit);
    support::runEventLoop();

    frmMain& w = resumeFromContents();
    EXPECT_EQ(w.txtQuestion->Text(), "Question 4");
    EXPECT_EQ(w.txtCorrect->Text(), "2");
    EXPECT_EQ(w.txtScore->Text(), "100");
    EXPECT_EQ(w.lblX->Text(), "");
}

} // namespace
