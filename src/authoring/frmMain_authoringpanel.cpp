// The authoring panel's handlers: choosing the target chapter, copying the question on the card
// into it, and the panel's Cancel and Update Database.
#include "app/NotAvailable.h"
#include "study/frmMain.h"

// Not built yet: makes the clicked chapter the target with its count, shows "Ready", enables Add.
void frmMain::List1_Change() {}

// Not built yet: inserts a copy of the question on the card into the target chapter.
void frmMain::cmdAdd_Action() {
    notAvailableYet();
}

// Not built yet: hides the authoring panel.
void frmMain::cmdCancel_Action() {
    notAvailableYet();
}

// A refused or failed update stays on the question it was about.
void frmMain::cmdUpdateDatabase_Action() {
    if (updateDisplayedQuestion()) cmdLast->Push();
}

// Not built yet: puts "Ready" on green back into the status field after a copy.
void frmMain::Timer2_Action() {}
