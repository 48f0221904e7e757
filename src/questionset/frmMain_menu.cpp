// The Questions menu's commands on the question set: level filters, drills, memory clears,
// random tests, order and the question markers.
#include "study/frmMain.h"

// The chapter's (or the bank's) level-1 questions (comes with the level filters).
bool frmMain::QuestionsDisplayLevel1QuestionsOnly_Action() {
    return false;
}

// The chapter's (or the bank's) level-2 questions (comes with the level filters).
bool frmMain::QuestionsDisplayLevel2QuestionsOnly_Action() {
    return false;
}

// The whole chapter (or bank) again (comes with the level filters).
bool frmMain::QuestionsResetToDisplayBothLevels_Action() {
    return false;
}

// Drills the chapter's Question Memory (comes with the drills).
bool frmMain::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action() {
    return false;
}

// Drills the bank's Question Memory (comes with the drills).
bool frmMain::QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action() {
    return false;
}

// Asks, then clears the chapter's Question Memory (comes with the memory clears).
bool frmMain::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action() {
    return false;
}

// Asks, then clears the bank's Question Memory (comes with the memory clears).
bool frmMain::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action() {
    return false;
}

// Drills the chapter's Elephant Memory (comes with the drills).
bool frmMain::QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action() {
    return false;
}

// Drills the bank's Elephant Memory (comes with the drills).
bool frmMain::QuestionsAllElephant_Action() {
    return false;
}

// Asks, then clears the chapter's Elephant Memory (comes with the memory clears).
bool frmMain::ClearElephantChapter_Action() {
    return false;
}

// Asks, then clears the bank's Elephant Memory (comes with the memory clears).
bool frmMain::ClearAllElephantMemory_Action() {
    return false;
}

// Asks for a number of questions for a random test of the chapter (comes with the random tests).
bool frmMain::RandomFromCurrent_Action() {
    return false;
}

// Shows the chooser of chapters for a random test (comes with the random tests).
bool frmMain::RandomMultiple_Action() {
    return false;
}

// Asks for a number of questions for a random test of the bank (comes with the random tests).
bool frmMain::RandomAll_Action() {
    return false;
}

// The chapter (or bank) in stored order (comes with the question order).
bool frmMain::QuestionsOrderQuestions_Action() {
    return false;
}

// The chapter (or bank) in random order (comes with the question order).
bool frmMain::QuestionsRamdomizeQuestions_Action() {
    return false;
}

// Marks every question of the bank unanswered (comes with the memory clears).
bool frmMain::ClearMarkers_Action() {
    return false;
}
