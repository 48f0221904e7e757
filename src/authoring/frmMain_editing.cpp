// The edit lock and the authoring commands reached from the study window's bars and menus.
#include "app/NotAvailable.h"
#include "study/frmMain.h"

// Not built yet: a click on the edit state unlocks or locks editing as the Questions menu does.
bool frmMain::lblState_MouseDown(int, int) {
    notAvailableYet();
    return false;
}

// Not built yet: shows or hides the panel that copies the question into another chapter.
void frmMain::cmdTransfer_Action() {
    notAvailableYet();
}

// Not built yet: copies the notes into the teaching text and stores the question.
void frmMain::cmdCopy_Action() {
    notAvailableYet();
}

// Not built yet: makes the question fields writable and shows the editing buttons.
bool frmMain::QuestionsUnlockQuestions_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: makes the question fields read-only and hides the editing buttons.
bool frmMain::QuestionsLockQuestions_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: numbers the set's questions 1 to n in QNUM.
bool frmMain::RenumberQuestions_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: numbers the set's questions 1 to n in Call.
bool frmMain::RenumberDatabase_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: spell-checks the question, its choices and the notes.
bool frmMain::SpellCheck_Action() {
    notAvailableYet();
    return false;
}
