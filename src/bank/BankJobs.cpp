// Writing a row, changing many rows as one change, and telling the user of a failure, as every
// window does them.
#include "bank/BankJobs.h"

#include "bank/BankStatements.h"

#include "platform/Seam.h"

bool writeBankRow(fw::Database& db, fw::RecordSet& row,
                  const std::function<void(fw::RecordSet& row)>& assign) {
    // A row that cannot be edited is not written, so there is no write to settle, and the cause
    // stays on the connection for the caller to report.
    if (!row.Edit()) return false;
    assign(row);
    const bool written = row.Update();
    // Commit settles every write tried, failed or not; after a failed Update it keeps that cause.
    const bool settled = db.Commit();
    return written && settled;
}

bool writeBankRow(fw::Database& db, fw::RecordSet& row, const BankRowTexts& texts) {
    return writeBankRow(db, row, [&texts](fw::RecordSet& edited) {
        for (const auto& [column, text] : texts)
            edited.Field(column).SetStringValue(text);
    });
}

bool changeBank(fw::Database& db, const std::function<bool()>& change) {
    return db.Transaction(change);
}

bool changeBank(fw::Database& db, const QList<BankChange>& changes) {
    return changeBank(db, [&] {
        for (const BankChange& change : changes)
            if (!db.SQLExecute(change.sql, change.params)) return false;
        return true;
    });
}

BankRead changeBankAsked(fw::Database& db, const std::function<bool()>& change, const QString& failure) {
    return changeBankAsked(db, change, [&] { reportBankFailure(db, failure); });
}

BankRead changeBankAsked(fw::Database& db, const std::function<bool()>& change,
                         const std::function<void()>& reportFailure) {
    return changeBankAsked(db, change, reportFailure, [] {});
}

BankRead changeBankAsked(fw::Database& db, const std::function<bool()>& change,
                         const std::function<void()>& reportFailure, const std::function<void()>& putBack) {
    const BankRead result = readBank(
        db,
        [&] {
            if (changeBank(db, change)) return true;
            putBack();
            return false;
        },
        BankInUseCancelLeaves);
    if (result == BankRead::Failed) reportFailure();
    return result;
}

BankRead changeBankAsked(fw::Database& db, const QList<BankChange>& changes, const QString& failure) {
    return changeBankAsked(
        db, [&] { return changeBank(db, changes); }, failure);
}

BankRead readBankRowsTold(fw::Database& db, fw::RecordSet& into, const QString& sql,
                          const QVariantList& params, const QString& inUse, const QString& failure,
                          const QString& table) {
    const BankRead read = readBankRows(db, into, sql, params, inUse);
    if (read == BankRead::Failed && !bankLacksTable(db, table)) reportBankFailure(db, failure);
    return read;
}

BankRead readChapterRows(fw::Database& db, fw::RecordSet& into, const QString& inUse) {
    return readBankRowsTold(db, into, bank::sql::ChapterList, {}, inUse, "The chapters could not be read.",
                            "Chapters");
}

void reportBankFailure(const fw::Database& db, const QString& message) {
    reportBankFailure(db, message, db.ErrorMessage());
}

void reportBankFailure(const fw::Database& db, const QString& message, const QString& cause) {
    fw::seam().MsgBox(message, 0, {}, bankFailureDetail(db, cause));
}
