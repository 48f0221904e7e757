// The Questions menu's random tests.
#include "app/NotAvailable.h"
#include "study/frmMain.h"

// Not built yet: asks for a number of questions for a random test of the chapter.
bool frmMain::RandomFromCurrent_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: shows the chooser of chapters for a random test.
bool frmMain::RandomMultiple_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: asks for a number of questions for a random test of the bank.
bool frmMain::RandomAll_Action() {
    notAvailableYet();
    return false;
}
