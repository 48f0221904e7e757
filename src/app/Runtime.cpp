// The run time: Qt's application object, the catch of exceptions that escape handlers, and SIGTERM
// taken as a Quit.
#include "app/Runtime.h"

#include "platform/Seam.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace shell {

namespace {

std::exception_ptr& escaped() {
    static std::exception_ptr exception;
    return exception;
}

// The self-pipe: the signal handler only writes a byte into it; the event loop reads it and quits,
// so nothing of the program runs inside the signal handler.
int terminationPipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] ssize_t written = ::write(terminationPipe[0], &byte, 1);
    errno = saved;
}

} // namespace

Runtime::Runtime(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Veltrane"));
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, terminationPipe) != 0) return;
    termination_ = new QSocketNotifier(terminationPipe[1], QSocketNotifier::Read, this);
    connect(termination_, &QSocketNotifier::activated, this, [this] { terminationRequested(); });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

Runtime::~Runtime() {
    ::signal(SIGTERM, SIG_DFL);
    delete termination_;
    for (int& end : terminationPipe) {
        if (end >= 0) ::close(end);
        end = -1;
    }
}

void Runtime::terminationRequested() {
    char bytes[16];
    while (::read(terminationPipe[1], bytes, sizeof bytes) > 0) {
    }
    fw::seam().Quit();
}

bool Runtime::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        noteEscapedException(std::current_exception());
        exit(1);
        return false;
    }
}

void noteEscapedException(std::exception_ptr exception) {
    if (!escaped()) escaped() = std::move(exception);
}

std::exception_ptr takeEscapedException() {
    return std::exchange(escaped(), nullptr);
}

} // namespace shell
