// The spelling items of a text area's contextual menu: the kit's suggestions for the misspelt
// word under the pointer, "Learn Spelling" and "Ignore Spelling". The menu is the framework's
// ContextMenu, so tests pick an item with a chooser and never see a menu open.
#pragma once

#include "platform/Menu.h"

#include <QPointer>
#include <QStringList>
#include <optional>

class QTextEdit;

namespace fw {

// The misspelt word at a point of an area and what the kit suggests for it.
struct SpellingOffer {
    int start = 0; // in the area's text
    int length = 0;
    QString word;
    QStringList suggestions; // at most the kit's limit
};

// The offer for the word at pos (viewport coordinates); none when no dictionary is loaded or the
// word there is right.
std::optional<SpellingOffer> spellingOfferAt(const QTextEdit* area, const QPoint& pos);

// Replaces length characters at start by text, as one edit of the area's text (undoable, and no
// key press).
void replaceText(QTextEdit* area, int start, int length, const QString& text);

class SpellingMenu {
public:
    // Builds the spelling items for the word at pos (viewport coordinates): the suggestions (or a
    // disabled "No Guesses Found"), a separator, "Learn Spelling", "Ignore Spelling". No items when
    // there is nothing to offer.
    SpellingMenu(QTextEdit* area, const QPoint& pos);

    // The menu being built; code may append items after the spelling items.
    MenuItem& Base() { return menu_.Base(); }
    bool HasSpellingItems() const { return offer_.has_value(); }
    // Appends the standard editing items (after a separator when the spelling items are there).
    void AppendEditItems();

    // Shows the menu at a point of the screen (nothing when it is empty) and carries out the
    // choice: a suggestion replaces the word, Learn and Ignore go to the kit, an editing item acts
    // on the area, and any other item is chosen in the area's window.
    void Popup(const QPoint& globalPosition);

private:
    void act(MenuItem* chosen);

    ContextMenu menu_;
    QPointer<QTextEdit> area_;
    std::optional<SpellingOffer> offer_;
    MenuItem* learn_ = nullptr;
    MenuItem* ignore_ = nullptr;
    std::vector<MenuItem*> suggestions_;
};

} // namespace fw
