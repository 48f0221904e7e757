// The study window's menu bar: five menus, each with its items in order, every item with its name,
// caption and shortcut as written (Cmd before a Ctrl key is settled), separators as "-", and one
// bar object for every study window of a run.
#include "study/MenuBar2.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/DesignCheck.h"

namespace {

// The bar as a user reads it: each menu, then its items.
// clang-format off
const support::MenuRow kBar[] = {
    {"", "FileMenu", "&File", ""},
    {"FileMenu", "FileExit", "Exit", ""},
    {"", "EditMenu", "&Edit", ""},
    {"EditMenu", "EditUndo", "&Undo", "Cmd+Z"},
    {"EditMenu", "UntitledMenu1", "-", ""},
    {"EditMenu", "EditCut", "Cu&t", "Cmd+X"},
    {"EditMenu", "EditCopy", "&Copy", "Cmd+C"},
    {"EditMenu", "EditPaste", "&Paste", "Cmd+V"},
    {"EditMenu", "EditClear", "&Delete", ""},
    {"EditMenu", "UntitledMenu0", "-", ""},
    {"EditMenu", "EditSelectAll", "Select &All", "Cmd+A"},
    {"EditMenu", "UntitledSeparator10", "-", ""},
    {"EditMenu", "SpellCheck", "Spell Check", "Cmd+K"},
    {"EditMenu", "UntitledSeparator11", "-", ""},
    {"EditMenu", "RenumberDatabase", "Renumber Database", ""},
    {"EditMenu", "RenumberQuestions", "Renumber Question Numbers", ""},
    {"", "mnuOptions", "Options", ""},
    {"mnuOptions", "mnuUserAnswerButton", "Use Answer Button", ""},
    {"mnuOptions", "mnuBipassAnswerButton", "Bypass Answer Button", ""},
    {"mnuOptions", "OptionsTurboAnswer", "Turbo-Answer", ""},
    {"mnuOptions", "OptionsDontTell", "Don't Tell Me How I'm Doing", ""},
    {"mnuOptions", "OptionShowCorrect", "Show Only Correct Answers", ""},
    {"mnuOptions", "bar3", "-", ""},
    {"mnuOptions", "OptionsReviewMode", "Review Chapter", ""},
    {"mnuOptions", "UntitledSeparator3", "-", ""},
    {"mnuOptions", "ChangeType", "Change Type Face", ""},
    {"mnuOptions", "UntitledSeparator12", "-", ""},
    {"mnuOptions", "OptionsStartStopwatch", "Start Stopwatch", ""},
    {"mnuOptions", "OptionsStopStopwatch", "Stop Stopwatch", ""},
    {"mnuOptions", "OptionsResetStopwatch", "Reset Stopwatch", ""},
    {"", "mnuQuestions", "Questions", ""},
    {"mnuQuestions", "QuestionsLockQuestions", "Lock Questions", "Cmd+L"},
    {"mnuQuestions", "QuestionsUnlockQuestions", "Unlock Questions", "Cmd+U"},
    {"mnuQuestions", "UntitledSeparator", "-", ""},
    {"mnuQuestions", "QuestionsDisplayLevel1QuestionsOnly", "Display Level 1 Questions Only", ""},
    {"mnuQuestions", "QuestionsDisplayLevel2QuestionsOnly", "Display Level 2 Questions Only", ""},
    {"mnuQuestions", "QuestionsResetToDisplayBothLevels", "Reset To Display Both Levels", ""},
    {"mnuQuestions", "UntitledSeparator0", "-", ""},
    {"mnuQuestions", "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter", "Display Incorrectly Answered Questions - This Chapter", "Cmd+I"},
    {"mnuQuestions", "QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase", "Display All Incorrectly Answered Questions", ""},
    {"mnuQuestions", "UntitledSeparator1", "-", ""},
    {"mnuQuestions", "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter", "Clear Memory Of All Incorrectly Answered Questions - This Chapter", ""},
    {"mnuQuestions", "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase", "Clear Memory Of All Incorrectly  Answered Questions", ""},
    {"mnuQuestions", "UntitledSeparator2", "-", ""},
    {"mnuQuestions", "QuestionsDrillQuestionsSavedInElephantModeCurrentChapter", "Drill Questions Saved In Elephant Mode - Current Chapter", ""},
    {"mnuQuestions", "QuestionsAllElephant", "Drill All Questions Saved In Elephant Mode", "Cmd+E"},
    {"mnuQuestions", "UntitledSeparator4", "-", ""},
    {"mnuQuestions", "ClearElephantChapter", "Clear Elephant Memory - This Chapter", ""},
    {"mnuQuestions", "ClearAllElephantMemory", "Clear All Elephant Memory", ""},
    {"mnuQuestions", "UntitledSeparator5", "-", ""},
    {"mnuQuestions", "RandomFromCurrent", "Create Random Test - Current Chapter", "Cmd+R"},
    {"mnuQuestions", "RandomMultiple", "Create Random Test - Multiple Chapters", "Cmd+M"},
    {"mnuQuestions", "RandomAll", "Create Random Test - Entire Test Bank", "Cmd+A"},
    {"mnuQuestions", "UntitledSeparator6", "-", ""},
    {"mnuQuestions", "QuestionsOrderQuestions", "Order Questions", ""},
    {"mnuQuestions", "QuestionsRamdomizeQuestions", "Ramdomize Questions", ""},
    {"mnuQuestions", "UntitledSeparator9", "-", ""},
    {"mnuQuestions", "ClearMarkers", "Clear Question Markers", ""},
    {"", "mnuHelp", "Help", ""},
    {"mnuHelp", "HelpMarrowvaleWebsite", "Access Marrowvale Website", ""},
    {"mnuHelp", "HelpDownloadMarrowvaleUserGuide", "Download Marrowvale User Guide", ""},
    {"mnuHelp", "Help_Videos", "Access Instruction Videos", ""},
    {"mnuHelp", "UntitledSeparator7", "-", ""},
    {"mnuHelp", "HelpAboutQuorrel102", "About Orvask 2.0", ""},
};
// clang-format on

using MenuBar2Items = support::BankWindowTest;

// Compares the shared bar with kBar, in which a row with an empty parent is a menu and every other
// row names the menu it sits in; the shortcuts are checked as written there, so RandomAll still
// reads Cmd+A here, while the window's actions carry Ctrl+Shift+A.
TEST_F(MenuBar2Items, FiveMenusWithTheirItemsInOrder) {
    // The bar is read through a const reference, since this test only inspects it.
    const MenuBar2& bar = fw::SharedMenuBar<MenuBar2>();
    // Five is the number of rows in kBar with an empty parent: File, Edit, Options, Questions and
    // Help. Checking the count first makes a missing or extra menu fail on its own line, before
    // the row-by-row comparison.
    EXPECT_EQ(bar.Count(), 5);
    // Walks every kBar row, including separators, whose caption is "-".
    support::expectMenuBar(bar, kBar);
}

// The window must use the shared bar's own objects rather than copies, and a study window made
// after the first one closes must use the same bar.
TEST_F(MenuBar2Items, EveryStudyWindowShowsTheOneBar) {
    // fw::Instance makes the study window when none exists yet.
    frmMain& first = fw::Instance<frmMain>();
    // Compares addresses, so it passes only if the window holds the shared bar itself.
    EXPECT_EQ(first.MenuBar(), &fw::SharedMenuBar<MenuBar2>());
    // For every kBar name, separators included, the window's lookup and the shared bar's lookup
    // must return the same object. The streamed name identifies the row that differs.
    for (const support::MenuRow& expected : kBar)
        EXPECT_EQ(first.Item(expected.name), fw::SharedMenuBar<MenuBar2>().Item(QString(expected.name)))
            << expected.name;

    // After Close, fw::Existing no longer returns this window, as the exit test shows, so the next
    // fw::Instance call makes a new one.
    first.Close();
    // The returned reference is not kept; the new window is fetched again through fw::Existing
    // below.
    fw::Instance<frmMain>();
    // The new window is found through fw::Existing and must show the same shared bar.
    EXPECT_EQ(fw::Existing<frmMain>()->MenuBar(), &fw::SharedMenuBar<MenuBar2>());
    // Still five menus after a second window was made. If the bar were built again, or its menus
    // were added once per window, the count would be higher than five.
    EXPECT_EQ(fw::SharedMenuBar<MenuBar2>().Count(), 5) << "built once";
}

} // namespace
