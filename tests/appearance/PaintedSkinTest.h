// The fixture of a skin-painting test: every skin picture beside the program, each with its own
// pair of colours (the left half and the right half), so that a pixel of a painted window or card
// tells which picture lies there and that it reaches both edges.
#pragma once

#include "contents/ContentsTest.h"
#include "study/frmMain.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace support {

class PaintedSkinTest : public ContentsTest {
protected:
    void SetUp() override {
        ContentsTest::SetUp();
        const QDir resources(QDir(fx().applicationFolder()).filePath("Resources"));
        QDir().mkpath(resources.path());
        for (int i = 0; i < int(std::size(kPictures)); ++i) {
            QImage picture(64, 32, QImage::Format_RGB32);
            QPainter painter(&picture);
            painter.fillRect(0, 0, 32, 32, left(kPictures[i]));
            painter.fillRect(32, 0, 32, 32, right(kPictures[i]));
            painter.end();
            ASSERT_TRUE(picture.save(resources.filePath(QString(kPictures[i]) + ".jpg"), "JPG", 100));
        }
    }

    // The colours of a picture's halves: distinct for every picture written here.
    static QColor left(const QString& picture) { return QColor::fromHsv(hue(picture), 255, 200); }
    static QColor right(const QString& picture) { return QColor::fromHsv(hue(picture), 120, 90); }

    // The picture whose left or right colour the pixel shows (the JPEG's colours are near, not
    // exact), "" when none.
    static QString pictureAt(const QImage& image, QPoint at, bool leftHalf) {
        const QColor seen = image.pixelColor(at);
        for (const char* picture : kPictures) {
            const QColor want = leftHalf ? left(picture) : right(picture);
            if (std::abs(seen.red() - want.red()) < 12 && std::abs(seen.green() - want.green()) < 12 &&
                std::abs(seen.blue() - want.blue()) < 12)
                return picture;
        }
        return {};
    }

    // The window's content area as drawn now: the backdrop, the painted picture, the controls.
    static QImage shot(fw::Window& w) { return w.contentArea()->grab().toImage(); }

    frmMain& openStudy(const QString& storedSkin) {
        fx().exec("UPDATE Settings1 SET skin = ?", {storedSkin});
        contents();
        return fw::Instance<frmMain>();
    }

    // Chooses a skin in the contents window's chooser, as the user does.
    void chooseSkin(const QString& name) {
        fw::PopupMenu* chooser = contents().cmbSkin;
        chooser->SetListIndex(chooser->findText(name));
    }

    static constexpr const char* kPictures[] = {
        "beach1",       "Beach3",       "Beach3c", "beach1C",        "Dune2",           "Dune3",  "Dune3c",
        "Marrowvale11", "Marrowvale13", "Whitec",  "MarrowvaleNite", "MarrowvaleNitec", "sunset", "sunsetc",
    };

private:
    static int hue(const QString& picture) {
        for (int i = 0; i < int(std::size(kPictures)); ++i)
            if (picture == kPictures[i]) return i * 359 / int(std::size(kPictures));
        return 0;
    }
};

} // namespace support
