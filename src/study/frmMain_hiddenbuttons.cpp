// The hidden command buttons that belong to no panel: commands that the contents window and the
// study window run by pushing them. Three lie inside another hidden button; only cmdCopy is ever
// shown (with the notes, while the questions are unlocked).
#include "study/frmMain.h"

// Lists command buttons that are all created hidden, each bound to its own Action handler, so
// pushing one from code runs that handler without the person seeing it. Most stand at x 1277 or
// beyond, past the status bar's right end at 2 + 1278 = 1280 or close to it, and right of the
// command bar's Exit button, which ends at 1205 + 55 = 1260. Two are exceptions: cmdCopy at x 1208
// and cmdReview at x 227. cmdReset and cmdReview are both marked as default buttons while hidden.
// The tab indexes (46 to 186) sit among those of the other panels rather than in a block of their
// own.
frmMain::Rows frmMain::hiddenButtonRows() {
    using D = fw::Design<frmMain>;
    // clang-format off
    return {
        D::button(&frmMain::cmdPrint2,     "cmdPrint2",     1297, 205, 111, 21, "Print").hidden().tabIndex(61).on(&frmMain::cmdPrint2_Action),
        D::button(&frmMain::cmdReset,      "cmdReset",      1302, 207,  29, 12, "T").in("cmdPrint2").hidden().isDefault().tabIndex(75).on(&frmMain::cmdReset_Action),
        D::button(&frmMain::PushButton2,   "PushButton2",   1297, 157, 125, 22, "Print Nootes").hidden().tabIndex(66).on(&frmMain::PushButton2_Action),
        D::button(&frmMain::cmdResume,     "cmdResume",     1309, 489,  87, 20, "Resume").hidden().tabIndex(94).on(&frmMain::cmdResume_Action),
        D::button(&frmMain::cmdResume2,    "cmdResume2",    1313, 369, 119, 19, "Resume2").hidden().tabIndex(97).on(&frmMain::cmdResume2_Action),
        D::button(&frmMain::cmdReport,     "cmdReport",     1280, 402, 120, 18, "Report").hidden().tabIndex(101).on(&frmMain::cmdReport_Action),
        D::button(&frmMain::cmdUnanswered, "cmdUnanswered", 1280, 256, 109, 16, "Unanswered").hidden().tabIndex(105).on(&frmMain::cmdUnanswered_Action),
        D::button(&frmMain::cmdElephant,   "cmdElephant",   1280, 442, 118, 32, "Elephant").hidden().tabIndex(114).on(&frmMain::cmdElephant_Action),
        D::button(&frmMain::cmdPrint,      "cmdPrint",      1309, 449,  86, 18, "Print").in("cmdElephant").hidden().tabIndex(46).on(&frmMain::cmdPrint_Action),
        D::button(&frmMain::cmdInput,      "cmdInput",      1306, 450,  89, 18, "Input").in("cmdElephant").hidden().tabIndex(72).on(&frmMain::cmdInput_Action),
        D::button(&frmMain::cmdCopy,       "cmdCopy",       1208, 228,  57, 20, "Copy").hidden().tabIndex(178).on(&frmMain::cmdCopy_Action),
        D::button(&frmMain::cmdReview,     "cmdReview",      227, 672,  64, 20, "Review").hidden().isDefault().tabIndex(181).on(&frmMain::cmdReview_Action),
        D::button(&frmMain::cmdReport2,    "cmdReport2",    1292, 280, 105, 19, "Report2").hidden().tabIndex(183).on(&frmMain::cmdReport2_Action),
        D::button(&frmMain::cmdResume3,    "cmdResume3",    1287, 130, 109, 15, "Resume3").hidden().tabIndex(184).on(&frmMain::cmdResume3_Action),
        D::button(&frmMain::cmdFindFast,   "cmdFindFast",   1277,  28, 111, 15, "Find Fast").hidden().tabIndex(186).on(&frmMain::cmdFindFast_Action),
    };
    // clang-format on
}
