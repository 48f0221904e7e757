// Marking of misspelt words, and the attachment of spell checking to any text area.
#include "platform/SpellHighlighter.h"

#include "platform/SpellChecker.h"
#include "platform/SpellingMenu.h"

#include <QSignalBlocker>
#include <QTextEdit>

namespace fw {

SpellHighlighter::SpellHighlighter(QTextEdit* area, SpellMarking marking)
    : QSyntaxHighlighter(area->document()), m_marking(marking == SpellMarking::Live) {
    // The kit in force when the area was made; a learned or ignored word, or a dictionary loaded
    // later, clears or brings marks in every area at once.
    connect(&SpellChecker::instance(), &SpellChecker::changed, this, [this] {
        if (m_marking) remark();
    });
}

void SpellHighlighter::setMarking(bool on) {
    if (m_marking == on && !on) return;
    m_marking = on;
    remark();
}

// Marks change only the look of the text: the document's change signals stay quiet, so the area
// reports no change of its text (the layout is told directly and repaints).
void SpellHighlighter::remark() {
    const QSignalBlocker quiet(document());
    rehighlight();
}

SpellHighlighter* SpellHighlighter::of(const QTextEdit* area) {
    return area->document()->findChild<SpellHighlighter*>(QString(), Qt::FindDirectChildrenOnly);
}

void SpellHighlighter::highlightBlock(const QString& text) {
    if (!m_marking) return;
    QTextCharFormat mark;
    mark.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    mark.setUnderlineColor(Qt::red);
    for (const SpellWord& w : SpellChecker::instance().Misspellings(text))
        setFormat(w.start, w.length, mark);
}

SpellHighlighter* attachSpellChecking(QTextEdit* area, SpellMarking marking) {
    if (SpellHighlighter* existing = SpellHighlighter::of(area)) return existing;
    auto* highlighter = new SpellHighlighter(area, marking);
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the request in viewport coordinates.
    QObject::connect(area, &QWidget::customContextMenuRequested, area, [area](const QPoint& pos) {
        SpellingMenu menu(area, pos);
        menu.AppendEditItems();
        menu.Popup(area->viewport()->mapToGlobal(pos));
    });
    return highlighter;
}

} // namespace fw
