// The stopwatch's arrows, resets and reading: the start/stop arrow alternates, the reset arrow
// always leaves the next click to start, and a key on the bar refreshes the reading.
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <functional>
#include <vector>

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
    for (const auto& [elapsed, reading] : {std::pair{425, "07:05"},
                                           {0, "00:00"},
                                           {6000, "100:00"},
                                           {59, "00:59"},
                                           {3599, "59:59"},
                                           {3600, "60:00"},
                                           {5999, "99:59"}}) {
        window.startTime = now - elapsed;
        support::typeKey(window.GroupBox1, Qt::Key_Space, " ");
        EXPECT_EQ(window.txtTimer2->Text(), reading);
        EXPECT_EQ(window.elapsedTime, elapsed);
    }
}

// The reading counts the clock's whole-second boundaries: the first second after a start may be
// short, a stop drops the running second's fraction, and a start counts on from the reading.
TEST_F(frmMainStopwatch, CountsWholeSecondsOfTheClockAcrossAStopAndAStart) {
    frmMain& window = fw::Instance<frmMain>();
    const auto at = [&](double seconds) { seam->setMicroseconds(seconds * 1e6); };
    ASSERT_TRUE(window.ChooseMenuItem("OptionsStopStopwatch"));
    ASSERT_TRUE(window.ChooseMenuItem("OptionsResetStopwatch"));
    at(5000.3);
    ASSERT_TRUE(window.ChooseMenuItem("OptionsStartStopwatch"));
    at(5001.0);
    window.Timer1->Action();
    EXPECT_EQ(window.txtTimer2->Text(), "00:01");
    at(5065.7);
    ASSERT_TRUE(window.ChooseMenuItem("OptionsStopStopwatch"));
    EXPECT_EQ(window.txtTimer2->Text(), "01:05");
    at(6000.2);
    ASSERT_TRUE(window.ChooseMenuItem("OptionsStartStopwatch"));
    EXPECT_EQ(window.startTime, 5935);
    at(6000.9);
    window.Timer1->Action();
    EXPECT_EQ(window.txtTimer2->Text(), "01:05");
    at(6001.0);
    window.Timer1->Action();
    EXPECT_EQ(window.txtTimer2->Text(), "01:06");
}

// Every reset leaves the stopwatch stopped: a running one stops at its reading, and only a second
// reset brings it to "00:00"; the next start counts from there.
TEST_F(frmMainStopwatch, AResetStopsARunningStopwatchAndASecondResetZeroesIt) {
    struct Case {
        const char* what;
        std::function<void(frmMain&)> reset;
    };
    const Case cases[] = {
        {"reset arrow", [](frmMain& w) { support::click(w.PopupArrow2); }},
        {"hidden reset button", [](frmMain& w) { w.cmdReset->Push(); }},
        {"Reset Stopwatch", [](frmMain& w) { ASSERT_TRUE(w.ChooseMenuItem("OptionsResetStopwatch")); }},
    };
    frmMain& window = fw::Instance<frmMain>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(window.ChooseMenuItem("OptionsStopStopwatch"));
        ASSERT_TRUE(window.ChooseMenuItem("OptionsResetStopwatch"));
        ASSERT_TRUE(window.ChooseMenuItem("OptionsStartStopwatch"));
        seam->advanceSeconds(200);
        window.Timer1->Action();
        ASSERT_EQ(window.txtTimer2->Text(), "03:20");

        seam->advanceSeconds(2);
        c.reset(window);
        EXPECT_EQ(window.txtTimer2->Text(), "03:22");
        EXPECT_EQ(window.Timer1->Mode(), fw::Timer::ModeOff);
        seam->advanceSeconds(30);
        c.reset(window);
        EXPECT_EQ(window.txtTimer2->Text(), "00:00");
        EXPECT_EQ(window.Timer1->Mode(), fw::Timer::ModeOff);

        ASSERT_TRUE(window.ChooseMenuItem("OptionsStartStopwatch"));
        seam->advanceSeconds(5);
        window.Timer1->Action();
        EXPECT_EQ(window.txtTimer2->Text(), "00:05");
    }
}

// Timer1's period is 1 ms; as a clock display it ticks every 100 ms. Over a minute of ticks of
// either length from a start 0.4 s into a second of the clock, the reading changes at each whole
// second of the clock and at no other tick, counting 00:01 to 01:01.
TEST_F(frmMainStopwatch, TicksChangeTheReadingAtEachWholeSecond) {
    frmMain& window = fw::Instance<frmMain>();
    ASSERT_EQ(window.Timer1->Period(), 1);
    ASSERT_EQ(window.Timer1->Tick(), fw::Timer::DisplayTick);
    for (const qint64 tick : {qint64(1), qint64(window.Timer1->Tick())}) {
        SCOPED_TRACE(tick);
        ASSERT_TRUE(window.ChooseMenuItem("OptionsStopStopwatch"));
        ASSERT_TRUE(window.ChooseMenuItem("OptionsResetStopwatch"));
        constexpr qint64 start = 7'000'400'000; // microseconds
        seam->setMicroseconds(double(start));
        ASSERT_TRUE(window.ChooseMenuItem("OptionsStartStopwatch"));

        std::vector<qint64> changedAt; // milliseconds after the start
        QStringList readings;
        for (qint64 ms = tick; ms <= 61'000; ms += tick) {
            seam->setMicroseconds(double(start + ms * 1000));
            window.Timer1->Action();
            if (window.txtTimer2->Text() != (readings.isEmpty() ? "00:00" : readings.back())) {
                changedAt.push_back(ms);
                readings << window.txtTimer2->Text();
            }
        }
        ASSERT_EQ(readings.size(), 61);
        for (int second = 1; second <= 61; ++second) {
            SCOPED_TRACE(second);
            EXPECT_EQ(changedAt[size_t(second - 1)], 600 + 1000 * (second - 1));
            EXPECT_EQ(
                readings[second - 1],
                QString("%1:%2").arg(second / 60, 2, 10, QChar('0')).arg(second % 60, 2, 10, QChar('0')));
        }
    }
}

} // namespace
