// The movie player's controller: a person plays, pauses, winds, steps and mutes the movie with
// it, and a player that takes its movie's size keeps the controller in reach.
#include "support/TestWindows.h"
#include "support/UserInput.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QSlider>
#include <QVideoWidget>

namespace {

using support::frmMovie;
using MoviePlayerController = support::WindowTest;

// Whether a part of the controller lies wholly inside the player, where a person can click it.
bool inReach(fw::MoviePlayer* player, QWidget* part) {
    const QRect place(part->mapTo(player, QPoint(0, 0)), part->size());
    return part->isVisible() && !part->size().isEmpty() && player->rect().contains(place);
}

frmMovie& shownPlayer() {
    frmMovie& window = fw::Instance<frmMovie>();
    window.mov1->SetVisible(true);
    return window;
}

TEST_F(MoviePlayerController, PlayButtonPlaysPausesAndResumesTheLoadedMovie) {
    frmMovie& window = shownPlayer();
    fw::MoviePlayer* player = window.mov1;
    EXPECT_FALSE(player->PlayButton()->isEnabled()); // nothing to play yet

    player->SetMovie("/videos/q12.mov");
    ASSERT_EQ(seam->loaded().size(), 1u);
    EXPECT_EQ(seam->loaded()[0].path, "/videos/q12.mov");
    EXPECT_EQ(seam->loaded()[0].output, player);
    EXPECT_TRUE(seam->played().empty()); // loading does not start it

    EXPECT_EQ(player->PlayButton()->accessibleName(), "Play");
    support::click(player->PlayButton());
    ASSERT_EQ(seam->played().size(), 1u);
    EXPECT_EQ(seam->played()[0].path, "/videos/q12.mov");
    EXPECT_EQ(player->PlayButton()->text(), "Pause");
    EXPECT_EQ(player->PlayButton()->accessibleName(), "Pause");

    support::click(player->PlayButton());
    EXPECT_EQ(seam->mediaPauses(), std::vector<QWidget*>{player});
    EXPECT_EQ(seam->played().size(), 1u);
    EXPECT_EQ(player->PlayButton()->text(), "Play");

    support::click(player->PlayButton());
    EXPECT_EQ(seam->played().size(), 2u);
    player->Stop();
    EXPECT_EQ(player->PlayButton()->text(), "Play");
}

// The player takes the movie's size with the controller under it, from its designed corner; a
// movie narrower than the controller, or one whose size is not known (a sound, a missing file),
// still leaves the whole controller in reach, even on a player sized 0 x 0.
TEST_F(MoviePlayerController, AutoResizeTakesTheMovieSizeAndKeepsTheControllerInReach) {
    struct Case {
        const char* name;
        QSize natural;
        bool pictures;
    };
    const Case cases[] = {
        {"a large movie", {640, 480}, true},
        {"a narrow movie", {40, 30}, true},
        {"a sound", {}, false},
    };
    frmMovie& window = shownPlayer();
    fw::MoviePlayer* player = window.mov1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->SetWidth(0);
        player->SetHeight(0);
        player->SetMovie("/videos/any.mov");
        EXPECT_TRUE(inReach(player, player->PlayButton()));
        EXPECT_TRUE(inReach(player, player->PositionSlider()));
        seam->reportMovie(player, c.natural, 8000);
        EXPECT_EQ(player->Left(), 2);
        EXPECT_EQ(player->Top(), 3);
        EXPECT_EQ(player->VideoSurface()->isVisible(), c.pictures);
        if (c.pictures) {
            EXPECT_EQ(player->VideoSurface()->height(), c.natural.height());
            EXPECT_GE(player->VideoSurface()->width(), c.natural.width());
            EXPECT_GE(player->PlayButton()->mapTo(player, QPoint(0, 0)).y(), c.natural.height());
        }
        for (QWidget* part :
             {static_cast<QWidget*>(player->PlayButton()), static_cast<QWidget*>(player->StepBackButton()),
              static_cast<QWidget*>(player->PositionSlider()),
              static_cast<QWidget*>(player->StepForwardButton()),
              static_cast<QWidget*>(player->SpeakerButton())})
            EXPECT_TRUE(inReach(player, part)) << part->accessibleName().toStdString();
    }
    EXPECT_EQ(player->Width(), player->VideoSurface()->width());
    EXPECT_EQ(player->VideoSurface()->width(), player->PositionSlider()->parentWidget()->width());
}

