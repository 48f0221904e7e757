// The Questions menu's random tests.
#include "study/frmMain.h"

bool frmMain::RandomFromCurrent_Action() {
    askRandomTestCount("1");
    return false;
}

// The chooser takes the card's place; an open saved-sessions panel, which lies in the same
// place, is closed first. It does not open over a new question being typed, which no test could
// replace, nor before its chapters are read: a read that did not succeed leaves the card and any
// open panel as they were.
bool frmMain::RandomMultiple_Action() {
    if (newQuestionOnCard()) return false;
    if (!loadAvailableChapters()) return false;
    cmdCancel2->Push();
    canChapters->SetVisible(true);
    Canvas1->SetVisible(false);
    return false;
}

bool frmMain::RandomAll_Action() {
    askRandomTestCount("2");
    return false;
}
