// The study window's eight timers: Timer1 is the stopwatch's clock, running from the window's
// creation (a clock display, so it refreshes the reading every tenth of a second though its period
// is 1 ms); the others are one-shot steps that code arms by setting Mode 1 and that run once the
// event in progress has finished. Timer6 and Timer7 are never armed.
#include "study/frmMain.h"

frmMain::Rows frmMain::timerRows() {
    using D = fw::Design<frmMain>;
    // clang-format off
    return {
        D::timer(&frmMain::Timer1, "Timer1", fw::Timer::ModeMultiple,   1).clock().on(&frmMain::Timer1_Action),
        D::timer(&frmMain::Timer2, "Timer2", fw::Timer::ModeOff,      500).on(&frmMain::Timer2_Action),
        D::timer(&frmMain::Timer3, "Timer3", fw::Timer::ModeOff,        1).on(&frmMain::Timer3_Action),
        D::timer(&frmMain::Timer4, "Timer4", fw::Timer::ModeOff,        1).on(&frmMain::Timer4_Action),
        D::timer(&frmMain::Timer5, "Timer5", fw::Timer::ModeOff,        1).on(&frmMain::Timer5_Action),
        D::timer(&frmMain::Timer6, "Timer6", fw::Timer::ModeOff,        0).on(&frmMain::Timer6_Action),
        D::timer(&frmMain::Timer7, "Timer7", fw::Timer::ModeOff,        0).on(&frmMain::Timer7_Action),
        D::timer(&frmMain::Timer8, "Timer8", fw::Timer::ModeOff,       10).on(&frmMain::Timer8_Action),
    };
    // clang-format on
}
