// The contents window's menu commands: quitting, the About window, the maker's help pages and the
// database-replacement item, which does nothing. The window-mode items are in
// frmContents_windowmode.cpp. Every handler returns False, except File > Quit's (see there).
#include "contents/frmContents.h"

#include "app/frmAbout.h"
#include "contents/HelpPages.h"
#include "platform/Seam.h"

// No menu carries the items "Quit", "AboutC" and "ClearClearChpterScoreMemory"; their handlers
// are bound all the same.
bool frmContents::Quit_Action() {
    fw::seam().Quit();
    return false;
}

bool frmContents::AboutC_Action() {
    fw::Instance<frmAbout>().Show();
    return false;
}

// Does nothing, as it always has.
bool frmContents::ClearClearChpterScoreMemory_Action() {
    return false;
}

bool frmContents::AccessC_Action() {
    fw::seam().ShowURL(helpPages::HomePage);
    return false;
}

bool frmContents::HelpAccessInstructionVideos_Action() {
    fw::seam().ShowURL(helpPages::InstructionVideos);
    return false;
}

bool frmContents::Help_User_Guide_Action() {
    fw::seam().ShowURL(helpPages::UserGuide);
    return false;
}

// Quits at once, without a question: every change of data is stored where it is made. Returns
// True because it has quit: False would let the framework's Quit item quit a second time.
bool frmContents::FileQuit_Action() {
    fw::seam().Quit();
    return true;
}

bool frmContents::FileEnd_Action() {
    fw::seam().Quit();
    return false;
}

// "Replace Datebase With New Copy" replaces nothing: no file is moved or deleted, and the program
// goes on.
bool frmContents::Options_Upgrade_Action() {
    return false;
}

bool frmContents::HelpAboutWexmoor_Action() {
    fw::Instance<frmAbout>().Show();
    return false;
}
