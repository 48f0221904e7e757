// Opening the study window: the steps its Open event takes before the first question shows.
#include "bank/BankConnection.h"
#include "contents/frmContents.h"
#include "study/frmMain.h"

// The resizing kit has recorded the designed layout before this runs and scales it once after.
void frmMain::Event_Open() {
    ResizeMode(0);
    if (!openBankConnectionOrQuit(QR5D, *this)) return;
    // The chapter key the contents window chose; the question set is built from it.
    if (const frmContents* contents = fw::Existing<frmContents>()) txtK->SetText(contents->txtK->Text());
    openQuestionSet();
}

// Not built yet: the skin, cmb1's chapters, the stopwatch, txtK's set, its first question, the answer mode.
void frmMain::openQuestionSet() {}
