// The program's run time over Qt: the Qt application object, which also stops an exception that
// escapes a handler from unwinding through Qt's event loop, and ends the run as a Quit when the
// process is asked to terminate (SIGTERM).
#pragma once

#include <QApplication>
#include <exception>

class QSocketNotifier;

namespace shell {

class Runtime : public QApplication {
    Q_OBJECT
public:
    Runtime(int& argc, char** argv);
    ~Runtime() override;

    // Delivers the event; an exception that escapes its handler is kept (the first one) and ends
    // the event loop, so the main routine can report it after the loop has returned.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void terminationRequested();
    QSocketNotifier* termination_ = nullptr;
};

// Keeps an exception that escaped a handler (the first one until it is taken).
void noteEscapedException(std::exception_ptr exception);
// The exception that escaped a handler, if any; taking it clears it.
std::exception_ptr takeEscapedException();

} // namespace shell
