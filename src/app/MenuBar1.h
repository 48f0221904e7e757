// The application's default menu bar, which is also the contents window's bar: File, Options and
// Help. The bar carries no behaviour of its own; the contents window binds its handlers to the
// items' names.
#pragma once

#include "platform/Menu.h"

class MenuBar1 : public fw::MenuBar {
    Q_OBJECT
public:
    MenuBar1();

    // Builds the three menus, File, Options and Help, in this order.
    void Constructor();
    void Untitled0();
    void Untitled1();
    void Untitled2();

private:
    void addMenu(const QString& name, const QString& text);
    void addItem(const QString& menu, fw::MenuItem* item, const QString& name, const QString& text,
                 const QString& shortcut = {});
};

// The bar's one instance, made and built on first reference and kept for the whole run.
MenuBar1& theMenuBar1();
