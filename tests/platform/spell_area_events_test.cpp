// The kit's text area (MagicSpellerTA): its key event, its contextual-menu event and marking
// while typing.
#include "SpellFixture.h"
#include "SpellMenuPick.h"

#include "platform/MagicSpeller.h"
#include "platform/MagicSpellerTA.h"
#include "platform/Menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// Each test gets a loaded dictionary and a new, shown 400 by 200 area without a parent, which
// TearDown deletes before the base fixture's own teardown.
class SpellArea : public SpellTest {
protected:
    void SetUp() override {
        SpellTest::SetUp();
        loadDictionary();
        area = new fw::MagicSpellerTA(nullptr);
        area->resize(400, 200);
        area->show();
    }
    void TearDown() override {
        delete area;
        SpellTest::TearDown();
    }
    // Right-clicks the viewport two pixels right of the cursor's centre at a character position;
    // in "Roll the hsoe" position 10 falls between h and s, inside the misspelled word.
    void contextClick(int position) {
        QTextCursor cursor(area->document());
        cursor.setPosition(position);
        const QPoint at = area->cursorRect(cursor).center() + QPoint(2, 0);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, area->viewport()->mapToGlobal(at));
        QApplication::sendEvent(area->viewport(), &event);
    }
    // Sends the key press straight to the area, so its key event sees it as a typed key.
    void type(Qt::Key key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(area, &press);
    }
    // Counts spell-check underlined ranges in the first block's layout only, so marks in later
    // blocks are not counted.
    int marks() const {
        int count = 0;
        for (const QTextLayout::FormatRange& r : area->document()->firstBlock().layout()->formats())
            if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) ++count;
        return count;
    }
    fw::MagicSpellerTA* area = nullptr;
};

// The notes area's handler puts the Edit menu's Copy, Paste and Cut right after the kit's items.
TEST_F(SpellArea, HandlerAppendsItsItemsAfterTheSpellingItems) {
    area->SetText("Roll the hsoe");
    area->SetReadOnly(false);
    fw::MenuItem edit("EditMenu");
    edit.Append("EditCopy", "&Copy");
    edit.Append("EditPaste", "&Paste");
    edit.Append("EditCut", "Cu&t");
    QPoint handed(-1, -1);
    area->MagicSpeller_ConstructContextualMenu = [&](fw::MenuItem* base, int x, int y) {
        handed = {x, y};
        base->Append(edit.Child("EditCopy"));
        base->Append(edit.Child("EditPaste"));
        base->Append(edit.Child("EditCut"));
        return true;
    };
    // The first five characters, "Roll ", are selected, so picking Cut leaves "the hsoe".
    area->SetSelStart(0);
    area->SetSelLength(5);
    SpellMenuPick user("Cu&t");
    contextClick(10);

    const QStringList suggestions = kit().Suggestions("hsoe");
    // The menu holds the suggestions, a separator and the two spelling items, then the handler's
    // three items in the order it appended them.
    EXPECT_EQ(user.texts, suggestions + QStringList({"-", "Learn Spelling", "Ignore Spelling", "&Copy",
                                                     "&Paste", "Cu&t"}));
    // The handler gets coordinates that lie inside the area's 400 by 200 rectangle.
    EXPECT_TRUE(QRect(0, 0, 400, 200).contains(handed));
    EXPECT_EQ(area->Text(), "the hsoe") << "Cut acted on the area";
}

TEST_F(SpellArea, HandlerDecliningOrNoneShowsTheKitsOwnMenu) {
    area->SetText("Roll the hsoe");
    bool asked = false;
    area->MagicSpeller_ConstructContextualMenu = [&](fw::MenuItem*, int, int) {
        asked = true;
        return false;
    };
    {
        SpellMenuPick user;
        contextClick(10);
        EXPECT_TRUE(asked);
        // When the handler declines, the kit's own editing items follow Ignore Spelling.
        EXPECT_EQ(user.texts.mid(user.texts.indexOf("Ignore Spelling") + 1),
                  QStringList({"-", "Undo", "-", "Cut", "Copy", "Paste", "Delete", "-", "Select All"}));
    }
    area->MagicSpeller_ConstructContextualMenu = nullptr;
    // With no handler, the kit's menu is shown once, and picking the suggestion replaces the
    // misspelled word.
    SpellMenuPick user("hose");
    contextClick(10);
    EXPECT_EQ(user.shows, 1);
    EXPECT_EQ(area->Text(), "Roll the hose");
}

TEST_F(SpellArea, KeyEventConsumesOrLetsTheKeyBeTyped) {
    area->SetReadOnly(false);
    area->SetText("We recieve");
    area->moveCursor(QTextCursor::End);
    QStringList keys;
    // Returning true consumes the key, so x is reported but not typed, while s and Return are
    // typed, Return as \r in Text.
    area->MagicSpellerTA_KeyDown = [&](const QString& key) {
        keys << key;
        return key == "x";
    };
    type(Qt::Key_X, "x");
    EXPECT_EQ(area->Text(), "We recieve");
    EXPECT_EQ(marks(), 0) << "nothing is marked before it is asked for or typed";
    type(Qt::Key_S, "s");
    type(Qt::Key_Return, "\r");
    EXPECT_EQ(keys, QStringList({"x", "s", "\r"}));
    EXPECT_EQ(area->Text(), "We recieves\r");
    EXPECT_EQ(marks(), 1) << "typing turns on the marking";
}

TEST_F(SpellArea, FocusMarkingOfTheKitMarksTheWholeArea) {
    area->SetText("We recieve teh hose");
    EXPECT_EQ(marks(), 0);
    // Registering the area and calling the marking routine marks recieve and teh, two ranges, and
    // leaves the text as it was.
    fw::MagicSpeller_fieldsToCheck().append(area);
    fw::MagicSpeller_hiliteErrors();
    EXPECT_EQ(marks(), 2);
    EXPECT_EQ(area->Text(), "We recieve teh hose");
}

// A correction made in the spell-check dialog changes the area's Text but is no key press.
TEST_F(SpellArea, DialogCorrectionChangesTextWithoutAKeyEvent) {
    area->SetText("Roll the hsoe\rnow");
    int keys = 0;
    area->MagicSpellerTA_KeyDown = [&keys](const QString&) {
        ++keys;
        return false;
    };
    // The driver plays the dialog: it replaces hsoe by hose, applies the change and closes.
    fw::SpellCheckDialog::SetDriver([](fw::SpellCheckDialog& dialog) {
        dialog.setReplacement("hose");
        dialog.Change();
        dialog.Done();
    });
    fw::MagicSpeller_fieldsToCheck().append(area);
    fw::MagicSpeller_checkSpelling();
    EXPECT_EQ(area->Text(), "Roll the hose\rnow");
    // The change reached Text without any call of the key handler.
    EXPECT_EQ(keys, 0);
}

} // namespace
