// The default menu bar's menus, item by item in their order on screen.
#include "app/MenuBar1.h"

MenuBar1::MenuBar1() {
    fileMenu();
    optionsMenu();
    helpMenu();
}

void MenuBar1::fileMenu() {
    fw::MenuItem* menu = Append("FileMenu", "&File");
    // The framework's quit item: in a window that does not handle it, it quits the program.
    menu->Append(new fw::QuitMenuItem("FileQuit", "&Quit", "Cmd+Q"));
    menu->Append("FileEnd", "End");
}

void MenuBar1::optionsMenu() {
    fw::MenuItem* menu = Append("OptionsMenu", "Options");
    menu->Append("mnuMax", "Maximize Window");
    menu->Append("mnuNormal", "Normal Window Size");
    menu->Append("UntitledSeparator1", "-");
    // The item's caption keeps its original spelling.
    menu->Append("Options_Upgrade", "Replace Datebase With New Copy");
}

void MenuBar1::helpMenu() {
    fw::MenuItem* menu = Append("mnuHelp", "Help");
    menu->Append("AccessC", "Access Marrowvale Website");
    menu->Append("Help_User_Guide", "Download Marrowvale User Guide");
    menu->Append("HelpAccessInstructionVideos", "Access Instruction Videos");
    menu->Append("UntitledSeparator", "-");
    menu->Append("HelpAboutWexmoor", "About Orvask 2.0");
}

MenuBar1& theMenuBar1() {
    return fw::SharedMenuBar<MenuBar1>();
}
