// The contents window's hidden buttons, which nothing shows or pushes. Named stubs until the
// dormant commands are built.
#include "contents/frmContents.h"

// Resets the Question Memory of the chapter key, then recomputes the statistics.
void frmContents::cmdReset_Action() {}
// Opens the review-notes editor.
void frmContents::cmdReview_Action() {}
// Loads the questions tagged new.
void frmContents::cmdFindNew_Action() {}
// Loads the questions tagged updated.
void frmContents::cmdChange_Action() {}
// Loads the scenario questions.
void frmContents::cmdScene_Action() {}
// Opens the skill-sheet viewer.
void frmContents::cmdSkill_Action() {}
// Opens the practice-exam launcher.
void frmContents::cmdNR_Action() {}
