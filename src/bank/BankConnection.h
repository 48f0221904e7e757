// Where the question bank lives, and how a window opens it: every window that needs the bank
// opens a connection of its own, the same way (a new database object on that file, then Connect).
// A bank that another program holds locked is waited for (the database layer's busy timeout, with
// the wait cursor) and then reported as in use, never as damaged, with the choice to try again or
// cancel; only the program's first window quits on Cancel.
#pragma once

#include "platform/Database.h"

#include <QString>
#include <functional>

namespace fw {
class Window;
}

// The question bank's file: Documents / "Marrowvale Data" / "QR5D.rsd".
QString bankDatabasePath();

// A new connection to the question bank, connected (or not: see IsConnected). Never creates the file.
fw::Database openBankConnection();

// Where a window's opening stands: what Cancel on another program's lock does to the program.
enum class BankOpening {
    StartUp,    // the program's first window, with nothing of it open to go back to: Cancel quits
    FromWindow, // opened from a window of the program, which stays as it was: Cancel only closes this one
};

// Opens the connection of `window`, the window being opened, into `db`. While another program
// holds the bank the person is asked to try again or cancel; Cancel ends the opening as
// abandonOpening does, told as "Cannot open the database.  Aborting." only at start-up. When the
// bank cannot be opened at all, says so with "Cannot open the database.  Aborting." (the cause and
// the file's path in the box's detail), closes the window, so that it is never shown, and quits
// the program. On false the window's Open handler does no further work. A file that lacks some of
// the bank's tables is opened, and said to lack them the first time it is opened in the run.
[[nodiscard]] bool openBankConnectionOrQuit(fw::Database& db, fw::Window& window, BankOpening opening);

// Ends the opening of `window` after Cancel on another program's lock: the window closes, so that
// it never opens and nothing is handed to it; at start-up the program quits with it.
void abandonOpening(fw::Window& window, BankOpening opening);

// Whether the bank has no table of that name, as a foreign or partial bank may. Opening it has
// told the person which tables it lacks, so a read that fails for want of one needs no word more.
bool bankLacksTable(fw::Database& db, const QString& table);

// A fresh connection into `db`, for a command of a window that is open already: while another
// program holds the bank the person is asked to try again or cancel, and Cancel, or a bank that
// cannot be opened (told with `failure`), leaves `db` with the connection it had. True when `db`
// holds the fresh connection.
[[nodiscard]] bool reconnectBank(fw::Database& db, const QString& failure);

enum class BankRead {
    Done,
    Failed,    // for a reason other than another program's lock: db.ErrorMessage() says why
    Abandoned, // the bank stayed in use and the person chose Cancel
};

// What the person is told while another program holds the bank at start-up, where Cancel quits.
inline constexpr const char* BankInUseCancelQuits =
    "The question bank is in use by another program.  Choose "
    "Retry once that program has let it go, or Cancel to quit.";

// What readBank tells the person where Cancel leaves the window as it was before the command.
inline constexpr const char* BankInUseCancelLeaves =
    "The question bank is in use by another program.  Choose Retry once that program has let it "
    "go, or Cancel to leave things as they are.";

// What the person is told while another program holds the bank as a window opens.
QString bankInUseAt(BankOpening opening);

// Runs `read`, a run of reads on `db` that returns false as soon as one of them fails. While it
// fails because another program holds the bank, says so with `inUse` and asks whether to try
// again; Cancel gives Abandoned, and what it then does is the caller's, as `inUse` tells it (the
// default: the window stays as it was before the command, the program running).
[[nodiscard]] BankRead readBank(fw::Database& db, const std::function<bool()>& read,
                                const QString& inUse = BankInUseCancelLeaves);

// How many times in this run the person has chosen Cancel while another program held the bank. A
// window that hands a command to another, which may ask at any of its steps, tells by a change of
// it that the command met Cancel, and takes its own step back.
int bankCancelsChosen();

// The rows of `sql` read into `into` through readBank, `inUse` told while another program holds
// the bank; `into` changes only when the read is Done.
[[nodiscard]] BankRead readBankRows(fw::Database& db, fw::RecordSet& into, const QString& sql,
                                    const QVariantList& params, const QString& inUse);

// A new connection into `db` for `window`, as it opens or for one of its commands (which passes a
// fresh `db` to keep the connection it has). While another program holds the bank the person is
// asked with `inUse` to try again or cancel; Cancel gives Abandoned, and what follows is the
// caller's. When the bank cannot be opened at all, says so with
// "Cannot open the database.  Aborting.", closes `window` and quits the program (Failed).
[[nodiscard]] BankRead connectBankOrQuit(fw::Database& db, fw::Window& window, const QString& inUse);

// Why the last operation on db failed (or `cause`), and the bank file's path: the detail text of
// a message.
QString bankFailureDetail(const fw::Database& db);
QString bankFailureDetail(const fw::Database& db, const QString& cause);
