// Opening the contents window: the chapter list, the authoring panel, the skin chooser and the
// stored skin, the refill after a rename and the chapter list's cursor.
#include "appearance/SkinCatalogue.h"
#include "contents/ContentsTest.h"
#include "platform/Picture.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <algorithm>
#include <cmath>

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
    const char* picture; // the backdrop it gives
};

void PrintTo(const StoredSkin& s, std::ostream* out) {
    *out << '"' << s.stored << '"';
}

class frmContentsStoredSkin : public support::ContentsTest,
                              public ::testing::WithParamInterface<StoredSkin> {};

// The pictures of a few skins, in the test's application folder.
void provideSkinPictures(const QString& applicationFolder) {
    QDir(applicationFolder).mkpath("Resources");
    for (const char* file : {"sunset", "Bluff.jpg", "MarrowvaleNite.jpg"})
        QFile::copy(VELTRANE_BINARY_DIR "/Resources/" + QString(file),
                    applicationFolder + "/Resources/" + file);
}

// An unknown name shows "Marrowvale 2"; txtSkin keeps the name as stored.
TEST_P(frmContentsStoredSkin, TakesTheBackdropOfTheSkinNamedWithoutRegardToCase) {
    provideSkinPictures(fx().applicationFolder());
    fx().exec("UPDATE Settings1 SET skin = ?", {GetParam().stored});
    frmContents& w = contents();
    EXPECT_EQ(w.txtSkin->Text(), GetParam().stored);
    const QImage expected = fw::ProjectPicture(GetParam().picture);
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(w.Backdrop(), expected);
    // Each of these opens with white labels: Bluff as it always has, an unknown name as the default skin.
    EXPECT_EQ(w.staCount->TextColor(), QColor(255, 255, 255));
    EXPECT_EQ(w.lblChapter->TextColor(), QColor(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Names, frmContentsStoredSkin,
                         ::testing::Values(StoredSkin{"Sunset", "sunset"}, StoredSkin{"sUNSET", "sunset"},
                                           StoredSkin{"Bluff", "Bluff"},
                                           StoredSkin{"Sunset ", "MarrowvaleNite"},
                                           StoredSkin{"Sun set", "MarrowvaleNite"},
                                           StoredSkin{"", "MarrowvaleNite"}));

// Relative luminance of a colour, as the contrast of text is measured (0 black, 1 white).
double luminance(const QColor& c) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

struct UnknownSkin {
    const char* name;
    QVariant stored;
};

void PrintTo(const UnknownSkin& s, std::ostream* out) {
    *out << s.name;
}

class frmContentsUnknownSkin : public support::ContentsTest,
                               public ::testing::WithParamInterface<UnknownSkin> {};

// A fresh or foreign bank's skin (empty, NULL or unknown): the statistics' white text stands out
// from what is shown behind it, and the stored name stays as it was.
TEST_P(frmContentsUnknownSkin, KeepsTheStatisticsReadableAndStoresNothing) {
    provideSkinPictures(fx().applicationFolder());
    fx().exec("UPDATE Settings1 SET skin = ?", {GetParam().stored});
    const QString stored = fx().value("SELECT quote(skin) FROM Settings1");
    frmContents& w = contents();

    const QImage shown = w.contentArea()->grab().toImage();
    const QRect text(w.staCount->mapTo(w.contentArea(), QPoint()), w.staCount->size());
    std::vector<double> behind; // the text's own pixels are few: the median is what stands behind it
    for (int y = text.top(); y <= text.bottom(); y += 2)
        for (int x = text.left(); x <= text.right(); x += 2)
            behind.push_back(luminance(shown.pixelColor(x, y)));
    std::nth_element(behind.begin(), behind.begin() + behind.size() / 2, behind.end());
    const double contrast = (luminance(w.staCount->TextColor()) + 0.05) / (behind[behind.size() / 2] + 0.05);
    EXPECT_GE(contrast, 4.5);

    EXPECT_EQ(w.txtSkin->Text(), GetParam().stored.toString());
    EXPECT_EQ(w.cmbSkin->ListIndex(), 0);
    EXPECT_EQ(fx().value("SELECT quote(skin) FROM Settings1"), stored);
}

INSTANTIATE_TEST_SUITE_P(Names, frmContentsUnknownSkin,
                         ::testing::Values(UnknownSkin{"empty", QString("")}, UnknownSkin{"NULL", QVariant()},
                                           UnknownSkin{"unknown", QString("Sun set")}));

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
