// Moving through the question set and the aids of the row under the card: reading aloud, the
// voice-assist switch, the question's picture, video and teaching text.
#include "app/NotAvailable.h"
#include "study/frmMain.h"

// Not built yet: shows the first question of the set and runs the common tail of a move.
void frmMain::cmdFirst_Action() {
    notAvailableYet();
}

// Not built yet: shows the previous question, staying on the first.
void frmMain::cmdPrevious_Action() {
    notAvailableYet();
}

// Not built yet: shows the next question, or says that this is the last one.
void frmMain::cmdNext_Action() {
    notAvailableYet();
}

// Not built yet: shows the last question of the set.
void frmMain::cmdLast_Action() {
    notAvailableYet();
}

// Not built yet: reads the question and its choices aloud.
void frmMain::cmdRead_Action() {
    notAvailableYet();
}

// Not built yet: interrupts speech.
void frmMain::cmdStop_Action() {
    notAvailableYet();
}

// The label is the check box's caption: a click on it toggles the box.
bool frmMain::lblSpeak_MouseDown(int, int) {
    chkSpeak->SetValue(!chkSpeak->Value());
    return false;
}

// Not built yet: shows the question's picture at the window's top-left corner, or hides it.
void frmMain::cmdPicture_Action() {
    notAvailableYet();
}

// Not built yet: shows the movie player with the question's video, or stops and hides it.
void frmMain::cmdVideo_Action() {
    notAvailableYet();
}

// Not built yet: stops speech and speaks the question's teaching text.
void frmMain::cmdTeach2_Action() {
    notAvailableYet();
}

// Not built yet: opens the picture and video editor on the question.
void frmMain::cmdImage_Action() {
    notAvailableYet();
}

// Not built yet: after a search, pushes First once more.
void frmMain::Timer5_Action() {}

// Not built yet: a click on the shown picture hides it.
bool frmMain::Canvas4_MouseDown(int, int) {
    return false;
}
