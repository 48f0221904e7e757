// The road from the start of the process to the first window and back out: the main routine runs
// start-up and then the event loop until Quit; start-up makes the application object with its
// default menu bar, then the splash window, which is the only window when the loop begins.
#pragma once

#include <exception>
#include <functional>

class App;

namespace shell {

// Runs `startup`, then the event loop until the program quits. An exception that escapes either
// ends the run and is reported (RuntimeUnhandledException); an exception in start-up means the
// event loop never runs. Returns the process's exit status: 0 after Quit, 1 after an unhandled
// exception.
int Main(const std::function<void()>& startup);

// The start-up steps, in order: file types (none), the application object with its menu bar,
// the application's menu handlers (none), and the splash window.
void Startup();
void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
void MakeDefaultView();

// The application object made by start-up, or nullptr before it.
App* Application();

// Tells the user about an exception that nothing caught: on standard error, and in a plain
// message box.
void RuntimeUnhandledException(std::exception_ptr exception);

// Releases what lives from start-up to the end of the process: the windows still open, the
// application object, and the seam's speech and media, so that all of them are gone before the
// Qt application object is.
void Finalize();

} // namespace shell
