// stoppable-command: the helper program of the kill test. It runs one many-row command of the
// program (StoppableCommands.h) on the bank in the Documents folder it is given, with the scripted
// seam answering Yes to every question, and can stop inside the command at a chosen row write:
//
//   stoppable-command <command> <documents> <application> <copy before> <stop row>
//
// It prepares the command as a user would come to it, copies the bank as it then stands to
// <copy before>, and runs the command. Every row written from then on calls the watch triggers'
// function (the test adds the triggers to its copy of the bank); at row <stop row> the helper says
// "row <k>" on its standard output and waits, inside the command's write, until it is killed. With
// stop row 0 it runs the command to its end and says "rows <n>". It ends with its parent.
#include "app/SanitizerSuppressions.h"
#include "bank/StoppableCommands.h"
#include "platform/Database.h"
#include "platform/Folders.h"
#include "platform/Window.h"
#include "support/TestSeam.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QDir>
#include <csignal>
#include <cstdio>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

bool counting = false;
long long rowsWritten = 0;
long long stopRow = 0;

// Said at once, past any buffer, since the parent waits for it.
void say(const QByteArray& line) {
    const QByteArray text = line + '\n';
    for (qsizetype done = 0; done < text.size();) {
        const ssize_t written = ::write(STDOUT_FILENO, text.constData() + done, size_t(text.size() - done));
        if (written <= 0) return;
        done += written;
    }
}

void writtenRow(sqlite3_context* context, int, sqlite3_value**) {
    if (counting && ++rowsWritten == stopRow) {
        say("row " + QByteArray::number(rowsWritten));
        for (;;)
            ::pause();
    }
    sqlite3_result_null(context);
}

// Runs for every connection the process opens, the program's own included.
int defineWrittenRow(sqlite3* db, char**, const sqlite3_api_routines*) {
    return sqlite3_create_function(db, stoppable::WrittenRowFunction, 0, SQLITE_UTF8, nullptr, writtenRow,
                                   nullptr, nullptr);
}

int fail(const QString& why) {
    std::fprintf(stderr, "stoppable-command: %s\n", qPrintable(why));
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Killed with its parent, so that a test that ends early never leaves it waiting.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(defineWrittenRow));
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 6) return fail("usage: <command> <documents> <application> <copy before> <stop row>");
    const stoppable::Command* command = stoppable::findCommand(args[1]);
    if (!command) return fail("no command named " + args[1]);
    fw::Folders::SetDocuments(args[2]);
    fw::Folders::SetApplicationFolder(args[3]);
    stopRow = args[5].toLongLong();

    int result = 0;
    {
        support::ScopedTestSeam seam;
        if (!command->prepare()) {
            result = fail("the command could not be prepared");
        } else {
            fw::Database bank;
            bank.SetDatabaseFile(QDir(args[2]).filePath("Marrowvale Data/QR5D.rsd"));
            if (!bank.Connect() || !bank.SQLExecute("VACUUM INTO ?", {args[4]})) {
                result = fail("the bank could not be copied: " + bank.ErrorMessage());
            } else {
                bank.Close();
                counting = true;
                const bool ran = command->run();
                support::runEventLoop();
                counting = false;
                if (ran)
                    say("rows " + QByteArray::number(rowsWritten));
                else
                    result = fail("the command could not be run");
            }
        }
        // What the program told the person, for the test's report.
        for (const QString& text : seam->messageTexts())
            std::fprintf(stderr, "message: %s\n", qPrintable(text));
        fw::CloseAllWindows();
        support::runEventLoop();
    }
    return result;
}
