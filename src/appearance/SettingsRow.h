// Storing the appearance the user chose in the bank's one settings row, as the skin chooser and
// the font panel do.
#pragma once

#include "platform/Database.h"

#include <QString>
#include <functional>

// The text size a stored size text gives, on screen and on paper: its leading number, fraction
// kept. Nothing, zero or less is the platform's size (0), and a size past 200 is held at 200, which
// still fits a question on the card and a line on the page; the text itself is stored as typed.
double textSizeFromText(const QString& text);

// Selects the settings row afresh into `row`, lets `assign` set its columns, then writes them. A
// bank without the row, or a write that fails, is told to the user as "<what> could not be
// saved." with the cause in the detail; what was chosen still stands on screen. A bank without
// the settings table stores nothing and says no more: it was told of when it was opened. True
// when the row was written.
bool storeSettings(fw::Database& db, fw::RecordSet& row, const QString& what,
                   const std::function<void(fw::RecordSet& row)>& assign);
