// The contextual menu of a spell-checked area: suggestions first, then Learn and Ignore, then the
// editing items; a suggestion replaces the word under the pointer.
#include "SpellFixture.h"
#include "SpellMenuPick.h"

#include "platform/SpellHighlighter.h"

#include <QTextEdit>

namespace {

// The editing items expected after the spelling items, in order, with separators as "-".
const QStringList kEditItems{"Undo", "-", "Cut", "Copy", "Paste", "Delete", "-", "Select All"};

class SpellMenu : public SpellTest {
protected:
    void SetUp() override {
        SpellTest::SetUp();
        loadDictionary();
        kit().SetSuggestionCount(5);
        area.resize(400, 200);
        area.show(); // laid out, so that points map to characters
        fw::attachSpellChecking(&area);
    }
    // Opens the contextual menu on the character at `position`.
    void contextClick(int position) {
        QTextCursor cursor(area.document());
        cursor.setPosition(position);
        // The signal is emitted at a point inside the character at position, which runs whatever
        // the attach call connected to it.
        emit area.customContextMenuRequested(area.cursorRect(cursor).center() + QPoint(2, 0));
    }
    QTextEdit area;
};

TEST_F(SpellMenu, MisspeltWordOffersSuggestionsThenLearnIgnoreThenEditing) {
    area.setPlainText("We recieve water");
    // The pick object is made before the click, and its texts are read after it.
    SpellMenuPick user;
    contextClick(5);
    const QStringList suggestions = kit().Suggestions("recieve");
    ASSERT_TRUE(suggestions.contains("receive"));
    ASSERT_LE(suggestions.size(), 5);
    // The whole menu is compared: suggestions, a separator, Learn, Ignore, a separator, then the
    // editing items.
    EXPECT_EQ(user.texts,
              suggestions + QStringList({"-", "Learn Spelling", "Ignore Spelling", "-"}) + kEditItems);
}

TEST_F(SpellMenu, ChoosingASuggestionReplacesTheWordUnderThePointer) {
    area.setPlainText("We recieve water\nand recieve more");
    SpellMenuPick user("receive");
    contextClick(22);
    EXPECT_EQ(area.toPlainText(), "We recieve water\nand receive more");
}

TEST_F(SpellMenu, LearnAndIgnoreActOnTheWord) {
    area.setPlainText("hosebed recieve");
    {
        SpellMenuPick user("Learn Spelling");
        contextClick(2);
    }
    EXPECT_TRUE(kit().IsCorrect("hosebed"));
    {
        SpellMenuPick user("Ignore Spelling");
        contextClick(10);
    }
    EXPECT_TRUE(kit().IsCorrect("recieve"));
    EXPECT_EQ(area.toPlainText(), "hosebed recieve");
}

TEST_F(SpellMenu, CorrectWordShowsOnlyTheEditingItemsAndTheyActOnTheArea) {
    area.setPlainText("We receive water");
    SpellMenuPick user("Select All");
    contextClick(5);
    // For a correct word, only the editing items appear, and Select All must act on this area.
    EXPECT_EQ(user.texts, kEditItems);
    EXPECT_EQ(area.textCursor().selectedText(), "We receive water");
}

TEST_F(SpellMenu, WordWithoutGuessesSaysSo) {
    area.setPlainText("xqzvbk");
    SpellMenuPick user("No Guesses Found");
    contextClick(2);
    ASSERT_FALSE(user.texts.isEmpty());
    EXPECT_EQ(user.texts.first(), "No Guesses Found");
    // The picked placeholder item must be disabled.
    EXPECT_FALSE(user.pickedEnabled);
}

} // namespace
