// Storing the appearance the user chose in the bank's settings row.
#include "appearance/SettingsRow.h"

#include "bank/BankStatements.h"
#include "platform/Seam.h"

bool storeSettings(fw::Database& db, fw::RecordSet& row, const QString& what,
                   const std::function<void(fw::RecordSet& row)>& assign) {
    row = db.SQLSelect(bank::sql::Settings);
    if (row.IsNull()) {
        const QString why = db.ErrorMessage();
        // A bank without the settings table was told whole, once, when it was opened.
        const fw::RecordSet table = db.SQLSelect(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND UPPER(name) = UPPER(?)", {"Settings1"});
        if (!table.IsNull() && table.AtEOF()) return false;
        fw::seam().MsgBox(what + " could not be saved: " + why);
        return false;
    }
    if (row.AtEOF()) {
        fw::seam().MsgBox(what + " could not be saved: the question bank has no settings row.");
        return false;
    }
    row.Edit();
    assign(row);
    const bool written = row.Update();
    if (db.Commit() && written) return true;
    fw::seam().MsgBox(what + " could not be saved: " + db.ErrorMessage());
    return false;
}
