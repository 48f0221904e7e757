// Judging a choice on the question card: the four choice buttons, the letters beside them, the
// picture radios that are never shown, the two Answer buttons and the clean-up after Next.
#include "app/NotAvailable.h"
#include "platform/Picture.h"
#include "study/frmMain.h"

// Not built yet: judges choice A, writes its memories and pushes Answer unless "Use Answer Button".
void frmMain::optA_Action() {
    notAvailableYet();
}

// Not built yet: judges choice B as optA_Action judges A.
void frmMain::optB_Action() {
    notAvailableYet();
}

// Not built yet: judges choice C as optA_Action judges A.
void frmMain::optC_Action() {
    notAvailableYet();
}

// Not built yet: judges choice D as optA_Action judges A.
void frmMain::optD_Action() {
    notAvailableYet();
}

// Not built yet: marks radA on and the other picture radios off, then turns optA on.
bool frmMain::lblA_MouseDown(int, int) {
    notAvailableYet();
    return false;
}

// Not built yet: as lblA_MouseDown for B; a label takes no keys, so it is never raised.
bool frmMain::lblB1_KeyDown(const QString&) {
    return false;
}

// Not built yet: as lblA_MouseDown for C; a label takes no keys, so it is never raised.
bool frmMain::lblC_KeyDown(const QString&) {
    return false;
}

// Not built yet: as lblA_MouseDown for D; a label takes no keys, so it is never raised.
bool frmMain::lblD_KeyDown(const QString&) {
    return false;
}

// Not built yet: marks the clicked picture radio on and arms Timer3; the radios are never shown.
bool frmMain::radB_MouseDown(int, int) {
    return false;
}

// Not built yet: as radB_MouseDown for C.
bool frmMain::radC_MouseDown(int, int) {
    return false;
}

// Not built yet: as radB_MouseDown for D.
bool frmMain::radD_MouseDown(int, int) {
    return false;
}

// Not built yet: as radB_MouseDown for A.
bool frmMain::radA_MouseDown(int, int) {
    return false;
}

// Not built yet: reveals, counts and scores the answer as the answer mode says.
void frmMain::cmdAnswer2_Action() {
    notAvailableYet();
}

// Not built yet: saves the question on the card, then judges and counts the selected choice.
void frmMain::cmdAnswer_Action() {
    notAvailableYet();
}

// Not built yet: turns on the choice button whose picture radio shows radOn.
void frmMain::Timer3_Action() {}

// After Next: the answer area is cleared once the handler that pushed Next has finished.
void frmMain::Timer4_Action() {
    clearAnswerArea(false);
}

// Turning a choice off raises no Action, so nothing is judged here.
void frmMain::clearAnswerArea(bool keepResult) {
    for (fw::RadioButton* option : {optA, optB, optC, optD})
        option->SetValue(false);
    txtAnswer->SetVisible(false);
    if (!keepResult) txtSA->SetVisible(false);
    const QImage off = fw::ProjectPicture("radOff");
    for (fw::Canvas* picture : {radA, radB, radC, radD})
        picture->SetBackdrop(off);
}
