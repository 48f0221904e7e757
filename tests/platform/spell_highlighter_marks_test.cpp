// The marking of misspelt words in a text area: live on an attached area, on request for the
// kit's marking call, cleared when a word is learned.
#include "SpellFixture.h"

#include "platform/MagicSpeller.h"
#include "platform/SpellHighlighter.h"

#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace {

struct Mark {
    int start, length;
    bool operator==(const Mark&) const = default;
};

// The spelling marks the highlighter put on the first block of the area.
QList<Mark> marks(const QTextEdit& area) {
    QList<Mark> found;
    for (const QTextLayout::FormatRange& r : area.document()->firstBlock().layout()->formats()) {
        if (r.format.underlineStyle() != QTextCharFormat::SpellCheckUnderline) continue;
        EXPECT_EQ(r.format.underlineColor(), QColor(Qt::red));
        found.append({r.start, r.length});
    }
    return found;
}

TEST_F(SpellTest, AttachedAreaMarksMisspeltWordsAsTyped) {
    loadDictionary();
    QTextEdit area;
    fw::attachSpellChecking(&area);
    area.setPlainText("We recieve the hose");
    EXPECT_EQ(marks(area), QList<Mark>({{3, 7}}));

    area.moveCursor(QTextCursor::End);
    area.insertPlainText(" adn water");
    EXPECT_EQ(marks(area), QList<Mark>({{3, 7}, {20, 3}}));
}

TEST_F(SpellTest, LearningAWordClearsItsMarksEverywhere) {
    loadDictionary();
    QTextEdit first, second;
    fw::attachSpellChecking(&first);
    fw::attachSpellChecking(&second);
    first.setPlainText("the hosebed");
    second.setPlainText("hosebed and recieve");
    ASSERT_EQ(marks(second).size(), 2);

    kit().Learn("hosebed");
    EXPECT_TRUE(marks(first).isEmpty());
    EXPECT_EQ(marks(second), QList<Mark>({{12, 7}}));
}

TEST_F(SpellTest, DictionaryLoadedLaterBringsTheMarks) {
    QTextEdit area;
    fw::attachSpellChecking(&area);
    area.setPlainText("We recieve");
    EXPECT_TRUE(marks(area).isEmpty());
    loadDictionary();
    EXPECT_EQ(marks(area), QList<Mark>({{3, 7}}));
}

// The kit's marking call marks only the listed areas, and only once a dictionary is there;
// marking is no change of the text.
TEST_F(SpellTest, HiliteErrorsMarksListedAreasAndEmptiesTheList) {
    QTextEdit listed, other;
    for (QTextEdit* area : {&listed, &other}) {
        fw::attachSpellChecking(area, fw::SpellMarking::OnRequest);
        area->setPlainText("We recieve");
    }
    int changes = 0;
    QObject::connect(&listed, &QTextEdit::textChanged, [&changes] { ++changes; });

    fw::MagicSpeller_fieldsToCheck().append(&listed);
    fw::MagicSpeller_hiliteErrors();
    EXPECT_EQ(fw::MagicSpeller_fieldsToCheck().size(), 1) << "without a dictionary the list stays";
    EXPECT_TRUE(marks(listed).isEmpty());

    loadDictionary();
    EXPECT_TRUE(marks(listed).isEmpty()) << "nothing is marked before it is asked for";
    fw::MagicSpeller_hiliteErrors();
    EXPECT_TRUE(fw::MagicSpeller_fieldsToCheck().isEmpty());
    EXPECT_EQ(marks(listed), QList<Mark>({{3, 7}}));
    EXPECT_TRUE(marks(other).isEmpty());
    EXPECT_EQ(changes, 0);
}

} // namespace
