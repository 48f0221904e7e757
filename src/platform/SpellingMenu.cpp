// The spelling items of contextual menus and what choosing them does.
#include "platform/SpellingMenu.h"

#include "platform/SpellChecker.h"
#include "platform/Window.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace fw {

// Maps the point to a cursor, finds the misspelt word in that cursor's block that holds it, and
// turns its block offset into a position in the whole text by adding the block's start.
std::optional<SpellingOffer> spellingOfferAt(const QTextEdit* area, const QPoint& pos) {
    const SpellChecker& kit = SpellChecker::instance();
    if (!kit.HasDictionary()) return std::nullopt;
    const QTextCursor at = area->cursorForPosition(pos);
    const QTextBlock block = at.block();
    const int offset = at.positionInBlock();
    // The end is inclusive: for a word at 4 of length 5, offsets 4 through 9 match, so a point
    // just after its last letter still finds it.
    for (const SpellWord& w : kit.Misspellings(block.text()))
        if (offset >= w.start && offset <= w.start + w.length)
            return SpellingOffer{block.position() + w.start, w.length, w.word, kit.Suggestions(w.word)};
    return std::nullopt;
}

void replaceText(QTextEdit* area, int start, int length, const QString& text) {
    QTextCursor cursor(area->document());
    cursor.setPosition(start);
    // Selecting from start to start + length with the anchor kept makes insertText replace that
    // span in a single edit.
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

SpellingMenu::SpellingMenu(QTextEdit* area, const QPoint& pos)
    : area_(area), offer_(spellingOfferAt(area, pos)) {
    // Without an offer no spelling items are added, so the menu stays empty until AppendEditItems
    // or other code fills it.
    if (!offer_) return;
    MenuItem& base = Base();
    for (const QString& suggestion : offer_->suggestions)
        suggestions_.push_back(base.Append("MagicSpellerSuggestion", suggestion));
    if (offer_->suggestions.isEmpty())
        base.Append("MagicSpellerNoGuesses", QObject::tr("No Guesses Found"))->SetEnabled(false);
    base.Append("", "-");
    learn_ = base.Append("MagicSpellerLearn", QObject::tr("Learn Spelling"));
    ignore_ = base.Append("MagicSpellerIgnore", QObject::tr("Ignore Spelling"));
}

void SpellingMenu::AppendEditItems() {
    MenuItem& base = Base();
    // The separator goes only between groups, so with no spelling items the editing items come
    // first.
    if (base.Count() > 0) base.Append("", "-");
    base.Append("EditUndo", QObject::tr("Undo"));
    base.Append("", "-");
    base.Append("EditCut", QObject::tr("Cut"));
    base.Append("EditCopy", QObject::tr("Copy"));
    base.Append("EditPaste", QObject::tr("Paste"));
    base.Append("EditClear", QObject::tr("Delete"));
    base.Append("", "-");
    base.Append("EditSelectAll", QObject::tr("Select All"));
}

void SpellingMenu::Popup(const QPoint& globalPosition) {
    // An empty menu is never shown, and nothing is acted on.
    if (Base().Count() == 0) return;
    act(menu_.Popup(globalPosition));
}

void SpellingMenu::act(MenuItem* chosen) {
    // area_ is a QPointer, so it is null when the area was destroyed while the menu was up, and
    // the choice is then dropped.
    if (!chosen || !area_) return;
    if (offer_) {
        const auto suggestion = std::find(suggestions_.begin(), suggestions_.end(), chosen);
        if (suggestion != suggestions_.end()) {
            // The item's own text is the replacement, put at the place the offer recorded when the
            // menu was built.
            replaceText(area_, offer_->start, offer_->length, chosen->Text());
            return;
        }
        if (chosen == learn_) {
            SpellChecker::instance().Learn(offer_->word);
            return;
        }
        if (chosen == ignore_) {
            SpellChecker::instance().Ignore(offer_->word);
            return;
        }
    }
    if (chosen->IsEditItem()) {
        PerformEditItem(area_, chosen->Name());
        return;
    }
    // Items added by other code go to the area's window as menu choices, but only when that window
    // is a framework Window.
    if (auto* window = qobject_cast<Window*>(area_->window())) window->ChooseMenuItem(chosen->Name());
}

} // namespace fw
