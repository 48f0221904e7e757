// The study window's menu bar: File, Edit, Options, Questions and Help. One instance serves every
// study window of a run (fw::SharedMenuBar); each window binds its own handlers by item name.
#pragma once

#include "platform/Menu.h"

class MenuBar2 : public fw::MenuBar {
    Q_OBJECT
public:
    MenuBar2();

private:
    void fileMenu();
    void editMenu();
    void optionsMenu();
    void questionsMenu();
    void helpMenu();
};
