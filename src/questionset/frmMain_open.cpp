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
    if (const frmContents* contents = fw::Existing<frmContents>())
        txtSkin->SetText(contents->txtSkin->Text());
    GetColors();
    // The stopwatch's clock runs from the window's creation. The reset stops it, reading against
    // no start yet, so "00:00" goes up after it, not before; the session's reading starts here.
    cmdReset->Push();
    txtTimer2->SetText("00:00");
    elapsedTime = 0;
    StartStopWatch();
    openQuestionSet();
}

// Not built yet: lists the chapters in cmb1, selects txtK's set, shows its first question, sets answer mode.
void frmMain::openQuestionSet() {}

// Not built yet: asks to add questions to the empty chapter; No returns to the contents window.
void frmMain::Timer8_Action() {}
