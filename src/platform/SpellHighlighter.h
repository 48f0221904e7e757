// Spell checking on a text area: the marking of misspelt words (the platform's spell-check
// underline, in red) and the spelling contextual menu. Any QTextEdit can take it through
// attachSpellChecking; the kit's own area class (MagicSpellerTA) builds on the same pieces.
#pragma once

#include <QSyntaxHighlighter>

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

// Attaches the highlighter and the contextual menu to the area (once; a second call returns the
// highlighter already there). The menu holds the spelling items (SpellingMenu), then the standard
// editing items.
SpellHighlighter* attachSpellChecking(QTextEdit* area, SpellMarking marking = SpellMarking::Live);

} // namespace fw
