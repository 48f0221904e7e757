// Handlers of the study window's hidden buttons that nothing shows or pushes.
#include "study/frmMain.h"

// Prints the chapter's questions with their choices (comes with the dormant commands).
void frmMain::cmdPrint2_Action() {}

// Prints the set's questions with their choices and notes (comes with the dormant commands).
void frmMain::PushButton2_Action() {}

// Resumes the last test as Resume2 does (comes with the dormant commands).
void frmMain::cmdResume_Action() {}

// Prints the chapter's questions as styled text (comes with the dormant commands).
void frmMain::cmdPrint_Action() {}

// Asks for a number and selects random questions of the chapter (comes with the dormant commands).
void frmMain::cmdInput_Action() {}

// Refuses for the whole bank, else shows the review window (comes with the dormant commands).
void frmMain::cmdReview_Action() {}

// Not built yet: writes the displayed question into its row and finds it again.
void frmMain::cmdUpdate_Action() {}

// Not built yet: asks, then resumes an older saved position from the Recall table.
void frmMain::cmdOldLoad_Action() {}
