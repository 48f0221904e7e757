// The bank's settings row: read through the lock wait, and the appearance stored in it.
#include "appearance/SettingsRow.h"

#include "bank/BankJobs.h"
#include "bank/BankStatements.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

// The one select of the settings row; `row` changes only when it succeeds.
bool selectSettings(fw::Database& db, fw::RecordSet& row) {
    const fw::RecordSet read = db.SQLSelect(bank::sql::Settings);
    if (read.IsNull()) return false;
    row = read;
    return true;
}

} // namespace

double textSizeFromText(const QString& text) {
    const double size = fw::Val(text);
    return size > 0 ? std::min(size, 200.0) : 0;
}

BankRead readSettings(fw::Database& db, fw::RecordSet& row, const QString& inUse) {
    return readBank(
        db, [&] { return selectSettings(db, row); }, inUse);
}

BankRead refreshSettings(fw::Database& db, fw::RecordSet& row) {
    if (selectSettings(db, row)) return BankRead::Done;
    return db.Busy() ? BankRead::Abandoned : BankRead::Failed;
}

void reportNoSettingsRow(const fw::Database& db, const QString& what) {
    reportBankFailure(db, what + " could not be saved.", "The question bank has no settings row.");
}

BankRead storeSettings(fw::Database& db, fw::RecordSet& row, const QString& what,
                       const std::function<void(fw::RecordSet& row)>& assign) {
    const BankRead read = readSettings(db, row);
    if (read == BankRead::Abandoned) return read;
    if (read == BankRead::Failed) {
        const QString why = db.ErrorMessage();
        // A bank without the settings table was told whole, once, when it was opened.
        if (!bankLacksTable(db, "Settings1")) reportBankFailure(db, what + " could not be saved.", why);
        return read;
    }
    if (row.AtEOF()) {
        reportNoSettingsRow(db, what);
        return BankRead::Failed;
    }
    const BankRead written = readBank(
        db, [&] { return writeBankRow(db, row, assign); }, BankInUseCancelLeaves);
    if (written == BankRead::Failed) reportBankFailure(db, what + " could not be saved.");
    return written;
}
