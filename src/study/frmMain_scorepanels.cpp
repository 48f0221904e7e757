// The score panel (the session's counters and score) with the Cheat button under it, and the
// memory panel (the current question's three memories, each with a Clear button for the whole
// bank). The memory panel is shown with the notes.
#include "study/frmMain.h"

// Builds two panels as rows in groups. Every value field in them is read-only, so only code
// changes the numbers shown. In the score group, the Correct, Incorrect, Count and Score fields
// run left to right at x 989, 1067, 1135 and 1201. Each field has a label above it, tied to it
// through labelFor. cmdCheat is not placed in grp1, so it stands on its own. It starts at y 58,
// two pixels above the group's bottom edge at 1 + 59 = 60. The score group is visible from the
// start, while the memory group starts hidden.
frmMain::Rows frmMain::scorePanelRows() {
    using D = fw::Design<frmMain>;
    // clang-format off
    return {
        D::group (&frmMain::grp1,         "grp1",          979,  1, 289, 59).tabIndex(78),
        D::field (&frmMain::txtCorrect,   "txtCorrect",    989, 27,  60, 20).in("grp1").readOnly().align(3).tabIndex(0),
        D::label (&frmMain::lblScore,     "lblScore",     1204,  7,  48, 20, "Score").in("grp1").labelFor("txtScore").align(1).tabIndex(1),
        D::label (&frmMain::lblCount2,    "lblCount2",    1138,  7,  48, 20, "Count").in("grp1").labelFor("txtCount1").align(1).tabIndex(2),
        D::label (&frmMain::lblIncorrect, "lblIncorrect", 1065,  7,  58, 20, "Incorrect").in("grp1").labelFor("txtIncorrect").tabIndex(3),
        D::label (&frmMain::lblCorrect,   "lblCorrect",    994,  7,  48, 20, "Correct").in("grp1").labelFor("txtCorrect").align(1).tabIndex(4),
        D::field (&frmMain::txtScore,     "txtScore",     1201, 27,  54, 20).in("grp1").readOnly().align(3).tabIndex(5),
        D::field (&frmMain::txtCount1,    "txtCount1",    1135, 27,  54, 20).in("grp1").readOnly().align(3).tabIndex(6),
        D::field (&frmMain::txtIncorrect, "txtIncorrect", 1067, 27,  54, 20).in("grp1").readOnly().align(3).tabIndex(7),
        D::button(&frmMain::cmdCheat,     "cmdCheat",     1131, 58, 134, 19, "Cheat").tabIndex(106).on(&frmMain::cmdCheat_Action),
    };
    // clang-format on
}

// The three memory fields form a column at x 1073, spaced 27 pixels apart at y 251, 278 and 305.
// Each field's Clear button sits beside it at x 1119, two pixels lower. The buttons' tab indexes
// run Snoop (8), Memory (9), Elephant (10) instead of top to bottom. txtRemember and its label
// StaticText14 stay hidden. StaticText14 reaches y 332 + 23 = 355, which is below the group's
// bottom edge at 246 + 91 = 337.
frmMain::Rows frmMain::memoryPanelRows() {
    using D = fw::Design<frmMain>;
    // clang-format off
    return {
        D::group (&frmMain::grp2,             "grp2",              851, 246, 348, 91).hidden().tabIndex(86),
        D::field (&frmMain::txtX,             "txtX",             1073, 251,  26, 21).in("grp2").readOnly().align(2).tabIndex(0),
        D::field (&frmMain::txtElephant,      "txtElephant",      1073, 278,  26, 21).in("grp2").readOnly().align(2).tabIndex(1),
        D::field (&frmMain::txtSnoop,         "txtSnoop",         1073, 305,  26, 21).in("grp2").readOnly().align(2).tabIndex(2),
        D::label (&frmMain::sta11,            "sta11",             866, 251, 197, 15, "Question Memory/High Scores").in("grp2").labelFor("txtX").multiline().tabIndex(3),
        D::label (&frmMain::sta12,            "sta12",             866, 278, 114, 15, "Elephant Memory").in("grp2").labelFor("txtElephant").multiline().tabIndex(4),
        D::label (&frmMain::lblSnoop,         "lblSnoop",          866, 305,  84, 15, "Snoop").in("grp2").labelFor("txtSnoop").multiline().tabIndex(5),
        D::field (&frmMain::txtRemember,      "txtRemember",       995, 299,  26, 21).in("grp2").hidden().readOnly().tabIndex(6),
        D::label (&frmMain::StaticText14,     "StaticText14",      866, 332,  87, 23, "Remember").in("grp2").hidden().multiline().tabIndex(7),
        D::button(&frmMain::cmdClearSnoop,    "cmdClearSnoop",    1119, 307,  52, 18, "Clear").in("grp2").tabIndex(8).on(&frmMain::cmdClearSnoop_Action),
        D::button(&frmMain::cmdClearMemory,   "cmdClearMemory",   1119, 253,  52, 18, "Clear").in("grp2").tabIndex(9).on(&frmMain::cmdClearMemory_Action),
        D::button(&frmMain::cmdClearElephant, "cmdClearElephant", 1119, 280,  52, 18, "Clear").in("grp2").tabIndex(10).on(&frmMain::cmdClearElephant_Action),
    };
    // clang-format on
}
