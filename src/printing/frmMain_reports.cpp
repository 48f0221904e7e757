// The study window's printed reports, pushed by the contents window.
#include "study/frmMain.h"

// Not built yet: prints the last test's report, the missed questions with the choices made, then a summary.
void frmMain::cmdReport_Action() {}

// Not built yet: prints the missed questions of txtK with their notes, then the bank statistics.
void frmMain::cmdReport2_Action() {}
