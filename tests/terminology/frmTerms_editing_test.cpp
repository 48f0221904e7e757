// Editing terms in the terminology library: Unlock and Lock, the card following the fields, New
// and Update (a new term stored once, then changed in place), Update of a picked term, Delete
// with its question, and writes that fail.
#include "terminology/TermsTest.h"

namespace {

class frmTermsEditing : public TermsTest {
protected:
    void SetUp() override {
        TermsTest::SetUp();
        addTerm("Pump Test", "A test of a pump's capacity.");
        addTerm("Hydrant", "A water outlet.");
    }
    const QStringList kStored{"Pump Test = A test of a pump's capacity.", "Hydrant = A water outlet."};
};

TEST_F(frmTermsEditing, LockMakesTheFieldsReadOnlyAndTakesTheButtonsAway) {
    frmTerms& w = library();
    support::click(w.cmdUnlock);
    EXPECT_EQ(w.cmdUnlock->Caption(), "Lock");
    EXPECT_EQ(editButtons(w), "NUD");
    support::click(w.cmdUnlock);
    EXPECT_EQ(w.cmdUnlock->Caption(), "Unlock");
    EXPECT_TRUE(w.txtTerm->ReadOnly());
    EXPECT_TRUE(w.txtDef->ReadOnly());
    EXPECT_EQ(editButtons(w), "---");
    support::typeText(w.txtTerm, "x");
    EXPECT_EQ(w.txtTerm->Text(), "Pump Test");
    support::click(w.cmdUnlock);
    EXPECT_FALSE(w.txtTerm->ReadOnly());
    EXPECT_FALSE(w.txtDef->ReadOnly());
    EXPECT_EQ(editButtons(w), "NUD");
}

// At opening, without Unlock, a key in the definition offers Update for the row the card shows.
TEST_F(frmTermsEditing, AKeyInTheDefinitionOffersUpdateOfTheRowShown) {
    frmTerms& w = library();
    retype(w.txtDef, "Checks the pump.");
    EXPECT_EQ(w.lblDef->Text(), "Checks the pump.");
    EXPECT_EQ(w.lblTerm->Text(), "Pump Test");
    EXPECT_EQ(editButtons(w), "-U-");
    support::click(w.cmdSave);
    EXPECT_EQ(storedTerms(), (QStringList{"Pump Test = Checks the pump.", "Hydrant = A water outlet."}));
    EXPECT_EQ(editButtons(w), "N-D");
    EXPECT_EQ(w.txtCount->Text(), "2");
}

TEST_F(frmTermsEditing, AKeyInTheTermChangesOnlyTheCardsTerm) {
    frmTerms& w = library();
    support::typeText(w.txtTerm, "Big ");
    EXPECT_EQ(w.lblTerm->Text(), "Big Pump Test");
    EXPECT_EQ(w.lblDef->Text(), "A test of a pump's capacity.");
    EXPECT_EQ(editButtons(w), "---");
    EXPECT_EQ(storedTerms(), kStored);
}

// The second Update changes the row the first one stored: one new row, carrying the edit.
TEST_F(frmTermsEditing, NewThenUpdateTwiceStoresOneRowWithTheEdit) {
    frmTerms& w = library();
    support::click(w.cmdUnlock);
    support::click(w.cmdNew);
    EXPECT_EQ(shown(w), " /  |  / ");
    EXPECT_EQ(editButtons(w), "-U-");
    EXPECT_EQ(w.txtCount->Text(), "2"); // nothing is stored yet
    support::typeText(w.txtTerm, "  Nozzle reaction ");
    support::typeText(w.txtDef, "The push of the stream. ");
    EXPECT_EQ(
        shown(w),
        "  Nozzle reaction  / The push of the stream.  |   Nozzle reaction  / The push of the stream. ");
    support::click(w.cmdSave);
    EXPECT_EQ(storedTerms(), kStored + QStringList{"Nozzle reaction = The push of the stream."});
    EXPECT_EQ(rows(w), (QStringList{"Hydrant", "Pump Test", "  Nozzle reaction "}));
    EXPECT_EQ(w.txtCount->Text(), "3");
    EXPECT_EQ(editButtons(w), "N-D");

    support::typeText(w.txtDef, "Back.");
    support::click(w.cmdSave);
    EXPECT_EQ(storedTerms(), kStored + QStringList{"Nozzle reaction = The push of the stream. Back."});
    EXPECT_EQ(rows(w), (QStringList{"Hydrant", "Pump Test", "Nozzle reaction"}));
    EXPECT_EQ(w.txtCount->Text(), "3");
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// The list row follows the change of its term; the count stays.
TEST_F(frmTermsEditing, UpdateAfterAPickChangesThatRowOnly) {
    frmTerms& w = library();
    pick(w, "Hydrant");
    retype(w.txtTerm, "Fire hydrant");
    retype(w.txtDef, "A street water outlet.");
    support::click(w.cmdSave);
    EXPECT_EQ(storedTerms(), (QStringList{"Pump Test = A test of a pump's capacity.",
                                          "Fire hydrant = A street water outlet."}));
    EXPECT_EQ(rows(w), (QStringList{"Fire hydrant", "Pump Test"}));
    EXPECT_EQ(w.txtCount->Text(), "2");
    pick(w, "Fire hydrant");
    EXPECT_EQ(w.lblDef->Text(), "A street water outlet.");
}

TEST_F(frmTermsEditing, DeleteAnsweredNoChangesNothing) {
    frmTerms& w = library();
    pick(w, "Hydrant");
    seam->answerMsgBox(fw::MsgNo);
    support::click(w.cmdDelete);
    ASSERT_EQ(seam->messages().size(), 1u);
    EXPECT_EQ(seam->messages()[0].text, "Do you really want to delete definition Hydrant? ");
    EXPECT_EQ(seam->messages()[0].buttons, 36);
    EXPECT_EQ(storedTerms(), kStored);
    EXPECT_EQ(rows(w), (QStringList{"Hydrant", "Pump Test"}));
    EXPECT_EQ(w.txtCount->Text(), "2");
    EXPECT_EQ(editButtons(w), "--D");
}

// Yes removes the row shown and its list row, and leaves nothing behind the card for Update or
// Delete to write: the table's first row is not overwritten.
TEST_F(frmTermsEditing, DeleteAnsweredYesRemovesTheRowShownAndOffersNoMoreWrites) {
    frmTerms& w = library();
    support::click(w.cmdUnlock);
    pick(w, "Hydrant");
    seam->answerMsgBox(fw::MsgYes);
    support::click(w.cmdDelete);
    EXPECT_EQ(storedTerms(), QStringList{"Pump Test = A test of a pump's capacity."});
    EXPECT_EQ(rows(w), QStringList{"Pump Test"});
    EXPECT_EQ(w.txtCount->Text(), "1");
    EXPECT_EQ(shown(w), "Hydrant / A water outlet. | Hydrant / A water outlet.");
    EXPECT_EQ(editButtons(w), "N--");
    support::typeText(w.txtDef, "x");
    EXPECT_EQ(editButtons(w), "---");
    w.cmdSave->Push();
    w.cmdDelete->Push();
    EXPECT_EQ(storedTerms(), QStringList{"Pump Test = A test of a pump's capacity."});
    EXPECT_EQ(seam->messages().size(), 1u);
}

// The row that goes is the one shown, and the question names it, also when the term field has
// been changed into another stored term.
TEST_F(frmTermsEditing, DeleteRemovesTheRowShownWhateverTheTermFieldSays) {
    frmTerms& w = library();
    pick(w, "Pump Test");
    retype(w.txtTerm, "Hydrant");
    support::click(w.cmdDelete);
    ASSERT_EQ(seam->messageTexts(), QStringList{"Do you really want to delete definition Pump Test? "});
    EXPECT_EQ(storedTerms(), QStringList{"Hydrant = A water outlet."});
    EXPECT_EQ(rows(w), QStringList{"Hydrant"});
}

// Of two terms with one title (in any letter case), the second picked is the one shown, the one
// Update changes and the one Delete removes, alone; its list row goes with it.
TEST_F(frmTermsEditing, ThePickedOneOfTwoTermsWithOneTitleIsTheOneShownAndWritten) {
    const qint64 second = addTerm("HYDRANT", "A second outlet.");
    frmTerms& w = library();
    pick(w, "HYDRANT");
    EXPECT_EQ(shown(w), "HYDRANT / A second outlet. | HYDRANT / A second outlet.");
    retype(w.txtDef, "A spare outlet.");
    support::click(w.cmdSave);
    EXPECT_EQ(fx().value("SELECT def FROM Terms WHERE ID = ?", {second}), "A spare outlet.");
    seam->answerMsgBox(fw::MsgYes);
    support::click(w.cmdDelete);
    EXPECT_EQ(seam->messageTexts(), QStringList{"Do you really want to delete definition HYDRANT? "});
    EXPECT_EQ(storedTerms(), kStored);
    EXPECT_EQ(rows(w), (QStringList{"Hydrant", "Pump Test"}));
    EXPECT_EQ(w.txtCount->Text(), "2");
    pick(w, "Pump Test");
    pick(w, "Hydrant");
    EXPECT_EQ(w.txtDef->Text(), "A water outlet.");
}

TEST_F(frmTermsEditing, ATermWithQuotesIsStoredFoundChangedAndDeleted) {
    frmTerms& w = library();
    support::click(w.cmdUnlock);
    support::click(w.cmdNew);
    support::typeText(w.txtTerm, "O'Neil's rule");
    support::typeText(w.txtDef, "Say \"when\".");
    support::click(w.cmdSave);
    EXPECT_EQ(fx().value("SELECT def FROM Terms WHERE terms = ?", {"O'Neil's rule"}), "Say \"when\".");

    w.Close();
    frmTerms& again = library();
    search(again, "o'neil's rule");
    EXPECT_EQ(again.lblTerm->Text(), "O'Neil's rule");
    retype(again.txtDef, "Don't.");
    support::click(again.cmdSave);
    EXPECT_EQ(fx().value("SELECT def FROM Terms WHERE terms = ?", {"O'Neil's rule"}), "Don't.");

    pick(again, "O'Neil's rule");
    support::click(again.cmdDelete);
    EXPECT_EQ(seam->messageTexts(), QStringList{"Do you really want to delete definition O'Neil's rule? "});
    EXPECT_EQ(storedTerms(), kStored);
    EXPECT_EQ(rows(again), (QStringList{"Hydrant", "Pump Test"}));
}

// A write the database refuses is reported, and the list, the count and the buttons stay as
// they were, so that nothing claims it was stored.
struct RefusedWrite {
    const char* name;
    const char* trigger; // refuses one kind of write to Terms
    const char* message;
};

TEST_F(frmTermsEditing, ARefusedWriteIsReportedAndChangesNothing) {
    const RefusedWrite cases[] = {
        {"insert", "BEFORE INSERT", "The term could not be saved."},
        {"update", "BEFORE UPDATE", "The term could not be saved."},
        {"delete", "BEFORE DELETE", "The term could not be deleted."},
    };
    for (const RefusedWrite& c : cases) {
        SCOPED_TRACE(c.name);
        fx().exec(QString("CREATE TRIGGER refuse %1 ON Terms BEGIN SELECT RAISE(ABORT, 'refused'); END")
                      .arg(c.trigger));
        frmTerms& w = library();
        support::click(w.cmdUnlock);
        pick(w, "Hydrant");
        if (QString(c.name) == "insert") {
            support::click(w.cmdNew);
            support::typeText(w.txtTerm, "Nozzle");
            support::click(w.cmdSave);
        } else if (QString(c.name) == "update") {
            retype(w.txtDef, "Changed.");
            support::click(w.cmdSave);
        } else {
            support::click(w.cmdDelete);
        }
        ASSERT_FALSE(seam->messages().empty());
        EXPECT_EQ(seam->messages().back().text, c.message);
        EXPECT_FALSE(seam->messages().back().detail.isEmpty());
        EXPECT_EQ(storedTerms(), kStored);
        EXPECT_EQ(rows(w), (QStringList{"Hydrant", "Pump Test"}));
        EXPECT_EQ(w.txtCount->Text(), "2");
        EXPECT_TRUE(QString(c.name) == "delete" || w.cmdSave->Enabled()) << "Update stays offered";
        w.Close();
        fx().exec("DROP TRIGGER refuse");
    }
}

} // namespace
