// The question set's commands on the study window's bars, and the hidden buttons the contents
// window pushes to start a drill.
#include "app/NotAvailable.h"
#include "study/frmMain.h"

// Not built yet: shows the terminology library window.
void frmMain::cmdTerms_Action() {
    notAvailableYet();
}

// Not built yet: shows the printing centre window.
void frmMain::cmdBuild_Action() {
    notAvailableYet();
}

// Not built yet: shows or hides the notes panel with the memory panel, and cmdCopy while unlocked.
void frmMain::cmdNotes_Action() {
    notAvailableYet();
}

// Not built yet: refuses for the whole bank, else shows the review window.
void frmMain::cmdReview1_Action() {
    notAvailableYet();
}

// Not built yet: shows the search box txtInput, disables Search and keeps the position in lblB.
void frmMain::cmdSearch_Action() {
    notAvailableYet();
}

// Not built yet: makes the chapter chosen in the pop-up the current set, from its first question.
void frmMain::cmb1_Change() {}

// Not built yet: replaces the set by the unanswered questions, or returns to the contents window if none.
void frmMain::cmdUnanswered_Action() {}

// Not built yet: replaces the set by the Elephant Memory's questions.
void frmMain::cmdElephant_Action() {}

// Not built yet: replaces the set by the Question Memory's questions.
void frmMain::cmdResume3_Action() {}

// Not built yet: moves on to the question the contents window chose from its list.
void frmMain::cmdFindFast_Action() {}

// Not built yet: Return in the search box runs the search.
bool frmMain::txtInput_KeyDown(const QString&) {
    return false;
}

// Not built yet: hides the search box and enables Search again.
void frmMain::txtInput_LostFocus() {}
