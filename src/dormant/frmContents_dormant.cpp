// The contents window's hidden buttons, which nothing shows or pushes.
#include "contents/frmContents.h"

// Not built yet: resets the Question Memory of the chapter key, then recomputes the statistics.
void frmContents::cmdReset_Action() {}

// Not built yet: opens the review-notes editor.
void frmContents::cmdReview_Action() {}

// Not built yet: loads the questions tagged new.
void frmContents::cmdFindNew_Action() {}

// Not built yet: loads the questions tagged updated.
void frmContents::cmdChange_Action() {}

// Not built yet: loads the scenario questions.
void frmContents::cmdScene_Action() {}

// Not built yet: opens the skill-sheet viewer.
void frmContents::cmdSkill_Action() {}

// Not built yet: opens the practice-exam launcher.
void frmContents::cmdNR_Action() {}
