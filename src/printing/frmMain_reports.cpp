// The study window's printed reports, pushed by the contents window.
#include "app/NotAvailable.h"
#include "study/frmMain.h"

// Not built yet: prints the last test's report, the missed questions with the choices made, then a summary.
void frmMain::cmdReport_Action() {
    notAvailableYet();
}

// Not built yet: prints the missed questions of txtK with their notes, then the bank statistics.
void frmMain::cmdReport2_Action() {
    notAvailableYet();
}
