// The saved-sessions panel's handlers: choosing a session in the list, and loading and deleting
// sessions.
#include "app/NotAvailable.h"
#include "study/frmMain.h"

// Not built yet: the standard arrow cursor over the panel.
void frmMain::CanRecall_MouseEnter() {}

// Not built yet: asks, then deletes the selected session's rows and its row of the list.
void frmMain::cmdDelete2_Action() {
    notAvailableYet();
}

// Not built yet: hides the panel, shows the card again and enables "CL" and "R".
void frmMain::cmdCancel2_Action() {
    notAvailableYet();
}

// Not built yet: asks, then deletes every saved session and empties the list and both fields.
void frmMain::cmdDeleteAll_Action() {
    notAvailableYet();
}

// Not built yet: asks, then resumes the selected session on the question current when it was saved.
void frmMain::cmdLoad_Action() {
    notAvailableYet();
}

// Load and Delete are offered only for a row that names a chapter; no row selected names none.
void frmMain::List2_Change() {
    const int row = List2->ListIndex();
    txtID->SetText(List2->Cell(row, 0));
    txtChapter2->SetText(List2->Cell(row, 3));
    const bool chosen = !txtChapter2->Text().isEmpty();
    cmdLoad->SetEnabled(chosen);
    cmdDelete2->SetEnabled(chosen);
}

// Not built yet: the pointing-finger cursor over the list.
void frmMain::List2_MouseEnter() {}

// Not built yet: shows the card canvas and pushes Load.
void frmMain::List2_DoubleClick() {}
