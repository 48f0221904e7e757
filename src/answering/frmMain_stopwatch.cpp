// The session stopwatch: its reading in the status bar, the start/stop arrow and the reset arrow
// beside it, the hidden reset button and the Options menu's three stopwatch items. The running
// stopwatch is Timer1 repeating; SW remembers what the start/stop arrow does next.
#include "platform/Text.h"
#include "study/frmMain.h"

// SW 0: the next click stops the stopwatch; SW 1: it starts it.
bool frmMain::PopupArrow1_MouseDown(int, int) {
    if (SW == 0) {
        StopStopWatch();
        SW = 1;
    } else if (SW == 1) {
        StartStopWatch();
        SW = 0;
    }
    return false;
}

// Whatever the reset leaves, the start/stop arrow's next click starts the stopwatch.
bool frmMain::PopupArrow2_MouseDown(int, int) {
    resetStopWatch();
    SW = 1;
    return false;
}

void frmMain::cmdReset_Action() {
    resetStopWatch();
}

// A key that reaches the status bar refreshes the reading, running or not.
bool frmMain::GroupBox1_KeyDown(const QString&) {
    UpdateStopWatch();
    return false;
}

bool frmMain::OptionsStartStopwatch_Action() {
    StartStopWatch();
    return false;
}

bool frmMain::OptionsStopStopwatch_Action() {
    StopStopWatch();
    return false;
}

// Leaves the start/stop arrow's state as it is.
bool frmMain::OptionsResetStopwatch_Action() {
    resetStopWatch();
    return false;
}

// The reset of the arrow, the hidden button and the menu item: a stopped stopwatch ends stopped
// at "00:00"; a running one only stops at its reading, since the start does nothing while it runs.
void frmMain::resetStopWatch() {
    elapsedTime = 0;
    StartStopWatch();
    StopStopWatch();
}

// A stopped stopwatch runs on from its reading: the start is back-dated by the time already
// elapsed. A running one is left alone.
void frmMain::StartStopWatch() {
    if (Timer1->Mode() != fw::Timer::ModeOff) return;
    startTime = fw::CInt(fw::seam().Microseconds() / 1'000'000 - elapsedTime);
    Timer1->SetMode(fw::Timer::ModeMultiple);
}

// A running stopwatch shows its reading once more and stops there.
void frmMain::StopStopWatch() {
    if (Timer1->Mode() != fw::Timer::ModeMultiple) return;
    UpdateStopWatch();
    Timer1->SetMode(fw::Timer::ModeOff);
}

void frmMain::Timer1_Action() {
    UpdateStopWatch();
}

// The reading counts whole seconds of the clock since startTime, not ticks, so a late tick only
// refreshes the label later. Minutes are not capped: a hundred minutes read "100:00". Timer1 ticks
// ten times a second for a reading that changes once a second, so the label is set only when the
// reading differs: setting it tells a screen reader of a new name every time, even an unchanged one.
void frmMain::UpdateStopWatch() {
    elapsedTime = fw::CInt(fw::seam().Microseconds() / 1'000'000 - startTime);
    const QString reading =
        fw::Format(fw::Floor(elapsedTime / 60.0), "00") + ":" + fw::Format(elapsedTime % 60, "00");
    if (reading != txtTimer2->Text()) txtTimer2->SetText(reading);
}
