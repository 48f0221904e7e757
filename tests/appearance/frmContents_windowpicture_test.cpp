// The contents window's window picture: the picture of the skin in its skin field, stretched over
// the whole window at every paint, and the chosen skin's picture once a choice is made.
#include "appearance/PaintedSkinTest.h"

namespace {

class frmContentsWindowPicture : public support::PaintedSkinTest {
protected:
    // The picture in the gap between the chapter list and the statistics, and at the top right.
    std::pair<QString, QString> paintedAt() {
        const QImage image = shot(contents());
        return {pictureAt(image, {386, 300}, true), pictureAt(image, {image.width() - 5, 8}, false)};
    }
};

TEST_F(frmContentsWindowPicture, TheSkinsWindowPictureCoversTheWindow) {
    const std::pair<const char*, const char*> cases[] = {
        {"beach 1", "beach1"}, {"Dune", "Dune2"}, {"MARROWVALE 1", "Marrowvale11"},
        {"Beach 1 ", ""},      {"", ""},
    };
    for (const auto& [skin, picture] : cases) {
        SCOPED_TRACE(skin);
        fx().exec("UPDATE Settings1 SET skin = ?", {skin});
        EXPECT_EQ(paintedAt(), std::pair(QString(picture), QString(picture)));
        fw::CloseAllWindows();
    }
}

TEST_F(frmContentsWindowPicture, AChosenSkinIsPaintedOnceChosen) {
    fx().exec("UPDATE Settings1 SET skin = ?", {"Beach 1"});
    contents().Show();
    chooseSkin("Sunset");
    EXPECT_EQ(paintedAt(), std::pair(QString("sunset"), QString("sunset")));
}

} // namespace
