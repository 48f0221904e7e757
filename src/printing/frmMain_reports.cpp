// The study window's printed reports, pushed by the contents window.
#include "study/frmMain.h"

// Prints the last test's report: the missed questions with the choices made, then a summary
// (comes with the reports).
void frmMain::cmdReport_Action() {}

// Prints the missed questions of txtK with their notes, then the bank statistics (comes with the
// reports).
void frmMain::cmdReport2_Action() {}
