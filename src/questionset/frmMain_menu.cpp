// The Questions menu's commands on the question set: level filters, drills, memory clears,
// random tests, order and the question markers.
#include "app/NotAvailable.h"
#include "study/frmMain.h"

// Not built yet: shows the chapter's (or the bank's) level-1 questions.
bool frmMain::QuestionsDisplayLevel1QuestionsOnly_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: shows the chapter's (or the bank's) level-2 questions.
bool frmMain::QuestionsDisplayLevel2QuestionsOnly_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: shows the whole chapter (or bank) again.
bool frmMain::QuestionsResetToDisplayBothLevels_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: drills the chapter's Question Memory.
bool frmMain::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: drills the bank's Question Memory.
bool frmMain::QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: asks, then clears the chapter's Question Memory.
bool frmMain::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: asks, then clears the bank's Question Memory.
bool frmMain::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: drills the chapter's Elephant Memory.
bool frmMain::QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: drills the bank's Elephant Memory.
bool frmMain::QuestionsAllElephant_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: asks, then clears the chapter's Elephant Memory.
bool frmMain::ClearElephantChapter_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: asks, then clears the bank's Elephant Memory.
bool frmMain::ClearAllElephantMemory_Action() {
    notAvailableYet();
    return false;
}

bool frmMain::RandomFromCurrent_Action() {
    askRandomTestCount("1");
    return false;
}

// Not built yet: shows the chooser of chapters for a random test.
bool frmMain::RandomMultiple_Action() {
    notAvailableYet();
    return false;
}

bool frmMain::RandomAll_Action() {
    askRandomTestCount("2");
    return false;
}

// Not built yet: puts the chapter (or bank) in stored order.
bool frmMain::QuestionsOrderQuestions_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: puts the chapter (or bank) in random order.
bool frmMain::QuestionsRamdomizeQuestions_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: marks every question of the bank unanswered.
bool frmMain::ClearMarkers_Action() {
    notAvailableYet();
    return false;
}
