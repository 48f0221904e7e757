// The kit's vocabulary over SpellChecker, SpellHighlighter and SpellCheckDialog.
#include "platform/MagicSpeller.h"

#include "platform/Seam.h"
#include "platform/SpellCheckDialog.h"
#include "platform/SpellChecker.h"
#include "platform/SpellHighlighter.h"

#include <QTextEdit>

namespace fw {
namespace {
// Copies the kit's list and skips each QPointer whose text area has been destroyed since a window
// appended it, so callers only get live widgets; the kit's own list is left unchanged.
QList<QTextEdit*> liveAreas() {
    QList<QTextEdit*> areas;
    for (const QPointer<QTextEdit>& area : SpellChecker::instance().FieldsToCheck())
        if (area) areas.append(area);
    return areas;
}
} // namespace

bool MagicSpeller_initialize(const QString& dictionaryItem) {
    return SpellChecker::instance().LoadBaseDictionary(dictionaryItem);
}

void MagicSpeller_setMaxSuggestions(int count) {
    SpellChecker::instance().SetSuggestionCount(count);
}
int MagicSpeller_maxSuggestions() {
    return SpellChecker::instance().SuggestionCount();
}

QList<QPointer<QTextEdit>>& MagicSpeller_fieldsToCheck() {
    return SpellChecker::instance().FieldsToCheck();
}

void MagicSpeller_checkSpelling() {
    SpellChecker& kit = SpellChecker::instance();
    if (kit.HasDictionary())
        RunSpellCheck(liveAreas());
    else
        seam().MsgBox("No spelling dictionary is loaded, so the spelling cannot be checked.");
    // The list is emptied whether the dialog ran or the message box was shown, so a missing
    // dictionary still discards the queued areas.
    kit.FieldsToCheck().clear();
}

void MagicSpeller_hiliteErrors() {
    SpellChecker& kit = SpellChecker::instance();
    // Returning here, before the clear at the end, leaves the listed areas queued for a later call
    // once a dictionary is loaded.
    if (!kit.HasDictionary()) return;
    for (QTextEdit* area : liveAreas()) {
        SpellHighlighter* highlighter = SpellHighlighter::of(area);
        // An area with no highlighter yet gets one in OnRequest mode, and the next line switches
        // marking on for new and existing highlighters alike.
        if (!highlighter) highlighter = new SpellHighlighter(area, SpellMarking::OnRequest);
        highlighter->setMarking(true);
    }
    kit.FieldsToCheck().clear();
}

} // namespace fw
