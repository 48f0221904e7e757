// Every window that needs the question bank opens a connection of its own, the same way: a new
// database object on Documents / "Marrowvale Data" / "QR5D.rsd", then Connect. A bank that another
// program holds locked is waited for (the database layer's busy timeout, with the wait cursor) and
// then reported as in use, never as damaged, with the choice to try again or quit.
#pragma once

#include "platform/Database.h"

#include <functional>

// A new connection to the question bank, connected (or not: see IsConnected). Never creates the file.
fw::Database openBankConnection();

// Opens the window's connection into `db`. When the bank cannot be opened, says so with "Cannot
// open the database.  Aborting." (the cause and the file's path in the box's detail) and quits
// the program; the caller's window does no further work. A file that lacks some of the bank's
// tables is opened, and said to lack them the first time it is opened in the run.
bool openBankConnectionOrQuit(fw::Database& db);

enum class BankRead {
    Done,
    Failed,    // for a reason other than another program's lock: db.ErrorMessage() says why
    Abandoned, // the bank stayed in use and the person chose to quit; the caller quits
};

// Runs `read`, a run of reads on `db` that returns false as soon as one of them fails. While it
// fails because another program holds the bank, says so and asks whether to try again.
BankRead readBank(fw::Database& db, const std::function<bool()>& read);

// Why the last operation on db failed, and the bank file's path: the detail text of a message.
QString bankFailureDetail(const fw::Database& db);
