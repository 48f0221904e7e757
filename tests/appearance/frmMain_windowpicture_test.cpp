// The study window's skin pictures: the window picture of the skin the contents window holds,
// stretched over the whole window at every paint, and the card picture rebuilt at the card's size
// at every resize; no picture where the name or the picture is missing, and never a closed
// contents window brought back by painting.
#include "appearance/PaintedSkinTest.h"

#include <functional>

namespace {

class frmMainWindowPicture : public support::PaintedSkinTest {
protected:
    // The picture at the window's left edge and at its right edge, halfway down, where no
    // control lies at any size.
    static std::pair<QString, QString> paintedAt(frmMain& w) {
        const QImage image = shot(w);
        const int y = image.height() * 300 / 765;
        return {pictureAt(image, {5, y}, true), pictureAt(image, {image.width() - 5, y}, false)};
    }
    // The card picture's left half at the card's top left corner and a quarter across, its right
    // half three quarters across and at the bottom right corner.
    static void expectCardFilled(const frmMain& w, const QString& picture) {
        const QImage card = w.Canvas1->Backdrop();
        ASSERT_EQ(card.size(), QSize(w.Canvas1->Width(), w.Canvas1->Height()));
        const int width = card.width(), height = card.height();
        EXPECT_EQ(pictureAt(card, {1, 1}, true), picture);
        EXPECT_EQ(pictureAt(card, {width / 4, height / 2}, true), picture);
        EXPECT_EQ(pictureAt(card, {width * 3 / 4, height / 2}, false), picture);
        EXPECT_EQ(pictureAt(card, {width - 2, height - 2}, false), picture);
    }
};

TEST_F(frmMainWindowPicture, TheSkinsWindowPictureCoversTheWindowAtEverySize) {
    const std::pair<const char*, const char*> cases[] = {
        {"Beach 1", "beach1"},
        {"BEACH 1", "beach1"},            // whatever the letter case
        {"Dune", "Dune2"},                // over the study window's own Dune3 backdrop
        {"Marrowvale 1", "Marrowvale13"}, // not the contents window's picture
        {" Beach 1", ""},                 // never trimmed: no skin, nothing painted
        {"", ""},
    };
    for (const auto& [skin, picture] : cases) {
        SCOPED_TRACE(skin);
        frmMain& w = openStudy(skin);
        for (const QSize size : {QSize(1277, 765), QSize(1920, 1080), QSize(900, 500)}) {
            SCOPED_TRACE(size.width());
            w.SetSize(size.width(), size.height());
            EXPECT_EQ(paintedAt(w), std::pair(QString(picture), QString(picture)));
        }
        fw::CloseAllWindows();
    }
}

TEST_F(frmMainWindowPicture, TheCardPictureFillsTheCardAtEverySize) {
    frmMain& w = openStudy("beach 3");
    for (const QSize size : {QSize(1440, 765), QSize(1920, 1080), QSize(700, 420), QSize(1277, 765)}) {
        SCOPED_TRACE(size.width());
        w.SetSize(size.width(), size.height());
        expectCardFilled(w, "Beach3c");
    }
    EXPECT_EQ(w.Canvas1->Backdrop().size(), QSize(808, 542));
}

// Its labels and backdrop keep the skin the window opened with.
TEST_F(frmMainWindowPicture, ASkinChosenWhileOpenShowsAtTheNextRepaintAndResize) {
    frmMain& w = openStudy("Beach 1");
    contents().Show();
    chooseSkin("Sunset");
    EXPECT_EQ(paintedAt(w), std::pair(QString("sunset"), QString("sunset")));
    EXPECT_EQ(pictureAt(w.Backdrop(), {1, 1}, true), "beach1");
    w.SetSize(1500, 900);
    expectCardFilled(w, "sunsetc");
}

TEST_F(frmMainWindowPicture, ACardWithoutAPictureKeepsItsBackdrop) {
    const std::pair<const char*, std::function<void(frmMain&)>> cases[] = {
        {"Beach 3 ", [](frmMain& w) { w.SetSize(1440, 765); }}, // no skin of that name
        {"Fire", [](frmMain& w) { w.SetSize(1440, 765); }},     // its card picture is missing
        {"Beach 3",
         [](frmMain& w) {
             w.Canvas1->SetBounds(24, 78, 0, 0);
             w.DrawMyCanvas();
         }},
    };
    for (const auto& [skin, change] : cases) {
        SCOPED_TRACE(skin);
        frmMain& w = openStudy(skin);
        const qint64 before = w.Canvas1->Backdrop().cacheKey();
        change(w);
        EXPECT_EQ(w.Canvas1->Backdrop().cacheKey(), before);
        fw::CloseAllWindows();
    }
}

TEST_F(frmMainWindowPicture, PaintingNeverBringsBackAClosedContentsWindow) {
    frmMain& w = openStudy("Beach 1");
    contents().Close();
    ASSERT_EQ(fw::Existing<frmContents>(), nullptr);
    EXPECT_EQ(paintedAt(w), std::pair(QString(), QString()));
    w.SetSize(1440, 765);
    EXPECT_EQ(fw::Existing<frmContents>(), nullptr);
}

} // namespace
