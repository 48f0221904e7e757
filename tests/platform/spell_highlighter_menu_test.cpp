// The contextual menu of a spell-checked area: suggestions first, then Learn and Ignore, then the
// standard editing actions; a suggestion replaces the word under the pointer.
#include "SpellFixture.h"

#include "platform/SpellHighlighter.h"

#include <QMenu>
#include <QTextEdit>
#include <memory>

namespace {

// The area is shown at 400×200 so that points map to characters, and suggestions are capped at 5.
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
    // The viewport point inside the character at `position`.
    QPoint pointAt(int position) {
        QTextCursor cursor(area.document());
        cursor.setPosition(position);
        // The cursor rectangle is the caret before the character. Moving its centre 2 pixels right
        // puts the point inside that character, not on the boundary.
        return area.cursorRect(cursor).center() + QPoint(2, 0);
    }
    std::unique_ptr<QMenu> menuAt(int position) {
        // The caller owns the returned menu. unique_ptr deletes it when the test ends.
        return std::unique_ptr<QMenu>(fw::spellingContextMenu(&area, pointAt(position)));
    }
    static QStringList texts(const QMenu& menu) {
        QStringList list;
        for (QAction* a : menu.actions())
            list << (a->isSeparator() ? "-" : a->text());
        return list;
    }
    QTextEdit area;
};

TEST_F(SpellMenu, MisspeltWordOffersSuggestionsThenLearnIgnoreThenEditing) {
    area.setPlainText("We recieve water");
    const auto menu = menuAt(5);
    const QStringList items = texts(*menu);
    const QStringList suggestions = kit().Suggestions("recieve");
    ASSERT_FALSE(suggestions.isEmpty());
    ASSERT_LE(suggestions.size(), 5);
    // The leading items must be the kit's own suggestions, in the same order.
    EXPECT_EQ(items.mid(0, suggestions.size()), suggestions);
    EXPECT_EQ(items.mid(suggestions.size(), 4), QStringList({"-", "Learn Spelling", "Ignore Spelling", "-"}));
    // filter matches substrings, so Copy and Paste must each appear exactly once. On failure, the
    // joined list shows the whole menu.
    EXPECT_TRUE(items.filter("Copy").size() == 1 && items.filter("Paste").size() == 1)
        << items.join('|').toStdString();
}

TEST_F(SpellMenu, ChoosingASuggestionReplacesTheWordUnderThePointer) {
    area.setPlainText("We recieve water\nand recieve more");
    // Line two starts at 17 and "and " ends at 20, so 22 falls inside the second "recieve". Only
    // that occurrence may change.
    const auto menu = menuAt(22);
    ASSERT_EQ(menu->actions().first()->text(), "receive");
    menu->actions().first()->trigger();
    EXPECT_EQ(area.toPlainText(), "We recieve water\nand receive more");
}

TEST_F(SpellMenu, LearnAndIgnoreItemsActOnTheWord) {
    area.setPlainText("hosebed recieve");
    auto menu = menuAt(2);
    const QList<QAction*> actions = menu->actions();
    const auto learn = std::find_if(actions.begin(), actions.end(),
                                    [](QAction* a) { return a->text() == "Learn Spelling"; });
    ASSERT_NE(learn, actions.end());
    (*learn)->trigger();
    EXPECT_TRUE(kit().IsCorrect("hosebed"));

    // "recieve" starts at 8, so 10 falls inside it.
    menu = menuAt(10);
    for (QAction* a : menu->actions())
        if (a->text() == "Ignore Spelling") a->trigger();
    EXPECT_TRUE(kit().IsCorrect("recieve"));
    EXPECT_EQ(area.toPlainText(), "hosebed recieve");
}

TEST_F(SpellMenu, CorrectWordShowsOnlyTheEditingActions) {
    area.setPlainText("We receive water");
    const auto menu = menuAt(5);
    const QStringList items = texts(*menu);
    EXPECT_FALSE(items.contains("Learn Spelling"));
    EXPECT_FALSE(items.contains("receive"));
    EXPECT_FALSE(items.isEmpty());
    // For a correct word, the menu must not start with a separator left over from the spelling
    // items.
    EXPECT_NE(items.first(), "-");
}

TEST_F(SpellMenu, WordWithoutGuessesSaysSo) {
    area.setPlainText("xqzvbk");
    const auto menu = menuAt(2);
    ASSERT_FALSE(menu->actions().isEmpty());
    // When there are no suggestions, a disabled "No Guesses Found" item comes first.
    EXPECT_EQ(menu->actions().first()->text(), "No Guesses Found");
    EXPECT_FALSE(menu->actions().first()->isEnabled());
}

} // namespace
