// The question card's picture at opening: the card picture of the skin the contents window holds,
// at its own size; a skin of no known name leaves the designed picture.
#include "contents/ContentsTest.h"
#include "study/frmMain.h"

#include <QDir>

namespace {

class frmMainSkinCard : public support::ContentsTest {
protected:
    // The card pictures, each of its own size, beside the program as the build places them.
    void SetUp() override {
        ContentsTest::SetUp();
        const QString resources = QDir(fx().applicationFolder()).filePath("Resources");
        QDir().mkpath(resources);
        for (const auto& [file, size] : {std::pair{"Bluffc.jpg", QSize(13, 7)},
                                         {"Beach3c.jpg", QSize(31, 17)},
                                         {"Whitec.jpg", QSize(23, 11)}}) {
            QImage picture(size, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            ASSERT_TRUE(picture.save(QDir(resources).filePath(file), "JPG"));
        }
    }
};

TEST_F(frmMainSkinCard, TheCardTakesTheStoredSkinsCardPicture) {
    struct Case {
        const char* skin;
        QSize card;
    };
    const Case cases[] = {
        {"Beach 3", {31, 17}},
        {"marrowvale 1", {23, 11}}, // a skin's name in any letter case; two skins share this card
        {"Nonesuch", {13, 7}},      // the designed picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        fx().exec("UPDATE Settings1 SET skin = ?", {c.skin});
        contents();
        EXPECT_EQ(fw::Instance<frmMain>().Canvas1->Backdrop().size(), c.card);
        fw::CloseAllWindows();
    }
}

} // namespace
