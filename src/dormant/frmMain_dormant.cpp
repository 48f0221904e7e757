// Handlers of the study window's hidden buttons that nothing shows or pushes.
#include "study/frmMain.h"

// Not built yet: prints the chapter's questions with their choices.
void frmMain::cmdPrint2_Action() {}

// Not built yet: prints the set's questions with their choices and notes.
void frmMain::PushButton2_Action() {}

// Not built yet: resumes the last test as Resume2 does.
void frmMain::cmdResume_Action() {}

// Not built yet: prints the chapter's questions as styled text.
void frmMain::cmdPrint_Action() {}

// Not built yet: asks for a number and selects random questions of the chapter.
void frmMain::cmdInput_Action() {}

// Not built yet: refuses for the whole bank, else shows the review window.
void frmMain::cmdReview_Action() {}

// Not built yet: writes the displayed question into its row and finds it again.
void frmMain::cmdUpdate_Action() {}

// Not built yet: asks, then resumes an older saved position from the Recall table.
void frmMain::cmdOldLoad_Action() {}
