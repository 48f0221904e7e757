// The bank's one settings row: the one way it is read (through the lock wait), and storing the
// appearance the user chose in it, as the skin chooser, the font panel and the printing centre do.
#pragma once

#include "bank/BankConnection.h"
#include "platform/Database.h"

#include <QString>
#include <functional>

// The text size a stored size text gives, on screen and on paper: its leading number, fraction
// kept. Nothing, zero or less is the platform's size (0), and a size past 200 is held at 200, which
// still fits a question on the card and a line on the page; the text itself is stored as typed.
double textSizeFromText(const QString& text);

// Selects the settings row into `row`, every column the program reads or writes. While another
// program holds the bank it waits, then asks Retry/Cancel with `inUse` (readBank); `row` changes
// only when the read is Done (a bank without the row gives a set with none). Failed leaves the
// cause on db for the caller to tell, or not: a bank without the settings table was told of when
// it was opened.
[[nodiscard]] BankRead readSettings(fw::Database& db, fw::RecordSet& row,
                                    const QString& inUse = BankInUseCancelLeaves);
// The same read for a display that shows the row again as it moves: it waits for another
// program's lock as long as every statement does, but when the lock stays it asks nothing and
// gives Abandoned, so that a person who has just cancelled a command is not asked again by the
// display that follows it, and the display keeps what it shows.
[[nodiscard]] BankRead refreshSettings(fw::Database& db, fw::RecordSet& row);

// Tells the user that "<what>" could not be saved because the bank has no settings row.
void reportNoSettingsRow(const fw::Database& db, const QString& what);

// Reads the settings row afresh into `row`, lets `assign` set its columns, then writes them, the
// write too waiting for another program's lock; Cancel stores nothing and says no more. A bank
// without the row, or a read or write that fails, is told to the user as "<what> could not be
// saved." with the cause in the detail; what was chosen still stands on screen. A bank without
// the settings table stores nothing and says no more. Done when the row was written; Abandoned
// (Cancel) tells a caller that its command leaves the window as it was.
[[nodiscard]] BankRead storeSettings(fw::Database& db, fw::RecordSet& row, const QString& what,
                                     const std::function<void(fw::RecordSet& row)>& assign);
