// The command bar at the bottom right: the buttons that open the other windows and panels of a
// study run, save the set as a session, search, and end the run.
#include "study/frmMain.h"

frmMain::Rows frmMain::commandBarRows() {
    using D = fw::Design<frmMain>;
    // clang-format off
    return {
        D::group (&frmMain::GroupBox11,  "GroupBox11",   667, 676, 599, 44).tabIndex(109),
        D::button(&frmMain::cmdTerms,    "cmdTerms",     669, 686, 103, 20, "Terminology").in("GroupBox11").tabIndex(0).on(&frmMain::cmdTerms_Action),
        D::button(&frmMain::cmdBuild,    "cmdBuild",     903, 686,  69, 20, "Print").in("GroupBox11").tabIndex(1).on(&frmMain::cmdBuild_Action),
        D::button(&frmMain::cmdExit,     "cmdExit",     1205, 686,  55, 20, "Exit").in("GroupBox11").tabIndex(2).on(&frmMain::cmdExit_Action),
        D::button(&frmMain::cmdNotes,    "cmdNotes",     776, 686,  56, 20, "Notes").in("GroupBox11").tabIndex(3).on(&frmMain::cmdNotes_Action),
        D::button(&frmMain::cmdTransfer, "cmdTransfer",  976, 686,  78, 20, "Transport").in("GroupBox11").hidden().tabIndex(5).on(&frmMain::cmdTransfer_Action),
        D::button(&frmMain::cmdRecall,   "cmdRecall",   1062, 686,  29, 20, "R").in("GroupBox11").helpTag("Reloads Saved Session").tabIndex(6).on(&frmMain::cmdRecall_Action),
        D::button(&frmMain::cmdSearch,   "cmdSearch",   1140, 686,  59, 20, "Search").in("GroupBox11").tabIndex(8).on(&frmMain::cmdSearch_Action),
        D::button(&frmMain::cmdClone,    "cmdClone",    1099, 686,  35, 20, "CL").in("GroupBox11").helpTag("Clone This Session").tabIndex(135).on(&frmMain::cmdClone_Action),
        D::button(&frmMain::cmdReview1,  "cmdReview1",   835, 686,  64, 20, "Review").in("GroupBox11").tabIndex(136).on(&frmMain::cmdReview1_Action),
    };
    // clang-format on
}
