// The find the contents window starts from its list of missed questions: the study window walks
// forward from the question shown to the chosen one and makes it the position; a question not
// found from there on leaves the question shown where it was.
#include "contents/frmContents.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

namespace {

class frmMainFind : public support::BankWindowTest {
protected:
    // Five questions of the chapter among others, so that a set's row is no table row.
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().addChapter("Hose");
        fx().addQuestion({{"Chapter", "Other"}, {"Question", "Other 1"}});
        for (int i = 1; i <= 5; ++i) {
            fx().addQuestion({{"Chapter", "Hose"}, {"Question", QString("Hose question %1").arg(i)}});
            if (i == 3) fx().addQuestion({{"Chapter", "Other"}, {"Question", "Other 2"}});
        }
    }
    // The user double-clicks the question in the contents window's list of missed questions.
    static void findFromContents(const QString& question) {
        frmContents& contents = fw::Instance<frmContents>();
        contents.List2->DeleteAllRows();
        contents.List2->AddRow(question);
        contents.List2->SetListIndex(0);
        support::doubleClick(contents.List2->viewport(),
                             contents.List2->visualItemRect(contents.List2->topLevelItem(0)).center());
    }
};

TEST_F(frmMainFind, FindsForwardAndKeepsPositionAndMarkCursorOnTheQuestionShown) {
    fw::Instance<frmContents>().txtK->SetText("Hose");
    frmMain& w = fw::Instance<frmMain>();
    // Position 4 answered in this run (a pick, then Answer), then back to the first.
    support::click(w.cmdLast);
    support::click(w.cmdPrevious);
    support::click(w.optA);
    support::click(w.cmdAnswer2);
    support::click(w.cmdFirst);
    ASSERT_EQ(fx().value("SELECT XX FROM Mark WHERE ID = 4"), "X");
    const struct {
        const char* sought;
        const char* question; // shown afterwards
        const char* position;
        const char* mark;
    } finds[] = {
        {"HOSE QUESTION 4", "Hose question 4", "4", "X"}, // letter case ignored
        {"Hose question 4", "Hose question 4", "4", "X"}, // the question shown is found at once
        {"Hose question 2", "Hose question 4", "4", "X"}, // behind: not found, nothing moves
        {"Other 2", "Hose question 4", "4", "X"},         // not in the set
        {"Hose question 5", "Hose question 5", "5", ""},
    };
    for (const auto& f : finds) {
        SCOPED_TRACE(f.sought);
        findFromContents(f.sought);
        EXPECT_EQ(w.txtQuestion->Text(), f.question);
        EXPECT_EQ(w.txtSet->Text(), f.position);
        EXPECT_EQ(w.txtKey->Text(), f.position);
        EXPECT_EQ(w.lblX->Text(), f.mark);
        EXPECT_EQ(w.ProgressBar1->Value(), QString(f.position).toInt());
    }
    // Navigation goes on from the question found.
    support::click(w.cmdPrevious);
    EXPECT_EQ(w.txtQuestion->Text(), "Hose question 4");
    EXPECT_EQ(w.txtKey->Text(), "4");
    support::click(w.cmdNext);
    support::click(w.cmdNext);
    EXPECT_EQ(seam->messageTexts(), QStringList{"This is the last question."});
    EXPECT_EQ(w.txtQuestion->Text(), "Hose question 5");
}

// A find from a closed study window opens it on the contents window's chapter first.
TEST_F(frmMainFind, OpensTheStudyWindowOnTheChapterAndFindsInIt) {
    fw::Instance<frmContents>().txtK->SetText("Hose");
    ASSERT_EQ(fw::Existing<frmMain>(), nullptr);
    findFromContents("hose question 3");
    frmMain* w = fw::Existing<frmMain>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtQuestion->Text(), "Hose question 3");
    EXPECT_EQ(w->txtSet->Text(), "3");
    EXPECT_EQ(w->txtKey->Text(), "3");
    EXPECT_EQ(w->txtCount->Text(), "5");
}

// P, V and T follow the question found, not the one shown before the find.
TEST_F(frmMainFind, TheAidsAreThoseOfTheQuestionFound) {
    fx().exec("UPDATE Questions SET Picture = 'hose.png', Video = 'hose.mp4', Teach = 'Couplings.' "
              "WHERE Question = 'Hose question 1'");
    fw::Instance<frmContents>().txtK->SetText("Hose");
    frmMain& w = fw::Instance<frmMain>();
    ASSERT_TRUE(w.cmdPicture->Visible());
    findFromContents("Hose question 2");
    ASSERT_EQ(w.txtQuestion->Text(), "Hose question 2");
    EXPECT_FALSE(w.cmdPicture->Visible());
    EXPECT_FALSE(w.cmdVideo->Visible());
    EXPECT_FALSE(w.cmdTeach2->Visible());
}

} // namespace
