// The stopwatch's arrows, resets and reading: the start/stop arrow alternates, the reset arrow
// always leaves the next click to start, and a key on the bar refreshes the reading.
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <functional>

namespace {

using frmMainStopwatch = support::BankWindowTest;

TEST_F(frmMainStopwatch, StartStopArrowAlternatesAndResetArrowLeavesItToStart) {
    frmMain& window = fw::Instance<frmMain>();
    ASSERT_EQ(window.SW, 0);
    support::click(window.PopupArrow1);
    EXPECT_EQ(window.SW, 1) << "the first click stops";
    support::click(window.PopupArrow1);
    EXPECT_EQ(window.SW, 0) << "the second starts again";

    window.elapsedTime = 197;
    support::click(window.PopupArrow2);
    EXPECT_EQ(window.SW, 1);
    support::click(window.PopupArrow2);
    EXPECT_EQ(window.SW, 1) << "a second reset leaves the next click to start";
    support::click(window.PopupArrow1);
    EXPECT_EQ(window.SW, 0);
}

// The three resets empty the elapsed time; only the reset arrow also leaves the start/stop arrow
// to start, and the menu's stopwatch items leave that arrow's state alone.
TEST_F(frmMainStopwatch, ResetsEmptyTheElapsedTimeAndOnlyTheArrowSetsTheToggle) {
    struct Case {
        const char* what;
        std::function<void(frmMain&)> act;
        int elapsedAfter, swAfter;
    };
    const Case cases[] = {
        {"reset arrow", [](frmMain& w) { support::click(w.PopupArrow2); }, 0, 1},
        {"hidden reset button", [](frmMain& w) { w.cmdReset->Push(); }, 0, 0},
        {"Reset Stopwatch", [](frmMain& w) { ASSERT_TRUE(w.ChooseMenuItem("OptionsResetStopwatch")); }, 0, 0},
        {"Start Stopwatch", [](frmMain& w) { ASSERT_TRUE(w.ChooseMenuItem("OptionsStartStopwatch")); }, 197,
         0},
        {"Stop Stopwatch", [](frmMain& w) { ASSERT_TRUE(w.ChooseMenuItem("OptionsStopStopwatch")); }, 197, 0},
    };
    frmMain& window = fw::Instance<frmMain>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.StopStopWatch(); // each case starts from a stopped stopwatch
        window.elapsedTime = 197;
        window.SW = 0;
        c.act(window);
        EXPECT_EQ(window.elapsedTime, c.elapsedAfter);
        EXPECT_EQ(window.SW, c.swAfter);
    }
}

// The clock runs from the window's opening at "00:00"; each tick shows the whole seconds since
// then. Stopped, it ticks no more; started again, it runs on from its reading.
TEST_F(frmMainStopwatch, RunsFromOpeningAndRunsOnFromItsReadingAfterAStop) {
    frmMain& window = fw::Instance<frmMain>();
    const auto tick = [&] { window.Timer1->Action(); };
    EXPECT_EQ(window.txtTimer2->Text(), "00:00");
    EXPECT_EQ(window.Timer1->Mode(), fw::Timer::ModeMultiple);
    seam->advanceSeconds(65);
    tick();
    EXPECT_EQ(window.txtTimer2->Text(), "01:05");

    support::click(window.PopupArrow1); // stop
    EXPECT_EQ(window.Timer1->Mode(), fw::Timer::ModeOff);
    seam->advanceSeconds(30);
    support::click(window.PopupArrow1); // start
    EXPECT_EQ(window.Timer1->Mode(), fw::Timer::ModeMultiple);
    seam->advanceSeconds(10);
    tick();
    EXPECT_EQ(window.txtTimer2->Text(), "01:15") << "the 30 seconds stopped do not count";
}

TEST_F(frmMainStopwatch, AKeyOnTheStatusBarShowsTheWholeMinutesAndSeconds) {
    frmMain& window = fw::Instance<frmMain>();
    const int now = int(seam->Microseconds() / 1'000'000);
    for (const auto& [elapsed, reading] :
         {std::pair{425, "07:05"}, {0, "00:00"}, {6000, "100:00"}, {59, "00:59"}}) {
        window.startTime = now - elapsed;
        support::typeKey(window.GroupBox1, Qt::Key_Space, " ");
        EXPECT_EQ(window.txtTimer2->Text(), reading);
        EXPECT_EQ(window.elapsedTime, elapsed);
    }
}

} // namespace
