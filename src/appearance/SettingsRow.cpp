// Storing the appearance the user chose in the bank's settings row.
#include "appearance/SettingsRow.h"

#include "bank/BankJobs.h"
#include "bank/BankStatements.h"
#include "platform/Text.h"

#include <algorithm>

double textSizeFromText(const QString& text) {
    const double size = fw::Val(text);
    return size > 0 ? std::min(size, 200.0) : 0;
}

bool storeSettings(fw::Database& db, fw::RecordSet& row, const QString& what,
                   const std::function<void(fw::RecordSet& row)>& assign) {
    row = db.SQLSelect(bank::sql::Settings);
    if (row.IsNull()) {
        const QString why = db.ErrorMessage();
        // A bank without the settings table was told whole, once, when it was opened.
        const fw::RecordSet table = db.SQLSelect(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND UPPER(name) = UPPER(?)", {"Settings1"});
        if (!table.IsNull() && table.AtEOF()) return false;
        reportBankFailure(db, what + " could not be saved.", why);
        return false;
    }
    if (row.AtEOF()) {
        reportBankFailure(db, what + " could not be saved.", "The question bank has no settings row.");
        return false;
    }
    if (writeBankRow(db, row, assign)) return true;
    reportBankFailure(db, what + " could not be saved.");
    return false;
}
