// The edit lock and the authoring commands reached from the study window's bars and menus.
#include "study/frmMain.h"

// A click on the edit state unlocks or locks editing as the Questions menu does (comes with the
// edit lock).
bool frmMain::lblState_MouseDown(int, int) {
    return false;
}

// Shows or hides the panel that copies the question into another chapter (comes with the
// authoring panel).
void frmMain::cmdTransfer_Action() {}

// Copies the notes into the teaching text and stores the question (comes with the notes panel).
void frmMain::cmdCopy_Action() {}

// Makes the question fields writable and shows the editing buttons (comes with the edit lock).
bool frmMain::QuestionsUnlockQuestions_Action() {
    return false;
}

// Makes the question fields read-only and hides the editing buttons (comes with the edit lock).
bool frmMain::QuestionsLockQuestions_Action() {
    return false;
}

// Numbers the set's questions 1 to n in QNUM (comes with renumbering).
bool frmMain::RenumberQuestions_Action() {
    return false;
}

// Numbers the set's questions 1 to n in Call (comes with renumbering).
bool frmMain::RenumberDatabase_Action() {
    return false;
}

// Spell-checks the question, its choices and the notes (comes with spell-checking).
bool frmMain::SpellCheck_Action() {
    return false;
}
