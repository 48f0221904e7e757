// The hidden state fields that belong to no panel. Other code reads and writes them by name;
// several lie outside the window area, and only the search box txtInput is ever shown.
#include "study/frmMain.h"

// Creates every row hidden and with no parent, so these fields exist only to hold text for other
// code, apart from txtInput, the one field with handlers. txtInput handles key presses and loss of
// focus. Several fields lie at negative positions: txtImage, txtTeach, txtVideo and txtQNUMLook at
// y -38 or -39, txtCloneTell at y -28, txtLastScore at y -8, and txtChapterLook and txtK at x -161
// and -126. txtCloneNum, txtKey, txtLastClone and txtCloneTell start with their own names as their
// text. The tab indexes run from 64 to 193 and interleave with those of the other panels.
frmMain::Rows frmMain::stateFieldRows() {
    using D = fw::Design<frmMain>;
    // clang-format off
    return {
        D::field(&frmMain::txtN,           "txtN",           1320, 547,  76, 22).hidden().tabIndex(64),
        D::field(&frmMain::txtTimer,       "txtTimer",       1277,  78, 119, 22).hidden().tabIndex(71),
        D::field(&frmMain::txtSnoop2,      "txtSnoop2",      1302, 324, 147, 20).hidden().tabIndex(102),
        D::field(&frmMain::txtInput,       "txtInput",       1066, 655, 165, 21).hidden().align(2).tabIndex(132).onKeyDown(&frmMain::txtInput_KeyDown).onLostFocus(&frmMain::txtInput_LostFocus),
        D::field(&frmMain::txtImage,       "txtImage",        132, -38, 218, 21).hidden().tabIndex(138),
        D::field(&frmMain::txtCloneNum,    "txtCloneNum",       2,  39, 113, 18, "txtCloneNum").hidden().tabIndex(151),
        D::field(&frmMain::txtKey,         "txtKey",          329,  38, 116, 27, "txtKey").hidden().tabIndex(160),
        D::field(&frmMain::txtLastClone,   "txtLastClone",    970,  56,  89, 22, "txtLastClone").hidden().tabIndex(179),
        D::field(&frmMain::txtTemp,        "txtTemp",         888, 662, 161, 19).hidden().tabIndex(182),
        D::field(&frmMain::txtSkin,        "txtSkin",        1297, 187, 103, 19).hidden().tabIndex(185),
        D::field(&frmMain::txtTeach,       "txtTeach",        323, -38, 192, 14).hidden().tabIndex(187),
        D::field(&frmMain::txtChapterLook, "txtChapterLook", -161,   7, 218, 19).hidden().tabIndex(188),
        D::field(&frmMain::txtK,           "txtK",           -126,  78, 129, 20).hidden().tabIndex(189),
        D::field(&frmMain::txtVideo,       "txtVideo",         40, -38, 146, 18).hidden().tabIndex(190),
        D::field(&frmMain::txtQNUMLook,    "txtQNUMLook",     700, -39, 143, 19).hidden().tabIndex(191),
        D::field(&frmMain::txtLastScore,   "txtLastScore",   1297,  -8,  80, 22).hidden().tabIndex(192),
        D::field(&frmMain::txtCloneTell,   "txtCloneTell",    850, -28, 123, 23, "txtCloneTell").hidden().tabIndex(193),
    };
    // clang-format on
}
