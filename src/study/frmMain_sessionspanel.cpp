// The saved-sessions panel over the card: the list of saved sessions in its frame, the selected
// session's number and chapter, and Load, Delete, "Delate All" and Cancel along the bottom, with a
// hidden "Old Load" and a hidden scratch field.
#include "study/frmMain.h"

// The list's five columns are wider together than the list, which has no horizontal scroll bar:
// only the start of the last column shows. Its headings are set each time the panel opens.
frmMain::Rows frmMain::savedSessionsRows() {
    using D = fw::Design<frmMain>;
    // clang-format off
    return {
        D::canvas(&frmMain::CanRecall,    "CanRecall",      2,  74, 840, 556).hidden().tabIndex(177).onMouseEnter(&frmMain::CanRecall_MouseEnter),
        D::button(&frmMain::cmdOldLoad,   "cmdOldLoad",   360, 532,  87,  20, "Old Load").in("CanRecall").hidden().disabled().tabIndex(1).on(&frmMain::cmdOldLoad_Action),
        D::button(&frmMain::cmdDelete2,   "cmdDelete2",   367, 571,  70,  20, "Delete").in("CanRecall").disabled().tabIndex(2).on(&frmMain::cmdDelete2_Action),
        D::button(&frmMain::cmdCancel2,   "cmdCancel2",   717, 571,  68,  20, "Cancel").in("CanRecall").tabIndex(3).on(&frmMain::cmdCancel2_Action),
        D::button(&frmMain::cmdDeleteAll, "cmdDeleteAll", 492, 571,  79,  20, "Delate All").in("CanRecall").tabIndex(6).on(&frmMain::cmdDeleteAll_Action),
        D::field (&frmMain::txtID,        "txtID",         37, 112,  49,  22).in("CanRecall").readOnly().tabIndex(7),
        D::field (&frmMain::txtChapter2,  "txtChapter2",   98, 112, 401,  21).in("CanRecall").tabIndex(8),
        D::label (&frmMain::staID,        "staID",         37,  93,  42,  20, "ID").in("CanRecall").labelFor("txtID").tabIndex(9),
        D::label (&frmMain::sta15,        "sta15",         96,  93, 169,  20, "Chapter Name").in("CanRecall").labelFor("txtChapter2").tabIndex(10),
        D::field (&frmMain::txtLook,      "txtLook",       51, 521,  96,  19).in("CanRecall").hidden().tabIndex(11),
        D::button(&frmMain::cmdLoad,      "cmdLoad",      273, 571,  70,  20, "Load").in("CanRecall").disabled().tabIndex(12).on(&frmMain::cmdLoad_Action),
        D::group (&frmMain::GroupBox15,   "GroupBox15",    37, 145, 736, 375).in("CanRecall").tabIndex(13),
        D::list  (&frmMain::List2,        "List2",         61, 165, 700, 335).in("GroupBox15").accessibleName("Saved Sessions").columns(5).columnWidths("30, 75, 200, 340, 600").hasHeading().tabIndex(0).onChange(&frmMain::List2_Change).onMouseEnter(&frmMain::List2_MouseEnter).onDoubleClick(&frmMain::List2_DoubleClick),
    };
    // clang-format on
}
