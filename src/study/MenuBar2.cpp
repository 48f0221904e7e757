// The study window's menus, item by item in their order on screen. "Select &All" and "Create
// Random Test - Entire Test Bank" both carry Cmd+A: the bar settles the clash, Select All keeps
// Ctrl+A and the random test answers Ctrl+Shift+A.
#include "study/MenuBar2.h"

// The builders run in the order the menus stand on the bar, left to right, so reordering these
// calls reorders the bar; each builder appends its top menu to the bar and then fills it below.
MenuBar2::MenuBar2() {
    fileMenu();
    editMenu();
    optionsMenu();
    questionsMenu();
    helpMenu();
}

// File holds Exit alone, with no shortcut.
void MenuBar2::fileMenu() {
    fw::MenuItem* menu = Append("FileMenu", "&File");
    menu->Append("FileExit", "Exit");
}

void MenuBar2::editMenu() {
    fw::MenuItem* menu = Append("EditMenu", "&Edit");
    // Each item takes a name, its caption with & before the access-key letter, and optionally a
    // shortcut. A caption of "-" is a separator line, and every separator here has a name of its
    // own; none repeats.
    menu->Append("EditUndo", "&Undo", "Cmd+Z");
    menu->Append("UntitledMenu1", "-");
    menu->Append("EditCut", "Cu&t", "Cmd+X");
    menu->Append("EditCopy", "&Copy", "Cmd+C");
    menu->Append("EditPaste", "&Paste", "Cmd+V");
    menu->Append("EditClear", "&Delete");
    menu->Append("UntitledMenu0", "-");
    // Apart from this Cmd+A and the random test's, no two items on the bar share a shortcut: Z, X,
    // C, V, A and K here, then L, U, I, E, R, M and A under Questions.
    menu->Append("EditSelectAll", "Select &All", "Cmd+A");
    menu->Append("UntitledSeparator10", "-");
    menu->Append("SpellCheck", "Spell Check", "Cmd+K");
    menu->Append("UntitledSeparator11", "-");
    // The two renumber items carry no shortcut, so only the menu reaches them.
    menu->Append("RenumberDatabase", "Renumber Database");
    menu->Append("RenumberQuestions", "Renumber Question Numbers");
}

void MenuBar2::optionsMenu() {
    fw::MenuItem* menu = Append("mnuOptions", "Options");
    // None of the Options items has a shortcut; the answer modes come first, then the review, the
    // type face and the stopwatch, each group split off by a separator.
    menu->Append("mnuUserAnswerButton", "Use Answer Button");
    menu->Append("mnuBipassAnswerButton", "Bypass Answer Button");
    menu->Append("OptionsTurboAnswer", "Turbo-Answer");
    menu->Append("OptionsDontTell", "Don't Tell Me How I'm Doing");
    // The caption ends in "s"; the answer mode it sets does not.
    menu->Append("OptionShowCorrect", "Show Only Correct Answers");
    menu->Append("bar3", "-");
    menu->Append("OptionsReviewMode", "Review Chapter");
    menu->Append("UntitledSeparator3", "-");
    menu->Append("ChangeType", "Change Type Face");
    menu->Append("UntitledSeparator12", "-");
    menu->Append("OptionsStartStopwatch", "Start Stopwatch");
    menu->Append("OptionsStopStopwatch", "Stop Stopwatch");
    menu->Append("OptionsResetStopwatch", "Reset Stopwatch");
}

void MenuBar2::questionsMenu() {
    fw::MenuItem* menu = Append("mnuQuestions", "Questions");
    // Lock and Unlock sit on L and U, so each can be pressed without opening the menu.
    menu->Append("QuestionsLockQuestions", "Lock Questions", "Cmd+L");
    menu->Append("QuestionsUnlockQuestions", "Unlock Questions", "Cmd+U");
    menu->Append("UntitledSeparator", "-");
    menu->Append("QuestionsDisplayLevel1QuestionsOnly", "Display Level 1 Questions Only");
    menu->Append("QuestionsDisplayLevel2QuestionsOnly", "Display Level 2 Questions Only");
    menu->Append("QuestionsResetToDisplayBothLevels", "Reset To Display Both Levels");
    menu->Append("UntitledSeparator0", "-");
    // Of the paired chapter and whole-bank items that follow, only this chapter item and the
    // whole-bank Elephant drill carry a shortcut.
    menu->Append("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
                 "Display Incorrectly Answered Questions - This Chapter", "Cmd+I");
    menu->Append("QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase",
                 "Display All Incorrectly Answered Questions");
    menu->Append("UntitledSeparator1", "-");
    menu->Append("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter",
                 "Clear Memory Of All Incorrectly Answered Questions - This Chapter");
    // Two blanks before "Answered": the caption as the program has always shown it.
    menu->Append("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase",
                 "Clear Memory Of All Incorrectly  Answered Questions");
    menu->Append("UntitledSeparator2", "-");
    menu->Append("QuestionsDrillQuestionsSavedInElephantModeCurrentChapter",
                 "Drill Questions Saved In Elephant Mode - Current Chapter");
    menu->Append("QuestionsAllElephant", "Drill All Questions Saved In Elephant Mode", "Cmd+E");
    menu->Append("UntitledSeparator4", "-");
    menu->Append("ClearElephantChapter", "Clear Elephant Memory - This Chapter");
    menu->Append("ClearAllElephantMemory", "Clear All Elephant Memory");
    menu->Append("UntitledSeparator5", "-");
    // The three random tests take R, M and A; the whole-bank test is the one that gives way to
    // Select All, so it alone needs Shift.
    menu->Append("RandomFromCurrent", "Create Random Test - Current Chapter", "Cmd+R");
    menu->Append("RandomMultiple", "Create Random Test - Multiple Chapters", "Cmd+M");
    menu->Append("RandomAll", "Create Random Test - Entire Test Bank", "Cmd+A");
    menu->Append("UntitledSeparator6", "-");
    menu->Append("QuestionsOrderQuestions", "Order Questions");
    menu->Append("QuestionsRamdomizeQuestions", "Ramdomize Questions");
    menu->Append("UntitledSeparator9", "-");
    menu->Append("ClearMarkers", "Clear Question Markers");
}

void MenuBar2::helpMenu() {
    fw::MenuItem* menu = Append("mnuHelp", "Help");
    // The Help items carry no shortcut, and the last item's caption, not its name, is what the
    // menu shows.
    menu->Append("HelpMarrowvaleWebsite", "Access Marrowvale Website");
    menu->Append("HelpDownloadMarrowvaleUserGuide", "Download Marrowvale User Guide");
    menu->Append("Help_Videos", "Access Instruction Videos");
    menu->Append("UntitledSeparator7", "-");
    menu->Append("HelpAboutQuorrel102", "About Orvask 2.0");
}
