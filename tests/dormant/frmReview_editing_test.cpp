// Editing the chapter reviews: New and Update store one row and then change it in place, Update
// changes the row shown and its list row follows, Delete removes the row shown by its ID and keeps
// the first row (the contents window's window mode), and a refused write is reported.
#include "dormant/DormantTest.h"

#include <functional>

namespace {

class frmReviewEditing : public DormantTest {
protected:
    void SetUp() override {
        DormantTest::SetUp();
        hose = addReview("Hose", "Hose carries water.");
        ladders = addReview("Ladders", "Ladders reach up.");
    }
    qint64 hose = 0, ladders = 0;
    const QStringList kStored{" = ", "Hose = Hose carries water.", "Ladders = Ladders reach up."};
};

// The second Update changes the row the first one stored; the count moves once, when it is stored.
TEST_F(frmReviewEditing, NewUpdateEditUpdateStoresExactlyOneNewRow) {
    frmReview& w = openReviews();
    support::click(w.cmdUnlock);
    support::click(w.cmdNew);
    EXPECT_EQ(shown(w), " /  |  / ");
    EXPECT_EQ(editButtons(w), "-U-");
    EXPECT_EQ(w.txtCount->Text(), "3");
    support::typeText(w.txtTerm, " Ventilation ");
    support::typeText(w.txtDef, "Smoke goes up. ");
    EXPECT_EQ(w.lblTerm->Text(), " Ventilation ");
    support::click(w.cmdSave);
    EXPECT_EQ(storedReviews(), kStored + QStringList{"Ventilation = Smoke goes up."});
    EXPECT_EQ(support::rowsOf(w.List1), (QStringList{"", "Hose", "Ladders", " Ventilation "}));
    EXPECT_EQ(w.txtCount->Text(), "4");
    EXPECT_EQ(editButtons(w), "N-D");

    support::typeText(w.txtDef, "Heat too.");
    support::click(w.cmdSave);
    EXPECT_EQ(storedReviews(), kStored + QStringList{"Ventilation = Smoke goes up. Heat too."});
    EXPECT_EQ(support::rowsOf(w.List1), (QStringList{"", "Hose", "Ladders", "Ventilation"}));
    EXPECT_EQ(w.txtCount->Text(), "4");
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// Without Unlock, a key in the text offers Update of the chosen row; its list row follows a
// changed title, and choosing it again finds it.
TEST_F(frmReviewEditing, UpdateChangesTheRowShownAndItsListRow) {
    frmReview& w = openReviews();
    support::clickRow(w.List1, "Ladders");
    retype(w.txtTerm, "Ground ladders");
    EXPECT_EQ(editButtons(w), "--D");
    retype(w.txtDef, "Raise them safely.");
    EXPECT_EQ(editButtons(w), "-U-");
    support::click(w.cmdSave);
    EXPECT_EQ(storedReviews(),
              (QStringList{" = ", "Hose = Hose carries water.", "Ground ladders = Raise them safely."}));
    EXPECT_EQ(fx().value("SELECT Chapter FROM Recall WHERE ID = ?", {ladders}), "Ground ladders");
    EXPECT_EQ(support::rowsOf(w.List1), (QStringList{"", "Hose", "Ground ladders"}));
    EXPECT_EQ(w.txtCount->Text(), "3");
    support::clickRow(w.List1, "Hose");
    support::clickRow(w.List1, "Ground ladders");
    EXPECT_EQ(w.txtDef->Text(), "Raise them safely.");
}

// The first row, shown at opening or chosen in the list, holds the contents window's window mode:
// Delete says why it keeps it and asks nothing.
TEST_F(frmReviewEditing, DeleteKeepsTheFirstRowAndSaysWhy) {
    fx().exec("UPDATE Recall SET Chapter = ? WHERE ID = 1", {"Pumps"});
    frmReview& w = openReviews();
    support::click(w.cmdUnlock);
    support::click(w.cmdDelete);
    support::clickRow(w.List1, "Pumps");
    support::click(w.cmdDelete);
    const QString why =
        "This chapter review cannot be deleted: its row also keeps the size of the Table Of Contents window.";
    EXPECT_EQ(seam->messageTexts(), (QStringList{why, why}));
    EXPECT_EQ(seam->messages()[0].buttons, 0);
    EXPECT_EQ(fx().count("SELECT * FROM Recall WHERE ID = 1 AND Count = 'Normal'"), 1);
    EXPECT_EQ(support::rowsOf(w.List1), (QStringList{"Pumps", "Hose", "Ladders"}));
    EXPECT_EQ(w.txtCount->Text(), "3");
}

// The row that goes is the one shown, found by its ID, and the question names it, also when the
// title field has been changed into another stored title. Afterwards no row stands behind the
// fields: Update and Delete are unavailable and write nothing.
TEST_F(frmReviewEditing, DeleteRemovesTheRowShownByItsId) {
    frmReview& w = openReviews();
    support::clickRow(w.List1, "Ladders");
    retype(w.txtTerm, "Hose");
    seam->answerMsgBox(fw::MsgYes);
    support::click(w.cmdDelete);
    ASSERT_EQ(seam->messageTexts(), QStringList{"Do you really want to delete definition Ladders? "});
    EXPECT_EQ(seam->messages()[0].buttons, 36);
    EXPECT_EQ(storedReviews(), (QStringList{" = ", "Hose = Hose carries water."}));
    EXPECT_EQ(support::rowsOf(w.List1), (QStringList{"", "Hose"}));
    EXPECT_EQ(w.txtCount->Text(), "2");
    EXPECT_EQ(editButtons(w), "---");
    support::typeText(w.txtDef, "x");
    EXPECT_EQ(editButtons(w), "---");
    w.cmdSave->Push();
    w.cmdDelete->Push();
    EXPECT_EQ(storedReviews(), (QStringList{" = ", "Hose = Hose carries water."}));
    EXPECT_EQ(seam->messages().size(), 1u);
}

// Of two reviews with one title, the second picked is the one Update changes and Delete removes,
// alone; its list row goes with it.
TEST_F(frmReviewEditing, ThePickedOneOfTwoReviewsWithOneTitleIsTheOneWritten) {
    const qint64 second = addReview("Hose", "Hose lays.");
    frmReview& w = openReviews();
    support::clickRow(w.List1, 3);
    EXPECT_EQ(w.txtDef->Text(), "Hose lays.");
    retype(w.txtDef, "Hose lays flat.");
    support::click(w.cmdSave);
    EXPECT_EQ(fx().value("SELECT Time FROM Recall WHERE ID = ?", {second}), "Hose lays flat.");
    EXPECT_EQ(fx().value("SELECT Time FROM Recall WHERE ID = ?", {hose}), "Hose carries water.");
    seam->answerMsgBox(fw::MsgYes);
    support::click(w.cmdDelete);
    EXPECT_EQ(storedReviews(), kStored);
    EXPECT_EQ(support::rowsOf(w.List1), (QStringList{"", "Hose", "Ladders"}));
    support::clickRow(w.List1, "Hose");
    EXPECT_EQ(w.txtDef->Text(), "Hose carries water.");
}

TEST_F(frmReviewEditing, DeleteAnsweredNoChangesNothing) {
    frmReview& w = openReviews();
    support::clickRow(w.List1, "Hose");
    seam->answerMsgBox(fw::MsgNo);
    support::click(w.cmdDelete);
    EXPECT_EQ(storedReviews(), kStored);
    EXPECT_EQ(support::rowsOf(w.List1), (QStringList{"", "Hose", "Ladders"}));
    EXPECT_EQ(editButtons(w), "--D");
}

// A write the database refuses is reported, and the list and the count stay as they were.
TEST_F(frmReviewEditing, ARefusedWriteIsReportedAndChangesNothing) {
    const struct {
        const char* trigger;
        std::function<void(frmReview&)> write;
        const char* message;
    } cases[] = {
        {"BEFORE INSERT",
         [](frmReview& w) {
             support::click(w.cmdNew);
             support::typeText(w.txtTerm, "Ropes");
             support::click(w.cmdSave);
         },
         "The chapter review could not be saved."},
        {"BEFORE UPDATE",
         [](frmReview& w) {
             retype(w.txtDef, "Changed.");
             support::click(w.cmdSave);
         },
         "The chapter review could not be saved."},
        {"BEFORE DELETE", [](frmReview& w) { support::click(w.cmdDelete); },
         "The chapter review could not be deleted."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        fx().exec(QString("CREATE TRIGGER refuse %1 ON Recall BEGIN SELECT RAISE(ABORT, 'refused'); END")
                      .arg(c.trigger));
        frmReview& w = openReviews();
        support::click(w.cmdUnlock);
        support::clickRow(w.List1, "Hose");
        c.write(w);
        ASSERT_FALSE(seam->messages().empty());
        EXPECT_EQ(seam->messages().back().text, c.message);
        EXPECT_FALSE(seam->messages().back().detail.isEmpty());
        EXPECT_EQ(storedReviews(), kStored);
        EXPECT_EQ(support::rowsOf(w.List1), (QStringList{"", "Hose", "Ladders"}));
        EXPECT_EQ(w.txtCount->Text(), "3");
        w.Close();
        fx().exec("DROP TRIGGER refuse");
    }
}

} // namespace
