// The bank's settings row: read through the lock wait, and the appearance stored in it.
#include "appearance/SettingsRow.h"

#include "bank/BankJobs.h"
#include "bank/BankStatements.h"
#include "platform/Text.h"

#include <algorithm>

double textSizeFromText(const QString& text) {
    const double size = fw::Val(text);
    return size > 0 ? std::min(size, 200.0) : 0;
}

BankRead readSettings(fw::Database& db, fw::RecordSet& row, const QString& inUse) {
    return readBankRows(db, row, bank::sql::Settings, {}, inUse);
}

namespace {

// Whether the bank has no settings table at all, as a foreign or partial bank may.
bool settingsTableMissing(fw::Database& db) {
    const fw::RecordSet table = db.SQLSelect(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND UPPER(name) = UPPER(?)", {"Settings1"});
    return !table.IsNull() && table.AtEOF();
}

} // namespace

bool storeSettings(fw::Database& db, fw::RecordSet& row, const QString& what,
                   const std::function<void(fw::RecordSet& row)>& assign) {
    const BankRead read = readSettings(db, row);
    if (read == BankRead::Abandoned) return false;
    if (read == BankRead::Failed) {
        const QString why = db.ErrorMessage();
        // A bank without the settings table was told whole, once, when it was opened.
        if (!settingsTableMissing(db)) reportBankFailure(db, what + " could not be saved.", why);
        return false;
    }
    if (row.AtEOF()) {
        reportBankFailure(db, what + " could not be saved.", "The question bank has no settings row.");
        return false;
    }
    const BankRead written = readBank(
        db, [&] { return writeBankRow(db, row, assign); }, BankInUseCancelLeaves);
    if (written == BankRead::Failed) reportBankFailure(db, what + " could not be saved.");
    return written == BankRead::Done;
}
