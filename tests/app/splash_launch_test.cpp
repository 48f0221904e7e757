// The splash window's hand-over: "Launch Program" shows the contents window, hides the splash
// window (it stays open), stops the sound and turns the timer off; the 15-second timer does the
// same when nobody clicks and then closes the splash window, unless the picture is hidden; "Exit"
// quits without a contents window. The timer is driven through the event loop, with its period
// cut to nothing once the design's 15 seconds are checked.
#include "app/AppTest.h"
#include "app/frmSplash.h"
#include "contents/frmContents.h"
#include "platform/Canvas.h"
#include "platform/MoviePlayer.h"
#include "platform/Timer.h"
#include "support/UserInput.h"

#include <algorithm>

namespace {

class SplashLaunch : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        provideEverything();
    }
    // The designed 15 seconds pass: the timer fires at the next turn of the event loop.
    static void timerPeriodPasses(frmSplash& splash) {
        ASSERT_EQ(splash.Timer1->Period(), 15000);
        splash.Timer1->SetPeriod(0);
        support::runEventLoop();
    }
    bool soundStopped(frmSplash& splash) const {
        const auto& stops = seam->mediaStops();
        return std::find(stops.begin(), stops.end(), splash.MoviePlayer1) != stops.end();
    }
};

TEST_F(SplashLaunch, TimerStartsWithTheWindowAsAOneShot) {
    frmSplash& splash = fw::Instance<frmSplash>();
    EXPECT_EQ(splash.Timer1->Mode(), fw::Timer::ModeSingle);
    EXPECT_EQ(splash.Timer1->Period(), 15000);
    support::runEventLoop();
    EXPECT_EQ(fw::Existing<frmContents>(), nullptr);
}

TEST_F(SplashLaunch, LaunchShowsContentsHidesSplashAndStopsSoundAndTimer) {
    frmSplash& splash = fw::Instance<frmSplash>();
    splash.cmdLaunch->Push();

    frmContents* contents = fw::Existing<frmContents>();
    ASSERT_NE(contents, nullptr);
    EXPECT_TRUE(contents->Visible());
    EXPECT_EQ(fw::Existing<frmSplash>(), &splash); // hidden, not closed
    EXPECT_FALSE(splash.Visible());
    EXPECT_TRUE(soundStopped(splash));
    EXPECT_EQ(splash.Timer1->Mode(), fw::Timer::ModeOff);

    // The timer never fires after a launch by the button.
    splash.Timer1->SetPeriod(0);
    support::runEventLoop();
    EXPECT_EQ(fw::Existing<frmSplash>(), &splash);
    EXPECT_EQ(fw::Existing<frmContents>(), contents);
    EXPECT_TRUE(seam->messages().empty());
}

TEST_F(SplashLaunch, TimerLaunchesAndClosesTheSplashWhenNobodyClicks) {
    frmSplash& splash = fw::Instance<frmSplash>();
    fw::MoviePlayer* player = splash.MoviePlayer1;
    timerPeriodPasses(splash);

    frmContents* contents = fw::Existing<frmContents>();
    ASSERT_NE(contents, nullptr);
    EXPECT_TRUE(contents->Visible());
    EXPECT_EQ(fw::Existing<frmSplash>(), nullptr); // closed
    const auto& stops = seam->mediaStops();
    EXPECT_NE(std::find(stops.begin(), stops.end(), player), stops.end());
    EXPECT_TRUE(seam->messages().empty());
}

TEST_F(SplashLaunch, TimerDoesNothingWhileThePictureIsHidden) {
    frmSplash& splash = fw::Instance<frmSplash>();
    splash.Canvas4->SetVisible(false);
    timerPeriodPasses(splash);

    EXPECT_EQ(fw::Existing<frmContents>(), nullptr);
    EXPECT_EQ(fw::Existing<frmSplash>(), &splash);
    EXPECT_TRUE(splash.Visible());
    EXPECT_EQ(splash.Timer1->Mode(), fw::Timer::ModeOff); // it fired once, and does not again

    splash.cmdLaunch->Push(); // the user can still launch
    EXPECT_NE(fw::Existing<frmContents>(), nullptr);
}

// A seam on which the program is quit (every window closed, as Quit does) while the contents
// window's "Cannot open the database" message is shown.
class QuitDuringMessageSeam : public support::TestSeam {
public:
    int MsgBox(const QString& text, int buttons, const QString& title, const QString& detail) override {
        for (fw::Window* window : fw::AllWindows())
            window->close();
        return TestSeam::MsgBox(text, buttons, title, detail);
    }
};

TEST_F(SplashLaunch, WindowsClosedWhileTheContentsWindowOpensMakeNoSecondSplash) {
    const std::function<void(frmSplash&)> launches[] = {
        [](frmSplash& splash) { splash.cmdLaunch->Push(); },
        [](frmSplash& splash) { timerPeriodPasses(splash); },
    };
    removeDatabase();
    for (const auto& launch : launches) {
        auto* quitting = new QuitDuringMessageSeam;
        std::unique_ptr<fw::Seam> previous = fw::setSeam(std::unique_ptr<fw::Seam>(quitting));
        frmSplash& splash = fw::Instance<frmSplash>();
        launch(splash);

        EXPECT_EQ(fw::Existing<frmSplash>(), nullptr);
        EXPECT_EQ(quitting->played().size(), 1u); // the start-up sound did not begin again
        for (fw::Window* window : fw::AllWindows())
            EXPECT_TRUE(window->IsClosed());
        EXPECT_EQ(quitting->messages().size(), 1u);
        fw::CloseAllWindows();
        fw::setSeam(std::move(previous));
    }
}

TEST_F(SplashLaunch, ExitQuitsWithoutMakingTheContentsWindow) {
    frmSplash& splash = fw::Instance<frmSplash>();
    splash.cmdExit->Push();
    EXPECT_EQ(seam->quitCalls(), 1);
    EXPECT_EQ(fw::Existing<frmContents>(), nullptr);
}

TEST_F(SplashLaunch, ReturnAndEscapePressNeitherButton) {
    frmSplash& splash = fw::Instance<frmSplash>();
    EXPECT_EQ(splash.DefaultButton(), nullptr);
    EXPECT_EQ(splash.CancelButton(), nullptr);
    support::typeKey(&splash, Qt::Key_Return, "\r");
    support::typeKey(&splash, Qt::Key_Escape, QString(QChar(27)));
    EXPECT_EQ(fw::Existing<frmContents>(), nullptr);
    EXPECT_EQ(seam->quitCalls(), 0);
}

} // namespace
