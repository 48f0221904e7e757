// Editing the question on the card: the edit bar, the keys typed into the question's text areas
// and its answer letter, and the teaching-text editor.
#include "app/NotAvailable.h"
#include "study/frmMain.h"

// Not built yet: starts a new question in the current chapter.
void frmMain::cmdNew_Action() {
    notAvailableYet();
}

// Not built yet: stores the new question.
void frmMain::cmdSave_Action() {}

// Not built yet: writes the displayed question back into its row and finds it again.
void frmMain::cmdSave2_Action() {}

// Not built yet: asks, then deletes the displayed question and renumbers the chapter.
void frmMain::cmdDelete_Action() {}

// Not built yet: while unlocked or new, a key typed puts the buttons into their editing state.
bool frmMain::txtA_MagicSpellerTA_KeyDown(const QString&) {
    return false;
}

// Not built yet: as txtA_MagicSpellerTA_KeyDown.
bool frmMain::txtB_MagicSpellerTA_KeyDown(const QString&) {
    return false;
}

// Not built yet: as txtA_MagicSpellerTA_KeyDown.
bool frmMain::txtC_MagicSpellerTA_KeyDown(const QString&) {
    return false;
}

// Not built yet: as txtA_MagicSpellerTA_KeyDown.
bool frmMain::txtD_MagicSpellerTA_KeyDown(const QString&) {
    return false;
}

// Not built yet: as txtA_MagicSpellerTA_KeyDown.
bool frmMain::txtQuestion_MagicSpellerTA_KeyDown(const QString&) {
    return false;
}

// Not built yet: as txtA_MagicSpellerTA_KeyDown.
bool frmMain::txtNotes_MagicSpellerTA_KeyDown(const QString&) {
    return false;
}

// Not built yet: as txtA_MagicSpellerTA_KeyDown, for the answer letter.
bool frmMain::txtAnswer_KeyDown(const QString&) {
    return false;
}

// Not built yet: opens the teaching-text editor on the question's teaching text.
void frmMain::cmdTeach_Action() {}
