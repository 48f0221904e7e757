// The default menu bar, built once from code before any window exists.
#include "app/MenuBar1.h"

MenuBar1::MenuBar1() {
    Constructor();
}

void MenuBar1::Constructor() {
    Untitled0();
    Untitled1();
    Untitled2();
}

void MenuBar1::Untitled0() {
    addMenu("FileMenu", "&File");
    addItem("FileMenu", new fw::QuitMenuItem, "FileQuit", "&Quit", "Cmd+Q");
    addItem("FileMenu", new fw::MenuItem, "FileEnd", "End");
}

void MenuBar1::Untitled1() {
    addMenu("OptionsMenu", "Options");
    addItem("OptionsMenu", new fw::MenuItem, "mnuMax", "Maximize Window");
    addItem("OptionsMenu", new fw::MenuItem, "mnuNormal", "Normal Window Size");
    addItem("OptionsMenu", new fw::MenuItem, "UntitledSeparator1", "-");
    // The item's caption keeps its original spelling.
    addItem("OptionsMenu", new fw::MenuItem, "Options_Upgrade", "Replace Datebase With New Copy");
}

void MenuBar1::Untitled2() {
    addMenu("mnuHelp", "Help");
    addItem("mnuHelp", new fw::MenuItem, "AccessC", "Access Marrowvale Website");
    addItem("mnuHelp", new fw::MenuItem, "Help_User_Guide", "Download Marrowvale User Guide");
    addItem("mnuHelp", new fw::MenuItem, "HelpAccessInstructionVideos", "Access Instruction Videos");
    addItem("mnuHelp", new fw::MenuItem, "UntitledSeparator", "-");
    addItem("mnuHelp", new fw::MenuItem, "HelpAboutWexmoor", "About Orvask 2.0");
}

void MenuBar1::addMenu(const QString& name, const QString& text) {
    auto* menu = new fw::MenuItem;
    menu->SetName(name);
    menu->SetAutoEnable(true);
    menu->SetText(text);
    menu->SetKeyboardShortcut({});
    Append(menu);
}

void MenuBar1::addItem(const QString& menu, fw::MenuItem* item, const QString& name, const QString& text,
                       const QString& shortcut) {
    item->SetName(name);
    item->SetAutoEnable(true);
    item->SetText(text);
    if (!item->IsSeparator()) item->SetKeyboardShortcut(shortcut);
    Child(menu)->Append(item);
}

MenuBar1& theMenuBar1() {
    return fw::SharedMenuBar<MenuBar1>();
}
