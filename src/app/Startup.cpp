// Program start-up, the event loop and the report of an exception that nothing caught.
#include "app/Startup.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Runtime.h"
#include "app/frmSplash.h"
#include "platform/Seam.h"
#include "platform/Window.h"

#include <QApplication>
#include <QString>
#include <cstdio>
#include <memory>

namespace shell {

namespace {
std::unique_ptr<App>& application() {
    static std::unique_ptr<App> app;
    return app;
}
} // namespace

int Main(const std::function<void()>& startup) {
    try {
        startup();
        // An exception that escaped a handler during start-up (one run by an event that start-up
        // sent) ends start-up too: the event loop never runs.
        if (std::exception_ptr escaped = takeEscapedException()) std::rethrow_exception(escaped);
        QApplication::exec();
        if (std::exception_ptr escaped = takeEscapedException()) std::rethrow_exception(escaped);
        return 0;
    } catch (...) {
        RuntimeUnhandledException(std::current_exception());
        return 1;
    }
}

void Startup() {
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
    MakeDefaultView();
}

void InitFileTypes() {
    // The program opens no documents, so it declares no file types.
}

void NewAppInstance() {
    auto app = std::make_unique<App>();
    // The first reference builds the bar, so it is complete before any window exists.
    app->SetMenuBar(&theMenuBar1());
    application() = std::move(app);
}

void ApplicationAddMenuHandlers() {
    // Every menu handler belongs to a window: the contents window binds the items of the default
    // bar, the study window those of its own.
}

void MakeDefaultView() {
    // Making the splash window opens it (its Open handler does the start-up work) and shows it; it
    // stays open as the class's one instance, so no reference is kept here.
    fw::Instance<frmSplash>();
}

App* Application() {
    return application().get();
}

void RuntimeUnhandledException(std::exception_ptr exception) {
    QString what = QStringLiteral("an unknown error");
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        what = QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    std::fprintf(stderr, "Veltrane: unhandled exception: %s\n", qPrintable(what));
    std::fflush(stderr);
    fw::seam().MsgBox(QStringLiteral("An unexpected error ended the program:\r") + what, 16);
}

void Finalize() {
    fw::CloseAllWindows();
    application().reset();
    fw::setSeam(nullptr);
}

} // namespace shell
