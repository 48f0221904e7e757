// Marking and contextual-menu corrections for spell-checked text areas.
#include "platform/SpellHighlighter.h"

#include "platform/SpellChecker.h"

#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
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
        QMenu* menu = spellingContextMenu(area, pos);
        menu->exec(area->viewport()->mapToGlobal(pos));
        delete menu;
    });
    return highlighter;
}

bool addSpellingItems(QMenu* menu, QTextEdit* area, const QPoint& pos) {
    SpellChecker& kit = SpellChecker::instance();
    if (!kit.HasDictionary()) return false;
    const QTextCursor at = area->cursorForPosition(pos);
    const QTextBlock block = at.block();
    const int offset = at.positionInBlock();
    for (const SpellWord& w : kit.Misspellings(block.text())) {
        if (offset < w.start || offset > w.start + w.length) continue;
        const int start = block.position() + w.start;
        const QPointer<QTextEdit> target(area);
        const QStringList suggestions = kit.Suggestions(w.word);
        for (const QString& suggestion : suggestions) {
            QObject::connect(menu->addAction(suggestion), &QAction::triggered, menu,
                             [target, start, w, suggestion] {
                                 if (!target) return;
                                 QTextCursor cursor(target->document());
                                 cursor.setPosition(start);
                                 cursor.setPosition(start + w.length, QTextCursor::KeepAnchor);
                                 cursor.insertText(suggestion);
                             });
        }
        if (suggestions.isEmpty()) menu->addAction(QObject::tr("No Guesses Found"))->setEnabled(false);
        menu->addSeparator();
        const QString word = w.word;
        QObject::connect(menu->addAction(QObject::tr("Learn Spelling")), &QAction::triggered, menu,
                         [word] { SpellChecker::instance().Learn(word); });
        QObject::connect(menu->addAction(QObject::tr("Ignore Spelling")), &QAction::triggered, menu,
                         [word] { SpellChecker::instance().Ignore(word); });
        return true;
    }
    return false;
}

QMenu* spellingContextMenu(QTextEdit* area, const QPoint& pos) {
    // The standard menu wants document coordinates (for links under the pointer).
    const QPoint documentPos =
        pos + QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    QMenu* standard = area->createStandardContextMenu(documentPos);
    auto* menu = new QMenu(area);
    if (addSpellingItems(menu, area, pos)) menu->addSeparator();
    for (QAction* action : standard->actions()) {
        action->setParent(menu);
        menu->addAction(action);
    }
    delete standard;
    return menu;
}

} // namespace fw
