// The movie player over the real media system: a real movie file loaded through the program's
// own seam reports its picture size, and the player takes it, without the event loop locking up
// on the way.
#include "platform/MoviePlayer.h"
#include "platform/QtSeam.h"
#include "support/TestSeam.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A 64 x 48 Theora movie of five frames.
const QString kTinyMovie = QStringLiteral(VELTRANE_SOURCE_DIR "/tests/platform/data/tiny.ogv");

TEST(MoviePlayerQtMedia, ARealMovieGivesThePlayerItsPictureSize) {
    std::unique_ptr<fw::Seam> scripted = fw::setSeam(std::make_unique<fw::QtSeam>());
    {
        QWidget window;
        window.resize(400, 300);
        auto* player = new fw::MoviePlayer(&window);
        player->setGeometry(2, 3, 0, 0);
        window.show();
        player->SetMovie(kTinyMovie);
        // The media system reports from its own threads; the wait ends as soon as the size is in.
        const QDeadlineTimer deadline(20000);
        while (player->height() <= 48 && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(player->pos(), QPoint(2, 3));
        EXPECT_GT(player->height(), 48); // the picture's height and the controller under it
        EXPECT_GE(player->width(), 64);
        player->Stop();
    }
    fw::setSeam(std::move(scripted));
}

} // namespace
