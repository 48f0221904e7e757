// The contents window's menu commands: quitting, the About window, the maker's help pages and the
// database-replacement item, which does nothing. The window-mode items are in
// frmContents_windowmode.cpp.
#include "contents/frmContents.h"

// Quits the program: built next.
bool frmContents::_Quit_Action() {
    return false;
}
// Shows the About window: built next.
bool frmContents::_AboutC_Action() {
    return false;
}
// Opens the maker's home page: built next.
bool frmContents::_AccessC_Action() {
    return false;
}
// No menu carries this item; it does nothing.
bool frmContents::_ClearClearChpterScoreMemory_Action() {
    return false;
}
// Opens the instruction-video page: built next.
bool frmContents::_HelpAccessInstructionVideos_Action() {
    return false;
}
// Opens the user guide: built next.
bool frmContents::_Help_User_Guide_Action() {
    return false;
}
// Quits the program: built next.
bool frmContents::_FileQuit_Action() {
    return false;
}
// Quits the program: built next.
bool frmContents::_FileEnd_Action() {
    return false;
}
// "Replace Datebase With New Copy" replaces nothing: no file is moved and the program goes on.
bool frmContents::_Options_Upgrade_Action() {
    return false;
}
// Shows the About window: built next.
bool frmContents::_HelpAboutWexmoor_Action() {
    return false;
}
