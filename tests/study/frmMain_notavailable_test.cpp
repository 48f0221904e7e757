// The study window's commands that are not built yet: each visible button, clickable label and
// menu item among them says so in one message, so that none silently does nothing, and the
// window stays as it was.
#include "platform/Menu.h"
#include "study/PlainQuestionTest.h"
#include "study/frmMain.h"
#include "support/UserInput.h"

namespace {

using frmMainNotAvailable = PlainQuestionTest;

const QString kNotAvailable = "This command is not available yet.";

TEST_F(frmMainNotAvailable, EachUnbuiltControlSaysSo) {
    frmMain& w = fw::Instance<frmMain>();
    QStringList shown;
    for (const char* name : {"cmdTerms", "cmdBuild", "cmdNotes", "cmdRecall", "cmdSearch", "cmdClone",
                             "cmdReview1", "lblFont", "lblState"}) {
        SCOPED_TRACE(name);
        fw::Control* control = w.Control(name);
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->Visible() && control->Enabled());
        support::click(control->widget());
        shown << kNotAvailable; // one message more, each time
        EXPECT_EQ(seam->messageTexts(), shown);
        EXPECT_TRUE(w.Visible());
    }
}

TEST_F(frmMainNotAvailable, EachUnbuiltMenuItemSaysSo) {
    frmMain& w = fw::Instance<frmMain>();
    // Shown as the whole bank and the unlocked state would show them.
    for (const char* hidden : {"RenumberDatabase", "QuestionsLockQuestions"}) {
        w.Item(hidden)->SetVisible(true);
        w.Item(hidden)->SetEnabled(true);
    }
    QStringList shown;
    for (const char* name : {"SpellCheck",
                             "RenumberDatabase",
                             "RenumberQuestions",
                             "mnuUserAnswerButton",
                             "mnuBipassAnswerButton",
                             "OptionsTurboAnswer",
                             "OptionsDontTell",
                             "OptionShowCorrect",
                             "OptionsReviewMode",
                             "ChangeType",
                             "QuestionsLockQuestions",
                             "QuestionsUnlockQuestions",
                             "QuestionsDisplayLevel1QuestionsOnly",
                             "QuestionsDisplayLevel2QuestionsOnly",
                             "QuestionsResetToDisplayBothLevels",
                             "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
                             "QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase",
                             "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter",
                             "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase",
                             "QuestionsDrillQuestionsSavedInElephantModeCurrentChapter",
                             "QuestionsAllElephant",
                             "ClearElephantChapter",
                             "ClearAllElephantMemory",
                             "RandomFromCurrent",
                             "RandomMultiple",
                             "RandomAll",
                             "QuestionsOrderQuestions",
                             "QuestionsRamdomizeQuestions",
                             "ClearMarkers",
                             "HelpMarrowvaleWebsite",
                             "HelpDownloadMarrowvaleUserGuide",
                             "Help_Videos",
                             "HelpAboutQuorrel102"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(w.ChooseMenuItem(name));
        shown << kNotAvailable; // one message more, each time
        EXPECT_EQ(seam->messageTexts(), shown);
        EXPECT_TRUE(w.Visible());
    }
    EXPECT_EQ(seam->quitCalls(), 0);
}

} // namespace
