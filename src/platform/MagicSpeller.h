// The spell-check kit in the vocabulary the program's windows use: the splash window hands it
// the base dictionary, and the study window lists its text areas for marking or for the
// spell-check dialog. All of it works on the kit in force (fw::SpellChecker::instance()).
#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class QTextEdit;

namespace fw {

// Loads the base dictionary from the item ("MagicSpeller SCOWL-6 base dict", a folder holding
// one Hunspell .aff/.dic pair). A dictionary that cannot be opened is reported in the kit's own
// message box; returns whether it loaded.
bool MagicSpeller_initialize(const QString& dictionaryItem);

// The most suggestions offered for a misspelt word (the program sets 5 at start-up).
void MagicSpeller_setMaxSuggestions(int count);
int MagicSpeller_maxSuggestions();

// The areas to work on; windows append to it, the two calls below empty it.
QList<QPointer<QTextEdit>>& MagicSpeller_fieldsToCheck();

// Opens the modal "Spell Check" dialog over the listed areas, returns when it is closed, and
// empties the list. Without a dictionary it says so in a message box instead.
void MagicSpeller_checkSpelling();

// Marks the misspelt words of each listed area and empties the list. Does nothing (the list
// included) while no dictionary is loaded.
void MagicSpeller_hiliteErrors();

} // namespace fw
