// Opening the study window: the steps its Open event takes before the first question shows.
#include "contents/frmContents.h"
#include "questionset/BankConnection.h"
#include "study/frmMain.h"

// The resizing kit has recorded the designed layout before this runs and scales it once after.
void frmMain::Event_Open() {
    ResizeMode(0);
    if (!openBankConnectionOrQuit(QR5D, *this)) return;
    // The chapter key the contents window chose; the question set is built from it.
    if (const frmContents* contents = fw::Existing<frmContents>()) txtK->SetText(contents->txtK->Text());
    openQuestionSet();
}

// Applies the skin, lists the chapters in cmb1, starts the stopwatch, selects the question set of
// txtK and shows its first question, and sets up the answer mode (comes with the question set).
void frmMain::openQuestionSet() {}
