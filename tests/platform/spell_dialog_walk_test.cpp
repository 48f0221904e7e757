// The spell-check dialog walks the misspellings of its areas in order and corrects them in place.
// The dialog object is driven directly; it is never run modal.
#include "SpellFixture.h"

#include "platform/MagicSpeller.h"

#include <QHash>
#include <QTextEdit>

namespace {

// Before each test, a dictionary is loaded and two areas get misspellings: "Teh" in the first, and
// "recieve" and "hsoe" in the second.
class SpellDialog : public SpellTest {
protected:
    void SetUp() override {
        SpellTest::SetUp();
        loadDictionary();
        first.setPlainText("Teh crew");
        second.setPlainText("We recieve\nthe hsoe now");
    }
    QTextEdit first, second;
};

TEST_F(SpellDialog, WalksTwoAreasInOrderAndChangeReplacesTheWord) {
    // Building the dialog already places it on the first misspelling of the first area.
    fw::SpellCheckDialog dialog({&first, &second});
    ASSERT_EQ(dialog.currentArea(), &first);
    EXPECT_EQ(dialog.currentWord(), "Teh");
    // The replacement starts as the first suggestion. value(0) gives an empty string if there is
    // none.
    EXPECT_EQ(dialog.replacement(), dialog.suggestions().value(0));
    dialog.setReplacement("The");
    // Change edits the area and moves on to the next misspelling. If this area has none left, it
    // moves to the next area.
    dialog.Change();
    EXPECT_EQ(first.toPlainText(), "The crew");

    ASSERT_EQ(dialog.currentArea(), &second);
    EXPECT_EQ(dialog.currentWord(), "recieve");
    // The position is an offset within the current area: "We " puts "recieve" at 3.
    EXPECT_EQ(dialog.currentPosition(), 3);
    EXPECT_TRUE(dialog.suggestions().contains("receive"));
    dialog.setReplacement("receive");
    dialog.Change();

    EXPECT_EQ(dialog.currentWord(), "hsoe");
    // "We receive\n" is 11 characters, with the newline counted as one, and "the " brings it to
    // 15. The replacement had the same length as the word, so the offset is the same either way.
    EXPECT_EQ(dialog.currentPosition(), 15);
    dialog.setReplacement("hose");
    dialog.Change();

    EXPECT_TRUE(dialog.complete());
    // After the last word, the dialog is complete and has no current area.
    EXPECT_EQ(dialog.currentArea(), nullptr);
    EXPECT_EQ(second.toPlainText(), "We receive\nthe hose now");
}

TEST_F(SpellDialog, IgnoreAndLearnMoveOnAndSkipLaterOccurrences) {
    first.setPlainText("Teh teh hosebed");
    second.setPlainText("Teh hosebed");
    fw::SpellCheckDialog dialog({&first, &second});
    // Ignore skips "Teh" from here on, including in the second area. "teh" is a different word and
    // still comes up.
    dialog.Ignore();
    EXPECT_EQ(dialog.currentWord(), "teh") << "Ignore is for the word as written";
    dialog.Ignore();
    EXPECT_EQ(dialog.currentWord(), "hosebed");
    // Learn adds the word to the kit, so its later occurrence is skipped and the walk ends.
    // Neither action edits the text.
    dialog.Learn();
    EXPECT_TRUE(dialog.complete());
    EXPECT_TRUE(kit().IsCorrect("hosebed"));
    EXPECT_EQ(first.toPlainText(), "Teh teh hosebed");
}

TEST_F(SpellDialog, CancelTakesBackTheChangesDoneKeepsThem) {
    {
        fw::SpellCheckDialog dialog({&first, &second});
        dialog.setReplacement("The");
        dialog.Change();
        dialog.setReplacement("received");
        dialog.Change();
        ASSERT_EQ(second.toPlainText(), "We received\nthe hsoe now");
        // Cancel takes back the edits in both areas and gives the Rejected result.
        dialog.Cancel();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(first.toPlainText(), "Teh crew");
    EXPECT_EQ(second.toPlainText(), "We recieve\nthe hsoe now");

    fw::SpellCheckDialog dialog({&first, &second});
    dialog.setReplacement("The");
    dialog.Change();
    // Done keeps the edits and gives the Accepted result.
    dialog.Done();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(first.toPlainText(), "The crew");
}

// The kit's call runs the dialog over the listed areas and empties the list when it closes.
TEST_F(SpellDialog, CheckSpellingRunsTheDialogOverTheListAndEmptiesIt) {
    const QHash<QString, QString> corrections{{"Teh", "The"}, {"recieve", "receive"}, {"hsoe", "hose"}};
    QStringList seen;
    // The driver is called instead of running the dialog modally. Here it changes each word until
    // the walk is complete.
    fw::SpellCheckDialog::SetDriver([&](fw::SpellCheckDialog& dialog) {
        while (!dialog.complete()) {
            seen << dialog.currentWord();
            dialog.setReplacement(corrections.value(dialog.currentWord()));
            dialog.Change();
        }
        dialog.Done();
    });
    fw::MagicSpeller_fieldsToCheck().append(&first);
    fw::MagicSpeller_fieldsToCheck().append(&second);
    // The call runs the dialog over the listed areas and then empties the list.
    fw::MagicSpeller_checkSpelling();

    EXPECT_EQ(seen, QStringList({"Teh", "recieve", "hsoe"}));
    EXPECT_EQ(second.toPlainText(), "We receive\nthe hose now");
    EXPECT_TRUE(fw::MagicSpeller_fieldsToCheck().isEmpty());
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SpellDialog, CheckSpellingWithoutDictionarySaysSoAndEmptiesTheList) {
    // A fresh kit has no dictionary. The call must give one message, never run the driver, and
    // still empty the list.
    fw::SpellChecker::setInstance(std::make_unique<fw::SpellChecker>());
    bool ran = false;
    fw::SpellCheckDialog::SetDriver([&](fw::SpellCheckDialog&) { ran = true; });
    fw::MagicSpeller_fieldsToCheck().append(&first);
    fw::MagicSpeller_checkSpelling();
    EXPECT_FALSE(ran);
    EXPECT_EQ(messages().size(), 1);
    EXPECT_TRUE(fw::MagicSpeller_fieldsToCheck().isEmpty());
    EXPECT_EQ(first.toPlainText(), "Teh crew");
}

} // namespace
