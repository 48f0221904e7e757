// Opening the contents window: the chapter list, the authoring panel, the skin chooser and the
// stored skin, the refill after a rename and the chapter list's cursor.
#include "appearance/SkinCatalogue.h"
#include "contents/ContentsTest.h"
#include "platform/Picture.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>

namespace {

using frmContentsOpen = support::ContentsTest;

TEST_F(frmContentsOpen, ListsTheChaptersInTableOrderWithNoneSelected) {
    fx().addChapter("Pumps");
    fx().addChapter("Chief's \"Duties\"");
    fx().addChapter("Pumps");
    frmContents& w = contents();
    EXPECT_EQ(rows(w.List1), (QStringList{"Pumps", "Chief's \"Duties\"", "Pumps"}));
    EXPECT_EQ(w.List1->ListIndex(), -1);
}

TEST_F(frmContentsOpen, AnEmptyChaptersTableLeavesTheListEmptyAndOpensTheRest) {
    frmContents& w = contents();
    EXPECT_EQ(w.List1->ListCount(), 0);
    EXPECT_EQ(w.cmbSkin->ListCount(), 19);
    EXPECT_EQ(w.Title(), QString(frmContents::DesignTitle) + " - Normal");
    EXPECT_TRUE(seam->messages().empty());
}

TEST_F(frmContentsOpen, ShowsTheAuthoringPanelWithItsMembersInTheirDesignStates) {
    frmContents& w = contents();
    EXPECT_TRUE(w.grpQuizwright->Visible());
    EXPECT_TRUE(w.cmdNew->isVisible());
    EXPECT_FALSE(w.cmdRename->isVisible());
    EXPECT_FALSE(w.txtRename->isVisible());
    EXPECT_FALSE(w.cmdSave->Enabled());
    EXPECT_FALSE(w.txtNewChapter->Enabled());
    EXPECT_TRUE(w.cmdDelete->Enabled());
}

TEST_F(frmContentsOpen, OffersTheEighteenSkinsAfterThePlaceholderAndChoosesNone) {
    fx().exec("UPDATE Settings1 SET skin = ?", {"Bluff"});
    frmContents& w = contents();
    EXPECT_EQ(rows(w.cmbSkin),
              (QStringList{"Available Skins", "Apple", "Beach 1", "Beach 2", "Beach 3", "Beach 4", "Beach 5",
                           "Blue Linin", "Bluff", "Breakers", "Dune", "Fire", "Gray", "Marrowvale 1",
                           "Marrowvale 2", "Plasma", "Quennick Cherry", "Sunset", "White"}));
    EXPECT_EQ(w.cmbSkin->ListIndex(), 0);
    EXPECT_EQ(fx().value("SELECT skin FROM Settings1"), "Bluff");
}

struct StoredSkin {
    const char* stored;
    const char* picture; // the backdrop it gives, or nullptr for none
};

void PrintTo(const StoredSkin& s, std::ostream* out) {
    *out << '"' << s.stored << '"';
}

class frmContentsStoredSkin : public support::ContentsTest,
                              public ::testing::WithParamInterface<StoredSkin> {};

TEST_P(frmContentsStoredSkin, TakesTheBackdropOfTheSkinNamedWithoutRegardToCase) {
    QDir(fx().applicationFolder()).mkpath("Resources");
    for (const char* file : {"sunset", "Bluff.jpg"})
        QFile::copy(VELTRANE_BINARY_DIR "/Resources/" + QString(file),
                    fx().applicationFolder() + "/Resources/" + file);
    fx().exec("UPDATE Settings1 SET skin = ?", {GetParam().stored});
    frmContents& w = contents();
    EXPECT_EQ(w.txtSkin->Text(), GetParam().stored);
    if (GetParam().picture) {
        const QImage expected = fw::ProjectPicture(GetParam().picture);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(w.Backdrop(), expected);
    } else {
        EXPECT_TRUE(w.Backdrop().isNull());
    }
    EXPECT_EQ(w.staCount->TextColor(), QColor(255, 255, 255)); // the designed colours stand
    EXPECT_EQ(w.lblChapter->TextColor(), QColor(76, 76, 76));
}

INSTANTIATE_TEST_SUITE_P(Names, frmContentsStoredSkin,
                         ::testing::Values(StoredSkin{"Sunset", "sunset"}, StoredSkin{"sUNSET", "sunset"},
                                           StoredSkin{"Bluff", "Bluff"}, StoredSkin{"Sunset ", nullptr},
                                           StoredSkin{"Sun set", nullptr}, StoredSkin{"", nullptr}));

TEST_F(frmContentsOpen, LoadListRefillsTheListAfterARenameWithNoneSelected) {
    fx().addChapter("Pumps");
    fx().addChapter("Ladders");
    frmContents& w = contents();
    w.List1->SetListIndex(1);
    fx().exec("UPDATE Chapters SET Chapter = ? WHERE Chapter = ?", {"Aerial Ladders", "Ladders"});
    w.LoadList();
    EXPECT_EQ(rows(w.List1), (QStringList{"Pumps", "Aerial Ladders"}));
    EXPECT_EQ(w.List1->ListIndex(), -1);
}

TEST_F(frmContentsOpen, TheChapterListShowsTheFingerOverIt) {
    frmContents& w = contents();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w.List1, &enter);
    EXPECT_EQ(w.List1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(w.List2->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
