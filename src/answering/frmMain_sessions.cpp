// Ending, resuming and saving study sessions, the answer modes and the Help menu.
#include "study/frmMain.h"

// Ends the session: clears the session marks, records the session in Settings1, hands a better
// score to the contents window, shows it and closes the study window (comes with sessions).
void frmMain::cmdExit_Action() {}

// Opens the saved-sessions panel and lists the saved sessions (comes with saved sessions).
void frmMain::cmdRecall_Action() {}

// Saves the current set as a new saved session under the next number (comes with saved sessions).
void frmMain::cmdClone_Action() {}

// Asks, then resumes the last session's chapter, counters and question (comes with sessions).
void frmMain::cmdResume2_Action() {}

// Ends the session as Exit does, without handing over a better score (comes with sessions).
bool frmMain::_FileExit_Action() {
    return false;
}

// Sets and stores the answer mode "Use Answer Button" (comes with the answer modes).
bool frmMain::_mnuUserAnswerButton_Action() {
    return false;
}

// Sets and stores the answer mode "Bypass Answer Button" (comes with the answer modes).
bool frmMain::_mnuBipassAnswerButton_Action() {
    return false;
}

// Sets and stores the answer mode "Turbo-Answer" (comes with the answer modes).
bool frmMain::_OptionsTurboAnswer_Action() {
    return false;
}

// Sets and stores the answer mode "Don't Tell Me How I'm Doing" (comes with the answer modes).
bool frmMain::_OptionsDontTell_Action() {
    return false;
}

// Sets and stores the answer mode "Show Only Correct Answer" (comes with the answer modes).
bool frmMain::_OptionShowCorrect_Action() {
    return false;
}

// Shows the review window on the current question set (comes with review mode).
bool frmMain::_OptionsReviewMode_Action() {
    return false;
}

// Opens the maker's user guide in the browser (comes with the Help links).
bool frmMain::_HelpMarrowvaleWebsite_Action() {
    return false;
}

// Opens the maker's user guide in the browser (comes with the Help links).
bool frmMain::_HelpDownloadMarrowvaleUserGuide_Action() {
    return false;
}

// Opens the maker's instruction-video page in the browser (comes with the Help links).
bool frmMain::_Help_Videos_Action() {
    return false;
}

// Shows the About window (comes with the Help links).
bool frmMain::_HelpAboutQuorrel102_Action() {
    return false;
}

// The study window does nothing of its own for Select All and reports it handled. (With a text
// field or area in focus, the text is selected and this handler is not asked.)
bool frmMain::_EditSelectAll_Action() {
    return true;
}

// Not built yet: pushes Exit; nothing arms this timer.
void frmMain::Timer6_Action() {}

// Not built yet: pushes Exit; nothing arms this timer.
void frmMain::Timer7_Action() {}
