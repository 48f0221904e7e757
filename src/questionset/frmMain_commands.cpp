// The question set's commands on the study window's bars, and the hidden buttons the contents
// window pushes to start a drill.
#include "study/frmMain.h"

// Shows the terminology library window (comes with the terminology window).
void frmMain::cmdTerms_Action() {}

// Shows the printing centre window (comes with the printing centre).
void frmMain::cmdBuild_Action() {}

// Shows or hides the notes panel with the memory panel, and cmdCopy while unlocked (comes with
// the notes panel).
void frmMain::cmdNotes_Action() {}

// Refuses for the whole bank, else shows the review window (comes with review mode).
void frmMain::cmdReview1_Action() {}

// Shows the search box txtInput, disables Search and keeps the position in lblB (comes with the
// search).
void frmMain::cmdSearch_Action() {}

// Makes the chapter chosen in the pop-up the current set, from its first question (comes with the
// chapter change).
void frmMain::cmb1_Change() {}

// Replaces the set by the unanswered questions, or returns to the contents window when there are
// none (comes with the drills).
void frmMain::cmdUnanswered_Action() {}

// Replaces the set by the Elephant Memory's questions (comes with the drills).
void frmMain::cmdElephant_Action() {}

// Replaces the set by the Question Memory's questions (comes with the drills).
void frmMain::cmdResume3_Action() {}

// Moves on to the question the contents window chose from its list (comes with the search).
void frmMain::cmdFindFast_Action() {}

// Return in the search box runs the search (comes with the search).
bool frmMain::txtInput_KeyDown(const QString&) {
    return false;
}

// Hides the search box and enables Search again (comes with the search).
void frmMain::txtInput_LostFocus() {}
