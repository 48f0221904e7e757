// The chapter-review notes window as a reader uses it: opened from the contents window, which
// steps aside, every Recall row listed in table order with the count, the first row shown, a
// chosen title looked up, Read, and every way back to the contents window.
#include "dormant/DormantTest.h"

#include <functional>

namespace {

class frmReviewBrowse : public DormantTest {
protected:
    void SetUp() override {
        DormantTest::SetUp();
        // The shipped first row keeps the contents window's mode; here it also holds a narrative.
        fx().exec("UPDATE Recall SET Chapter = ?, Time = ? WHERE ID = 1", {"Pumps", "A pump moves water."});
        addReview("Hose", "Hose carries water.");
        addReview("ladders", "Ladders reach up.");
    }
};

TEST_F(frmReviewBrowse, OpensInPlaceOfTheContentsWindowListingEveryRowAndShowingTheFirst) {
    frmReview& w = openReviews();
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(contents().Visible());
    EXPECT_EQ(w.Title(), "Marrowvale Chapter Review");
    EXPECT_EQ(support::rowsOf(w.List1), (QStringList{"Pumps", "Hose", "ladders"}));
    EXPECT_EQ(w.List1->ListIndex(), -1);
    EXPECT_EQ(w.txtCount->Text(), "3");
    EXPECT_EQ(shown(w), "Pumps / A pump moves water. | Pumps / A pump moves water.");
    EXPECT_EQ(editButtons(w), "---");
    EXPECT_EQ(w.cmdUnlock->Caption(), "Unlock");
    EXPECT_FALSE(w.txtTerm->ReadOnly());
    EXPECT_FALSE(w.txtDef->ReadOnly());
    EXPECT_EQ(fx().value("SELECT Count FROM Recall WHERE ID = 1"), "Normal");
}

// Of two rows with one title (in any letter case), each list row shows its own, found by the ID
// it carries; a choice offers Delete while the fields are still locked.
TEST_F(frmReviewBrowse, AChosenRowShowsItsOwnReviewAmongRowsOfOneTitle) {
    addReview("HOSE", "Another hose.");
    addReview("Hose", "A third hose.");
    frmReview& w = openReviews();
    const struct {
        int row;
        const char* shown;
    } picks[] = {
        {1, "Hose / Hose carries water. | Hose / Hose carries water."},
        {3, "HOSE / Another hose. | HOSE / Another hose."},
        {4, "Hose / A third hose. | Hose / A third hose."},
    };
    for (const auto& p : picks) {
        SCOPED_TRACE(p.row);
        support::clickRow(w.List1, p.row);
        EXPECT_EQ(w.txtK->Text(), support::rowsOf(w.List1)[p.row]);
        EXPECT_EQ(shown(w), p.shown);
    }
    EXPECT_EQ(editButtons(w), "--D");
    EXPECT_EQ(w.cmdUnlock->Caption(), "Unlock");
}

TEST_F(frmReviewBrowse, ATitleWithQuotesIsFound) {
    addReview("O'Neil's \"drill\"", "Drill notes.");
    frmReview& w = openReviews();
    support::clickRow(w.List1, "O'Neil's \"drill\"");
    EXPECT_EQ(w.txtDef->Text(), "Drill notes.");
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// Read silences what is being spoken and queues the title and the text as the fields hold them,
// typed or stored, empty or not.
TEST_F(frmReviewBrowse, ReadSpeaksTheFieldsAsTheyStand) {
    const struct {
        const char* title;
        const char* text;
        QStringList heard;
    } cases[] = {
        {"Hose", "Hose carries water.", {" ", "Hose !", "Hose carries water. ."}},
        {"", "", {" ", " !", " ."}},
    };
    frmReview& w = openReviews();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        retype(w.txtTerm, c.title);
        retype(w.txtDef, c.text);
        const size_t before = seam->speakCalls().size();
        support::click(w.cmdRead);
        const auto& calls = seam->speakCalls();
        ASSERT_EQ(calls.size(), before + 3);
        QStringList spoken;
        for (size_t i = before; i < calls.size(); ++i)
            spoken << calls[i].text;
        EXPECT_EQ(spoken, c.heard);
        EXPECT_TRUE(calls[before].interrupt);
        EXPECT_FALSE(calls[before + 1].interrupt);
        EXPECT_FALSE(calls[before + 2].interrupt);
    }
}

// However the window closes, the contents window that stepped aside is shown again, and nothing
// quits; Exit also stops what is being spoken.
TEST_F(frmReviewBrowse, EveryWayOfClosingShowsTheContentsWindowAgain) {
    const struct {
        const char* name;
        std::function<void(frmReview&)> close;
        bool silences;
    } cases[] = {
        {"Exit", [](frmReview& w) { support::click(w.cmdExit); }, true},
        {"close box", [](frmReview& w) { w.close(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmReview& w = openReviews();
        support::click(w.cmdRead);
        ASSERT_FALSE(contents().Visible());
        const size_t spoken = seam->speakCalls().size();
        c.close(w);
        EXPECT_EQ(fw::Existing<frmReview>(), nullptr);
        EXPECT_TRUE(contents().Visible());
        EXPECT_EQ(seam->quitCalls(), 0);
        const bool silenced = seam->speakCalls().size() == spoken + 1 &&
                              seam->speakCalls().back().text == " " && seam->speakCalls().back().interrupt;
        EXPECT_EQ(silenced, c.silences);
    }
}

// A fresh window starts from its design again: the list is filled once.
TEST_F(frmReviewBrowse, OpeningAgainListsTheRowsOnce) {
    support::click(openReviews().cmdExit);
    frmReview& again = openReviews();
    EXPECT_EQ(support::rowsOf(again.List1), (QStringList{"Pumps", "Hose", "ladders"}));
    EXPECT_EQ(again.txtLook->Text(), "txtLook");
}

} // namespace
