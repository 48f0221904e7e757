// Where the question bank lives, and how a window opens it: every window that needs the bank
// opens a connection of its own, the same way (a new database object on that file, then Connect).
#pragma once

#include "platform/Database.h"

#include <QString>

// The question bank's file: Documents / "Marrowvale Data" / "QR5D.rsd".
QString bankDatabasePath();

namespace fw {
class Window;
}

// A new connection to the question bank, connected (or not: see IsConnected). Never creates the file.
fw::Database openBankConnection();

// Opens the connection of `window`, the window being opened, into `db`. When the bank cannot be
// opened, says so with "Cannot open the database.  Aborting.", closes the window, so that it is
// never shown, and quits the program; the window's Open handler does no further work.
bool openBankConnectionOrQuit(fw::Database& db, fw::Window& window);
