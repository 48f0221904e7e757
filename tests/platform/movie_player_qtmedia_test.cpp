// The movie player over the real media system: a real movie file loaded through the program's
// own seam reports its picture size, and the player takes it, without the event loop locking up
// on the way.
#include "platform/MoviePlayer.h"
#include "platform/QtSeam.h"
#include "support/TestSeam.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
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

// A file the media system cannot play (empty, not a movie, or missing) leaves the player's caption
// at "Play" and its controls unavailable, also after Play: the engine would otherwise report such a
// movie as playing for ever.
TEST(MoviePlayerQtMedia, AFileThatCannotPlayLeavesTheCaptionAtPlay) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* name;
        QByteArray bytes;
        bool written;
    } cases[] = {
        {"empty.mp4", "", true}, {"notes.mov", "not a movie at all", true}, {"missing.mp4", "", false}};
    std::unique_ptr<fw::Seam> scripted = fw::setSeam(std::make_unique<fw::QtSeam>());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(c.name);
        if (c.written) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        QWidget window;
        auto* player = new fw::MoviePlayer(&window);
        window.show();
        player->SetMovie(path);
        // The media system finds out from its own threads; the wait ends as soon as it has.
        const QDeadlineTimer deadline(20000);
        while (player->PlayButton()->isEnabled() && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        player->Play();
        player->PlayButton()->click();
        QApplication::processEvents(QEventLoop::AllEvents, 200);
        EXPECT_EQ(player->PlayButton()->text(), "Play");
        EXPECT_FALSE(player->PlayButton()->isEnabled());
        EXPECT_FALSE(player->StepForwardButton()->isEnabled());
        EXPECT_TRUE(player->isVisible());
        player->Stop();
    }
    fw::setSeam(std::move(scripted));
}

} // namespace
