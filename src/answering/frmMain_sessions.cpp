// Ending, resuming and saving study sessions, the answer modes and the Help menu.
#include "app/NotAvailable.h"
#include "contents/frmContents.h"
#include "study/frmMain.h"

// Until the session's end is built (its marks cleared, the session recorded in Settings1, a
// better score handed over), Exit only returns to the contents window, so no one is kept here.
void frmMain::cmdExit_Action() {
    returnToContents();
}

// As Exit, for now.
bool frmMain::FileExit_Action() {
    returnToContents();
    return false;
}

// The contents window is shown before the study window closes, so a window stays shown; the next
// reference to the study window makes a fresh one.
void frmMain::returnToContents() {
    fw::Instance<frmContents>().Show();
    Close();
}

// Not built yet: asks, then resumes the last session's chapter, counters and question.
void frmMain::cmdResume2_Action() {
    notAvailableYet();
}

bool frmMain::mnuUserAnswerButton_Action() {
    chooseAnswerMode("Use Answer Button");
    return false;
}

bool frmMain::mnuBipassAnswerButton_Action() {
    chooseAnswerMode("Bypass Answer Button");
    return false;
}

bool frmMain::OptionsTurboAnswer_Action() {
    chooseAnswerMode("Turbo-Answer");
    return false;
}

bool frmMain::OptionsDontTell_Action() {
    chooseAnswerMode("Don't Tell Me How I'm Doing");
    return false;
}

bool frmMain::OptionShowCorrect_Action() {
    chooseAnswerMode("Show Only Correct Answer");
    return false;
}

// Not built yet: shows the review window on the current question set.
bool frmMain::OptionsReviewMode_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: opens the maker's user guide in the browser, as the user-guide item does.
bool frmMain::HelpMarrowvaleWebsite_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: opens the maker's user guide in the browser.
bool frmMain::HelpDownloadMarrowvaleUserGuide_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: opens the maker's instruction-video page in the browser.
bool frmMain::Help_Videos_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: shows the About window.
bool frmMain::HelpAboutQuorrel102_Action() {
    notAvailableYet();
    return false;
}

// The study window does nothing of its own for Select All and reports it handled. (With a text
// field or area in focus, the text is selected and this handler is not asked.)
bool frmMain::EditSelectAll_Action() {
    return true;
}

// Not built yet: pushes Exit; nothing arms this timer.
void frmMain::Timer6_Action() {}

// Not built yet: pushes Exit; nothing arms this timer.
void frmMain::Timer7_Action() {}
