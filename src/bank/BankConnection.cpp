// The question bank's place in Documents, and opening a window's own connection to it.
#include "bank/BankConnection.h"

#include "platform/Folders.h"
#include "platform/Seam.h"
#include "platform/Window.h"

#include <QDir>

QString bankDatabasePath() {
    return QDir(QDir(fw::Folders::Documents()).filePath("Marrowvale Data")).filePath("QR5D.rsd");
}

fw::Database openBankConnection() {
    fw::Database db;
    db.SetDatabaseFile(bankDatabasePath());
    db.Connect();
    return db;
}

bool openBankConnectionOrQuit(fw::Database& db, fw::Window& window) {
    db = openBankConnection();
    if (db.IsConnected()) return true;
    fw::seam().MsgBox("Cannot open the database.  Aborting.");
    // Quit only ends the event loop once this handler has returned; an open window would be shown
    // empty until then.
    window.Close();
    fw::seam().Quit();
    return false;
}
