// Storing the appearance the user chose in the bank's settings row.
#include "appearance/SettingsRow.h"

#include "bank/BankStatements.h"
#include "platform/Seam.h"

void storeSettings(fw::Database& db, fw::RecordSet& row, const QString& what,
                   const std::function<void(fw::RecordSet& row)>& assign) {
    row = db.SQLSelect(bank::sql::Settings);
    if (row.AtEOF()) {
        fw::seam().MsgBox(what + " could not be saved: the question bank has no settings row.");
        return;
    }
    row.Edit();
    assign(row);
    const bool written = row.Update();
    if (!db.Commit() || !written) fw::seam().MsgBox(what + " could not be saved: " + db.ErrorMessage());
}
