// The movie player plays and stops through the seam, and a closing window stops its movies.
#include "support/TestWindows.h"

#include <QVideoWidget>

namespace {

using support::frmMovie;
using MoviePlayerSeam = support::WindowTest;

TEST_F(MoviePlayerSeam, PlayAndStopGoThroughTheSeam) {
    frmMovie& window = fw::Instance<frmMovie>();
    window.mov1->Play(); // no movie yet: nothing plays
    EXPECT_TRUE(seam->played().empty());

    window.mov1->SetMovie("/videos/q12.mov");
    window.mov1->Play();
    ASSERT_EQ(seam->played().size(), 1u);
    EXPECT_EQ(seam->played()[0].path, "/videos/q12.mov");
    EXPECT_EQ(seam->played()[0].output, window.mov1);

    window.mov1->Stop();
    EXPECT_EQ(seam->mediaStops(), std::vector<QWidget*>{window.mov1});
}

TEST_F(MoviePlayerSeam, ClosingTheWindowStopsItsMovies) {
    frmMovie& window = fw::Instance<frmMovie>();
    window.mov1->SetMovie("/videos/q12.mov");
    window.mov1->Play();
    QWidget* player = window.mov1;
    QWidget* bare = window.movBare;
    window.Close();
    EXPECT_EQ(seam->mediaStops(), (std::vector<QWidget*>{player, bare})); // every player of the window
}

// A player holding a sound shows no video surface (a black box on the picture beneath); the
// surface is the seam's to show once the movie turns out to have pictures.
TEST_F(MoviePlayerSeam, PlayerShowsNoVideoSurfaceUntilItHasPictures) {
    frmMovie& window = fw::Instance<frmMovie>();
    window.mov1->SetVisible(true);
    window.mov1->SetMovie("/sounds/chime.aif");
    window.mov1->Play();
    ASSERT_NE(window.mov1->VideoSurface(), nullptr);
    EXPECT_EQ(window.mov1->VideoSurface()->parentWidget(), window.mov1);
    EXPECT_FALSE(window.mov1->VideoSurface()->isVisible());
}

} // namespace