// A movie the engine finds it cannot play, also once playing was asked for, leaves the player
// shown with the caption "Play" and no control to use; the next movie makes them usable again.
TEST_F(MoviePlayerController, AMovieThatCannotPlayLeavesPlayAndNoControls) {
    frmMovie& window = shownPlayer();
    fw::MoviePlayer* player = window.mov1;
    const auto controls = [player] {
        return std::vector<bool>{player->PlayButton()->isEnabled(), player->StepBackButton()->isEnabled(),
                                 player->PositionSlider()->isEnabled(),
                                 player->StepForwardButton()->isEnabled(),
                                 player->SpeakerButton()->isEnabled()};
    };
    player->SetMovie("/videos/empty.mov");
    support::click(player->PlayButton());
    ASSERT_EQ(player->PlayButton()->text(), "Pause");
    seam->reportMovieFailed(player);
    EXPECT_EQ(player->PlayButton()->text(), "Play");
    EXPECT_EQ(player->PlayButton()->accessibleName(), "Play");
    EXPECT_EQ(controls(), std::vector<bool>(5, false));
    player->Play();
    EXPECT_EQ(seam->played().size(), 1u);
    EXPECT_TRUE(player->isVisible());

    player->SetMovie("/videos/q12.mov");
    EXPECT_EQ(controls(), std::vector<bool>(5, true));
    support::click(player->PlayButton());
    EXPECT_EQ(seam->played().size(), 2u);
}

// Without a controller, or with AutoResize off, the player keeps its designed size.
TEST_F(MoviePlayerController, PlayerWithoutControllerOrAutoResizeKeepsItsSize) {
    frmMovie& window = fw::Instance<frmMovie>();
    window.movBare->SetMovie("/sounds/chime.aif");
    seam->reportMovie(window.movBare, {}, 2000);
    EXPECT_EQ(window.movBare->size(), QSize(93, 66));
    EXPECT_FALSE(window.movBare->PlayButton()->isVisible());

    window.mov1->SetVisible(true);
    window.mov1->SetAutoResize(false);
    window.mov1->SetMovie("/videos/q12.mov");
    seam->reportMovie(window.mov1, {640, 480}, 2000);
    EXPECT_EQ(window.mov1->size(), QSize(53, 44));
}

// The slider follows the movie without sending its own moves back; the person's moves, and
// the step buttons (which pause a playing movie), wind it.
TEST_F(MoviePlayerController, SliderAndStepButtonsWindTheMovie) {
    frmMovie& window = shownPlayer();
    fw::MoviePlayer* player = window.mov1;
    player->SetMovie("/videos/q12.mov");
    seam->reportMovie(player, {320, 240}, 10000);
    seam->reportPosition(player, 4000);
    EXPECT_EQ(player->PositionSlider()->maximum(), 10000);
    EXPECT_EQ(player->PositionSlider()->value(), 4000);
    EXPECT_TRUE(seam->mediaSeeks().empty());

    support::click(player->PlayButton());
    support::click(player->StepForwardButton());
    EXPECT_EQ(seam->mediaPauses(), std::vector<QWidget*>{player});
    support::click(player->StepBackButton());
    support::click(player->StepBackButton());
    player->PositionSlider()->triggerAction(QAbstractSlider::SliderToMaximum);
    using Seek = support::TestSeam::SeekCall;
    EXPECT_EQ(seam->mediaSeeks(),
              (std::vector<Seek>{{player, 5000}, {player, 4000}, {player, 3000}, {player, 10000}}));
    EXPECT_EQ(seam->mediaPauses().size(), 1u); // paused once: stepping a paused movie leaves it paused
}

TEST_F(MoviePlayerController, SpeakerAndStepSettingsShapeTheController) {
    struct Case {
        bool speaker;
        bool hasStep;
    };
    frmMovie& window = shownPlayer();
    fw::MoviePlayer* player = window.mov1;
    player->SetMovie("/videos/q12.mov");
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "speaker " << c.speaker << ", step " << c.hasStep);
        player->SetSpeaker(c.speaker);
        player->SetHasStep(c.hasStep);
        EXPECT_EQ(player->SpeakerButton()->isVisible(), c.speaker);
        EXPECT_EQ(player->StepBackButton()->isVisible(), c.hasStep);
        EXPECT_EQ(player->StepForwardButton()->isVisible(), c.hasStep);
        EXPECT_TRUE(inReach(player, player->PlayButton()));
    }
    player->SetSpeaker(true);
    support::click(player->SpeakerButton());
    support::click(player->SpeakerButton());
    EXPECT_EQ(seam->mediaMutes(), (std::vector<bool>{true, false}));
}

} // namespace
