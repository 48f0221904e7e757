// The status bar's stopwatch arrows and reading: the start/stop arrow alternates, the reset arrow
// always leaves the next click to start, and a key on the bar refreshes the reading.
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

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
