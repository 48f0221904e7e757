// Timers run from the event loop after the running handler has returned: a one-shot of period
// 0 armed in a handler never fires inside it, even when the handler itself turns the event loop
// (as a modal dialog does).
#include "platform/Design.h"
#include "support/UserInput.h"
#include "support/WindowTest.h"

#include <QApplication>

namespace {

class frmTimers : public fw::Window {
public:
    fw::PushButton* cmdArm = nullptr;
    fw::Timer* Timer1 = nullptr; // designed off
    fw::Timer* Timer2 = nullptr; // a one-shot of period 0 started with the window
    QStringList journal;
    int repeats = 0;

    void cmdArm_Action() {
        journal << "handler start";
        Timer1->SetPeriod(0);
        Timer1->SetMode(fw::Timer::ModeSingle);
        QApplication::processEvents(); // what a modal dialog's loop would do
        journal << "handler end";
    }
    void Timer1_Action() { journal << "Timer1"; }
    void Timer2_Action() { journal << "Timer2"; }
    void repeat() {
        if (++repeats == 3) Timer1->SetMode(fw::Timer::ModeOff);
    }

protected:
    void CreateControls() override {
        using D = fw::Design<frmTimers>;
        // clang-format off
        D::create(this, {
            D::button(&frmTimers::cmdArm, "cmdArm", 10, 10, 60, 20, "Arm").on(&frmTimers::cmdArm_Action),
            D::timer (&frmTimers::Timer1, "Timer1", 0, 1000).on(&frmTimers::Timer1_Action),
            D::timer (&frmTimers::Timer2, "Timer2", 1, 0).on(&frmTimers::Timer2_Action),
        });
        // clang-format on
    }
    void Event_Open() override {
        QApplication::processEvents();
        journal << "open end";
    }
};

using TimerDeferred = support::WindowTest;

TEST_F(TimerDeferred, OneShotOfPeriodZeroFiresOnceAfterTheHandler) {
    frmTimers& window = fw::Instance<frmTimers>();
    support::runEventLoop();
    window.journal.clear();

    window.cmdArm->Push();
    EXPECT_EQ(window.journal, (QStringList{"handler start", "handler end"}));
    support::runEventLoop();
    EXPECT_EQ(window.journal, (QStringList{"handler start", "handler end", "Timer1"}));
    EXPECT_EQ(window.Timer1->Mode(), fw::Timer::ModeOff);
}

TEST_F(TimerDeferred, TimerStartedWithTheWindowFiresAfterOpenHasReturned) {
    frmTimers& window = fw::Instance<frmTimers>();
    EXPECT_EQ(window.journal, QStringList{"open end"});
    support::runEventLoop();
    EXPECT_EQ(window.journal, (QStringList{"open end", "Timer2"}));
    EXPECT_EQ(window.Find<fw::Timer>("Timer2"), window.Timer2);
}

TEST_F(TimerDeferred, RepeatingTimerFiresUntilTurnedOff) {
    frmTimers& window = fw::Instance<frmTimers>();
    window.Timer1->Action = [&window] { window.repeat(); };
    window.Timer1->SetPeriod(0);
    window.Timer1->SetMode(fw::Timer::ModeMultiple);
    support::runEventLoop();
    EXPECT_EQ(window.repeats, 3);
}

// A clock display's repeating timer ticks every DisplayTick ms whatever its shorter period, which
// keeps its value; as a one-shot, or off the clock, its period is its tick.
TEST_F(TimerDeferred, AClockTicksNoFasterThanADisplayShows) {
    frmTimers& window = fw::Instance<frmTimers>();
    fw::Timer& timer = *window.Timer1;
    struct Case {
        bool clock;
        int mode, period, tick;
    };
    for (const Case c :
         {Case{true, fw::Timer::ModeMultiple, 1, fw::Timer::DisplayTick},
          Case{true, fw::Timer::ModeMultiple, 0, fw::Timer::DisplayTick},
          Case{true, fw::Timer::ModeMultiple, 250, 250}, Case{true, fw::Timer::ModeSingle, 1, 1},
          Case{false, fw::Timer::ModeMultiple, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.clock << " " << c.mode << " " << c.period);
        timer.SetShowsAClock(c.clock);
        timer.SetPeriod(c.period);
        timer.SetMode(c.mode);
        EXPECT_EQ(timer.Period(), c.period);
        EXPECT_EQ(timer.Tick(), c.tick);
        timer.SetMode(fw::Timer::ModeOff);
    }
}

TEST_F(TimerDeferred, ClosingTheWindowStopsItsTimers) {
    frmTimers& window = fw::Instance<frmTimers>();
    bool fired = false;
    window.Timer2->Action = [&fired] { fired = true; };
    window.Close();
    support::runEventLoop();
    EXPECT_FALSE(fired);
}

} // namespace
