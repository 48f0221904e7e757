// The question-bank statistics of the chapter key or of the whole bank, and "Find All".
#include "contents/frmContents.h"

// Computes the counts, the statistics text and the list of incorrectly answered questions: built
// next.
void frmContents::cmdGet_Action() {}

// Switches the statistics to the whole bank: built with the statistics.
bool frmContents::Reset_MouseDown(int, int) {
    return false;
}

bool frmContents::Reset_KeyDown(const QString&) {
    return false;
}
