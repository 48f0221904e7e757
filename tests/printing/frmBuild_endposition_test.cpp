// Where the study window stands after the keys, the sheets, the questions with images and the flash
// cards: on its first question with the position and the Mark cursor on it after a print, as it
// was after a cancelled print dialog; and what an empty set prints.
#include "printing/PrintingTest.h"

namespace {

class frmBuildEndPosition : public PrintingTest {
protected:
    static inline const char* const buttons[] = {"cmdAnswers",       "cmdAnswerSheet", "cmdCorrection",
                                                 "cmdPrintPictures", "cmdFlash1",      "cmdFlash2"};
};

TEST_F(frmBuildEndPosition, AfterEachPrintOutTheStudyWindowShowsItsFirstQuestionAtPositionOne) {
    addQuestions("Hose", 6);
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    for (const char* button : buttons) {
        SCOPED_TRACE(button);
        frmMain& study = openStudy("Hose");
        support::click(study.cmdNext);
        support::click(study.cmdNext);
        ASSERT_EQ(study.txtQuestion->Text(), "Q3");
        frmBuild& w = openCentre(study);
        seam->cancelNextPrint();
        support::click(w.Find<fw::PushButton>(button));
        EXPECT_EQ(study.txtQuestion->Text(), "Q3");
        EXPECT_EQ(study.txtSet->Text(), "3");
        EXPECT_EQ(study.questionSet.position(), 3);
        EXPECT_EQ(study.questionSet.mark().Field("ID").StringValue(), "3");
        const size_t jobs = seam->printJobs().size();
        support::click(w.Find<fw::PushButton>(button));
        EXPECT_EQ(seam->printJobs().size(), jobs + 1);
        EXPECT_EQ(study.txtQuestion->Text(), "Q1");
        EXPECT_EQ(study.txtSet->Text(), "1");
        EXPECT_EQ(study.questionSet.position(), 1);
        EXPECT_EQ(study.questionSet.mark().Field("ID").StringValue(), "1");
        EXPECT_TRUE(w.Visible());
        fw::CloseAllWindows();
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// The keys print their page frame for an empty set (tested with them); the question print-outs
// tell the user instead of opening the print dialog for a blank sheet.
TEST_F(frmBuildEndPosition, AnEmptySetOfQuestionsOrCardsOpensNoPrintDialog) {
    fx().addChapter("Empty");
    frmBuild& w = openCentre(openStudy("Empty"));
    for (const char* button : {"cmdPrintPictures", "cmdFlash1", "cmdFlash2"})
        support::click(w.Find<fw::PushButton>(button));
    EXPECT_EQ(seam->printDialogsShown(), 0);
    EXPECT_EQ(seam->messageTexts(), QStringList(3, "There are no questions to print."));
}

} // namespace
