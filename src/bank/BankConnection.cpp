// The question bank's place in Documents, and opening a window's own connection to it.
#include "bank/BankConnection.h"

#include "platform/Folders.h"
#include "platform/Seam.h"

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

bool openBankConnectionOrQuit(fw::Database& db) {
    db = openBankConnection();
    if (db.IsConnected()) return true;
    fw::seam().MsgBox("Cannot open the database.  Aborting.");
    fw::seam().Quit();
    return false;
}
