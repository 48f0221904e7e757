// Spell checking on a text area: the marking of misspelt words (the platform's spell-check
// underline, in red) and the spelling items of the area's contextual menu. Any QTextEdit can take
// it through attachSpellChecking; the kit's own area class builds on the same pieces.
#pragma once

#include <QSyntaxHighlighter>

class QMenu;
class QPoint;
class QTextEdit;

namespace fw {

// Live: misspelt words are marked at once and as they are typed. OnRequest: nothing is marked
// until the area's marking is asked for (MagicSpeller_hiliteErrors, or setMarking(true)); from
// then on the area is marked live.
enum class SpellMarking { Live, OnRequest };

class SpellHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    SpellHighlighter(QTextEdit* area, SpellMarking marking);

    bool marking() const { return m_marking; }
    void setMarking(bool on);

    // The highlighter attached to the area, or nullptr.
    static SpellHighlighter* of(const QTextEdit* area);

protected:
    void highlightBlock(const QString& text) override;

private:
    void remark();

    bool m_marking;
};

// Attaches the highlighter and the spelling contextual menu to the area (once; a second call
// returns the highlighter already there).
SpellHighlighter* attachSpellChecking(QTextEdit* area, SpellMarking marking = SpellMarking::Live);

// Adds the spelling items for the misspelt word at pos (viewport coordinates) to the menu: up to
// the kit's limit of suggestions (or a disabled "No Guesses Found"), a separator, "Learn Spelling"
// and "Ignore Spelling". A suggestion replaces the word in the area. Adds nothing when no
// dictionary is loaded or the word there is right; returns whether it added anything.
bool addSpellingItems(QMenu* menu, QTextEdit* area, const QPoint& pos);

// The area's whole contextual menu, not shown: the spelling items, a separator, then the area's
// standard editing actions. The caller owns it (exec it, or inspect it in a test).
QMenu* spellingContextMenu(QTextEdit* area, const QPoint& pos);

} // namespace fw
