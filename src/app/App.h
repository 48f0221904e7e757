// The application object: the program's one instance of its application class, made at start-up
// and kept for the whole run. It declares no file types, handles no application event and binds
// no menu handler; every menu handler belongs to a window.
#pragma once

#include "platform/Menu.h"

class App {
public:
    App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The application's own constructor step, which has nothing to do.
    void Constructor() {}

    // The application's default menu bar: the bar of every window that has none of its own.
    fw::MenuBar* MenuBar() const { return fw::DefaultMenuBar(); }
    void SetMenuBar(fw::MenuBar* bar) { fw::SetDefaultMenuBar(bar); }
};
