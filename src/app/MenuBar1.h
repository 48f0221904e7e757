// The application's default menu bar, which is also the contents window's bar: File, Options and
// Help. The bar carries no behaviour of its own; the contents window binds its handlers to the
// items' names.
#pragma once

#include "platform/Menu.h"

class MenuBar1 : public fw::MenuBar {
    Q_OBJECT
public:
    MenuBar1();

private:
    void fileMenu();
    void optionsMenu();
    void helpMenu();
};

// The bar's one instance, made and built on first reference and kept for the whole run.
MenuBar1& theMenuBar1();
