// The window mode: the stored mode in the title and the Options items, the deferred maximise,
// the two commands that switch and store it, and a Recall table without its row.
#include "contents/ContentsTest.h"
#include "support/UserInput.h"

namespace {

using frmContentsWindowMode = support::ContentsTest;

// An item counts as enabled only when both Enabled and AutoEnable are true.
bool itemEnabled(const char* name) {
    const fw::MenuItem* item = theMenuBar1().Item(name);
    return item->Enabled() && item->AutoEnable();
}

// A Count text stored in Recall, whether the window must end up maximised, and whether mnuMax and
// mnuNormal must be enabled.
struct StoredMode {
    const char* stored;
    bool maximised;
    bool maxItem, normalItem;
};

void PrintTo(const StoredMode& m, std::ostream* out) {
    *out << '"' << m.stored << '"';
}

class frmContentsStoredMode : public support::ContentsTest,
                              public ::testing::WithParamInterface<StoredMode> {};

TEST_P(frmContentsStoredMode, TitleItemsAndSizeFollowTheStoredMode) {
    const StoredMode m = GetParam();
    fx().exec("UPDATE Recall SET Count = ?", {m.stored});
    frmContents& w = contents();
    EXPECT_EQ(w.txtDetect->Text(), m.stored);
    EXPECT_EQ(w.Title(), QString(frmContents::DesignTitle) + " - " + m.stored);
    EXPECT_EQ(itemEnabled("mnuMax"), m.maxItem);
    EXPECT_EQ(itemEnabled("mnuNormal"), m.normalItem);
    EXPECT_FALSE(w.isMaximized()); // Timer2 waits for the event that opened the window to end
    // Only after the event loop has run does the stored mode maximise the window.
    support::runEventLoop();
    EXPECT_EQ(w.isMaximized(), m.maximised);
}

// The stored text is matched without regard to case. Empty text, or any other word such as
// "Maximum", enables both items and leaves the window at normal size.
INSTANTIATE_TEST_SUITE_P(
    Modes, frmContentsStoredMode,
    ::testing::Values(StoredMode{"Max", true, false, true}, StoredMode{"mAX", true, false, true},
                      StoredMode{"Normal", false, true, false}, StoredMode{"NORMAL", false, true, false},
                      StoredMode{"", false, true, true}, StoredMode{"Maximum", false, true, true}));

// Choosing mnuMax stores "Max" and updates txtDetect and the title straight away. It maximises the
// window without waiting for the event loop.
TEST_F(frmContentsWindowMode, MaximizeWindowStoresMaxAndLastsAcrossAReopen) {
    frmContents* w = &contents();
    ASSERT_TRUE(w->ChooseMenuItem("mnuMax"));
    EXPECT_EQ(fx().value("SELECT Count FROM Recall"), "Max");
    EXPECT_EQ(w->txtDetect->Text(), "Max");
    EXPECT_EQ(w->Title(), "Table Of Contents - Veltrane Version 2.0  - Apple Version  - Max");
    EXPECT_TRUE(w->isMaximized());
    EXPECT_FALSE(itemEnabled("mnuMax"));
    EXPECT_TRUE(itemEnabled("mnuNormal"));
    EXPECT_FALSE(w->ChooseMenuItem("mnuMax")); // a disabled item cannot be chosen

    // A new instance is made after the close. It reads the stored "Max" again, so the title ends
    // in " - Max" and the window maximises once the loop runs.
    w->Close();
    w = &contents();
    EXPECT_EQ(w->Title(), QString(frmContents::DesignTitle) + " - Max");
    support::runEventLoop();
    EXPECT_TRUE(w->isMaximized());
    EXPECT_TRUE(seam->messages().empty());
}

// The mirror of the Max test: mnuNormal stores "Normal", restores the size at once, swaps which
// item is enabled, and a reopened window stays unmaximised.
TEST_F(frmContentsWindowMode, NormalWindowSizeStoresNormalAndRestores) {
    fx().exec("UPDATE Recall SET Count = ?", {"Max"});
    frmContents* w = &contents();
    support::runEventLoop();
    ASSERT_TRUE(w->isMaximized());
    ASSERT_TRUE(w->ChooseMenuItem("mnuNormal"));
    EXPECT_EQ(fx().value("SELECT Count FROM Recall"), "Normal");
    EXPECT_EQ(w->Title(), "Table Of Contents - Veltrane Version 2.0  - Apple Version  - Normal");
    EXPECT_FALSE(w->isMaximized());
    EXPECT_TRUE(itemEnabled("mnuMax"));
    EXPECT_FALSE(itemEnabled("mnuNormal"));

    w->Close();
    w = &contents();
    support::runEventLoop();
    EXPECT_FALSE(w->isMaximized());
    EXPECT_EQ(w->Title(), QString(frmContents::DesignTitle) + " - Normal");
}

// A second Recall row holding "Max" is ignored on opening. Both commands write only the first row,
// and row 2 keeps "Max" throughout.
TEST_F(frmContentsWindowMode, OnlyTheFirstRecallRowHoldsTheMode) {
    fx().exec("INSERT INTO Recall (ID, Count) VALUES (2, ?)", {"Max"});
    frmContents& w = contents();
    EXPECT_EQ(w.txtDetect->Text(), "Normal");
    ASSERT_TRUE(w.ChooseMenuItem("mnuMax"));
    EXPECT_EQ(fx().column("SELECT Count FROM Recall ORDER BY ID"), (QStringList{"Max", "Max"}));
    ASSERT_TRUE(w.ChooseMenuItem("mnuNormal"));
    EXPECT_EQ(fx().column("SELECT Count FROM Recall ORDER BY ID"), (QStringList{"Normal", "Max"}));
}

// With Recall empty, no mode is read, so the title ends in " - " and both items are enabled.
// Choosing Max still maximises for this run and shows one message, and it inserts no row.
TEST_F(frmContentsWindowMode, WithoutARecallRowTheChoiceHoldsForTheRunAndTheUserIsTold) {
    fx().exec("DELETE FROM Recall");
    frmContents& w = contents();
    EXPECT_EQ(w.txtDetect->Text(), "");
    EXPECT_EQ(w.Title(), QString(frmContents::DesignTitle) + " - ");
    EXPECT_TRUE(itemEnabled("mnuMax"));
    EXPECT_TRUE(itemEnabled("mnuNormal"));
    support::runEventLoop();
    EXPECT_FALSE(w.isMaximized());

    ASSERT_TRUE(w.ChooseMenuItem("mnuMax"));
    EXPECT_EQ(w.txtDetect->Text(), "Max");
    EXPECT_EQ(w.Title(), "Table Of Contents - Veltrane Version 2.0  - Apple Version  - Max");
    EXPECT_TRUE(w.isMaximized());
    EXPECT_EQ(seam->messageTexts(),
              QStringList{"The window mode could not be saved; it applies until the program ends."});
    EXPECT_EQ(fx().count("SELECT ID FROM Recall"), 0);
}

} // namespace
