// The bank's recurring jobs, each done one way by every window: writing one row, changing many
// rows as one change, and telling the user that either failed. Reading while another program
// holds the bank is readBank, beside the connection (BankConnection.h).
//
// The jobs return whether they succeeded and leave the reporting to the caller, who knows what
// the user was doing; the connection's ErrorMessage says why until its next operation.
#pragma once

#include "bank/BankConnection.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <utility>
#include <vector>

// One statement of a change to the bank, with its bound values.
struct BankChange {
    QString sql;
    QVariantList params = {};
};

// Columns of one row and the texts they take.
using BankRowTexts = std::vector<std::pair<const char*, QString>>;

// Writes the current row of `row`, a set selected through db: opens an edit of it, lets `assign`
// set its fields, writes them and then settles the connection's account of failed writes
// (Commit), whatever the write's outcome, so that its failure is never reported again by the next
// write. False, with nothing written, when the row cannot be edited (no current row, a set that
// cannot address its rows) or the write fails.
[[nodiscard]] bool writeBankRow(fw::Database& db, fw::RecordSet& row,
                                const std::function<void(fw::RecordSet& row)>& assign);
// The same for a row whose columns all take texts.
[[nodiscard]] bool writeBankRow(fw::Database& db, fw::RecordSet& row, const BankRowTexts& texts);

// Runs `change`, a run of writes on db that returns false as soon as one fails, as one
// transaction: all of it reaches the file or none of it does. True when it was committed.
[[nodiscard]] bool changeBank(fw::Database& db, const std::function<bool()>& change);
// The statements in order, as one change.
[[nodiscard]] bool changeBank(fw::Database& db, const QList<BankChange>& changes);

// A command's change of the bank: `change` as one transaction, through the lock wait. While
// another program holds the bank, the person is asked to try again or cancel (Cancel leaves things
// as they are); each try runs the whole change again, so that what it reads (a count it shows, the
// new row it stored, the next numbers of a question) is read again inside it. A failure for any
// other reason is told with `failure`. Done when the change was committed; Abandoned (Cancel) and
// Failed change nothing.
[[nodiscard]] BankRead changeBankAsked(fw::Database& db, const std::function<bool()>& change,
                                       const QString& failure);
[[nodiscard]] BankRead changeBankAsked(fw::Database& db, const QList<BankChange>& changes,
                                       const QString& failure);
// The same, with a failure told by `reportFailure`, for a caller whose words depend on its cause.
[[nodiscard]] BankRead changeBankAsked(fw::Database& db, const std::function<bool()>& change,
                                       const std::function<void()>& reportFailure);
// The same, for a change whose body moves what its window holds (a set it walks or reads again):
// after every try that was not stored, `putBack` puts it back as it was before the command, before
// the person is asked or told anything. Another program that only reads lets the body run and
// then stops its commit, so a body's moves are undone here, whatever hold met it.
[[nodiscard]] BankRead changeBankAsked(fw::Database& db, const std::function<bool()>& change,
                                       const std::function<void()>& reportFailure,
                                       const std::function<void()>& putBack);

// readBankRows, with a read that fails for a reason other than the lock told as `failure`, unless
// the bank lacks `table` (opening the bank has told that already).
[[nodiscard]] BankRead readBankRowsTold(fw::Database& db, fw::RecordSet& into, const QString& sql,
                                        const QVariantList& params, const QString& inUse,
                                        const QString& failure, const QString& table);
// The chapters as every chapter list shows them (bank::sql::ChapterList), read so.
[[nodiscard]] BankRead readChapterRows(fw::Database& db, fw::RecordSet& into,
                                       const QString& inUse = BankInUseCancelLeaves);

// Tells the user that a job on the bank failed: `message` (what could not be done) is the box's
// text; why (db's last failure, or `cause`) and the bank file's path are its detail text.
void reportBankFailure(const fw::Database& db, const QString& message);
void reportBankFailure(const fw::Database& db, const QString& message, const QString& cause);
