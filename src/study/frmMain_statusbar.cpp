// The status bar along the study window's bottom edge: answer mode, progress through the set,
// the stopwatch between its start/stop and reset arrows, the session start, the maker's name,
// the answered mark, the edit state and the position. Its labels hold state other code reads.
#include "study/frmMain.h"

// Builds one group, GroupBox1, spanning x 2 to 1280 at y 718, with its own key handler. Most
// readings sit inside small subgroups within it. txtTimer2, txtOption, txtDate and txtSet are
// created as labels despite their prefix. txtOption, txtDate and lblX start empty until code fills
// them. The stopwatch arrows flank the timer's group, which runs from x 467 to 515. PopupArrow1
// (direction 0) stands at x 457, and PopupArrow2 (direction 1) stands at x 519. txtDate and lbl2
// share the origin 540,732. lblState starts as "Locked" and reacts to mouse presses. ProgressBar1
// is the only row with no tab index.
frmMain::Rows frmMain::statusBarRows() {
    using D = fw::Design<frmMain>;
    // clang-format off
    return {
        D::group   (&frmMain::GroupBox1,     "GroupBox1",        2, 718, 1278, 39).tabIndex(63).onKeyDown(&frmMain::GroupBox1_KeyDown),
        D::group   (&frmMain::GroupBox3,     "GroupBox3",      467, 727,   48, 25).in("GroupBox1").tabIndex(2),
        D::label   (&frmMain::txtTimer2,     "txtTimer2",      471, 732,   44, 17, "00:00").in("GroupBox3").align(1).bold().tabIndex(0),
        D::progress(&frmMain::ProgressBar1,  "ProgressBar1",   228, 733,  219, 11).in("GroupBox1"),
        D::group   (&frmMain::GroupBox4,     "GroupBox4",       15, 727,  201, 25).in("GroupBox1").tabIndex(3),
        D::label   (&frmMain::txtOption,     "txtOption",       20, 732,  186, 16, "").in("GroupBox4").align(1).tabIndex(0),
        D::group   (&frmMain::GroupBox5,     "GroupBox5",      532, 727,  392, 25).in("GroupBox1").tabIndex(8),
        D::label   (&frmMain::txtDate,       "txtDate",        540, 732,  186, 16, "").in("GroupBox5").align(1).tabIndex(0),
        D::label   (&frmMain::lblTime,       "lblTime",        829, 732,   87, 18, "lblTime").in("GroupBox5").align(2).bold().tabIndex(3),
        D::label   (&frmMain::lblDate,       "lblDate",        641, 732,  213, 16, "lblDate").in("GroupBox5").bold().tabIndex(4),
        D::label   (&frmMain::lbl2,          "lbl2",           540, 732,   98, 16, "Session Start: ").in("GroupBox5").align(1).bold().tabIndex(5),
        D::arrow   (&frmMain::PopupArrow1,   "PopupArrow1",    457, 734,   11, 13, 0).in("GroupBox1").accessibleName("Start or stop the stopwatch").tabIndex(11).onMouseDown(&frmMain::PopupArrow1_MouseDown),
        D::arrow   (&frmMain::PopupArrow2,   "PopupArrow2",    519, 734,   10, 16, 1).in("GroupBox1").accessibleName("Reset the stopwatch").tabIndex(12).onMouseDown(&frmMain::PopupArrow2_MouseDown),
        D::group   (&frmMain::GroupBox6,     "GroupBox6",      926, 727,  133, 25).in("GroupBox1").tabIndex(13),
        D::label   (&frmMain::lblMarrowvale, "lblMarrowvale",  929, 732,  126, 16, "Marrowvale Software").in("GroupBox6").align(1).tabIndex(0),
        D::group   (&frmMain::GroupBox8,     "GroupBox8",     1065, 727,   41, 25).in("GroupBox1").tabIndex(18),
        D::label   (&frmMain::lblX,          "lblX",          1074, 732,   24, 16, "").in("GroupBox8").align(1).bold().tabIndex(0),
        D::group   (&frmMain::GroupBox7,     "GroupBox7",     1110, 727,   75, 24).in("GroupBox1").tabIndex(19),
        D::label   (&frmMain::lblState,      "lblState",      1114, 732,   65, 16, "Locked").in("GroupBox7").align(1).multiline().bold().tabIndex(0).onMouseDown(&frmMain::lblState_MouseDown),
        D::label   (&frmMain::txtSet,        "txtSet",        1233, 730,   33, 16, "txtSet").in("GroupBox1").align(1).tabIndex(20),
        D::label   (&frmMain::lblB,          "lblB",          1191, 732,   33, 16, "B").in("GroupBox1").align(1).bold().tabIndex(21),
    };
    // clang-format on
}
