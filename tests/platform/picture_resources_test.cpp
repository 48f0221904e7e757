// Project pictures: loaded by name from the Resources folder beside the program, kept once
// loaded, and tried again while missing.
#include "platform/Picture.h"
#include "support/WindowTest.h"

#include <QDir>
#include <QFile>

namespace {

class PictureResources : public support::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        resources_ = QDir(applicationFolder()).filePath("Resources");
        QDir().mkpath(resources_);
    }
    // Writes a picture of the given size as a JPEG file of that name.
    QString write(const QString& fileName, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = QDir(resources_).filePath(fileName);
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }
    QString resources_;
};

TEST_F(PictureResources, NameWithJpgExtensionOrWithoutOne) {
    write("Bluffc.jpg", {12, 8});
    write("sunset", {7, 5}); // one of the pictures whose file has no extension
    EXPECT_EQ(fw::ProjectPicture("Bluffc").size(), QSize(12, 8));
    EXPECT_EQ(fw::ProjectPicture("sunset").size(), QSize(7, 5));
}

TEST_F(PictureResources, FileNamedOtherwiseThanThePicture) {
    write("About-QR51.jpg", {9, 9});
    EXPECT_TRUE(fw::ProjectPicture("AboutQR5").isNull());
    EXPECT_EQ(fw::ProjectPicture("AboutQR5", "About-QR51.jpg").size(), QSize(9, 9));
}

TEST_F(PictureResources, LoadedOnceAndKept) {
    const QString path = write("Beach3.jpg", {6, 4});
    EXPECT_FALSE(fw::ProjectPicture("Beach3").isNull());
    QFile::remove(path);
    EXPECT_EQ(fw::ProjectPicture("Beach3").size(), QSize(6, 4));
}

TEST_F(PictureResources, MissingPictureIsNullAndTriedAgainAtItsNextUse) {
    EXPECT_TRUE(fw::ProjectPicture("radOff").isNull());
    write("radOff.jpg", {3, 3});
    EXPECT_EQ(fw::ProjectPicture("radOff").size(), QSize(3, 3));
}

TEST_F(PictureResources, NameThatIsAPathLoadsNothing) {
    write("Gray.jpg", {2, 2});
    EXPECT_TRUE(fw::ProjectPicture("../Resources/Gray").isNull());
}

} // namespace
