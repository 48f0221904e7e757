// Opening a window's own connection to the question bank.
#include "questionset/BankConnection.h"

#include "platform/Folders.h"
#include "platform/Seam.h"

// The database is returned whether or not Connect succeeded, so callers check IsConnected
// themselves.
fw::Database openBankConnection() {
    fw::Database db;
    db.SetDatabaseFile(fw::Folders::DatabasePath());
    db.Connect();
    return db;
}

bool openBankConnectionOrQuit(fw::Database& db) {
    db = openBankConnection();
    if (db.IsConnected()) return true;
    // On failure the box is shown before Quit, and false still returns to the caller.
    fw::seam().MsgBox("Cannot open the database.  Aborting.");
    fw::seam().Quit();
    return false;
}
