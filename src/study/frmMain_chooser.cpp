// The random-test chooser: a panel over the card on which chapters move by double-click from the
// available chapters on the left to those included on the right, with their count, the number of
// questions, Create Test, Clear Box, Cancel and spoken Help.
#include "study/frmMain.h"

// Builds the chooser as one hidden canvas, canChapters, that holds every other row through
// .in("canChapters"), so the whole chooser stays out of sight until that canvas is shown. The two
// lists sit side by side: List11 spans x 46 to 331 and List12 spans 345 to 630, with a 14-pixel
// gap. Both lists allow dragging and both take double-clicks, but only List12 accepts dropped
// objects and has an Open handler. cmdCreate is the default button and cmdCancel1 the cancel
// button, so Create Test and Cancel answer the keyboard. txtNum handles its own key presses.
// cmdLoadList and txtList stay hidden.
frmMain::Rows frmMain::chooserRows() {
    using D = fw::Design<frmMain>;
    // clang-format off
    return {
        D::canvas(&frmMain::canChapters, "canChapters",   2,  63, 840, 557).hidden().tabIndex(162),
        D::button(&frmMain::cmdLoadList, "cmdLoadList", 159, 552, 132,  23, "cmdLoadList").in("canChapters").hidden().tabIndex(7).on(&frmMain::cmdLoadList_Action),
        D::button(&frmMain::cmdCancel1,  "cmdCancel1",  744, 519,  66,  20, "Cancel").in("canChapters").isCancel().tabIndex(8).on(&frmMain::cmdCancel1_Action),
        D::button(&frmMain::cmdClear,    "cmdClear",    630, 519,  78,  20, "Clear Box").in("canChapters").tabIndex(9).on(&frmMain::cmdClear_Action),
        D::button(&frmMain::cmdCreate,   "cmdCreate",   480, 519,  98,  20, "Create Test").in("canChapters").isDefault().tabIndex(10).on(&frmMain::cmdCreate_Action),
        D::field (&frmMain::txtNum,      "txtNum",      411, 517,  43,  22).in("canChapters").align(2).tabIndex(11).onKeyDown(&frmMain::txtNum_KeyDown),
        D::label (&frmMain::staQ,        "staQ",        205, 517, 208,  20, "Enter Number Of Questions -->").in("canChapters").labelFor("txtNum").tabIndex(12),
        D::button(&frmMain::cmdHelp,     "cmdHelp",      34, 521,  66,  20, "Help").in("canChapters").tabIndex(13).on(&frmMain::cmdHelp_Action),
        D::list  (&frmMain::List12,      "List12",      345, 138, 285, 368).in("canChapters").enableDrag().tabIndex(14).onDropObject(&frmMain::List12_DropObject).onOpen(&frmMain::List12_Open).onChange(&frmMain::List12_Change).onDoubleClick(&frmMain::List12_DoubleClick).onMouseEnter(&frmMain::List12_MouseEnter),
        D::list  (&frmMain::List11,      "List11",       46, 136, 285, 370).in("canChapters").enableDrag().tabIndex(15).onDoubleClick(&frmMain::List11_DoubleClick).onChange(&frmMain::List11_Change).onMouseEnter(&frmMain::List11_MouseEnter),
        D::field (&frmMain::txtCount2,   "txtCount2",   637, 138,  41,  21).in("canChapters").align(3).tabIndex(16),
        D::label (&frmMain::staC,        "staC",        637, 118,  96,  21, "Count:").in("canChapters").labelFor("txtCount2").tabIndex(17),
        D::label (&frmMain::staI,        "staI",        349, 112, 259,  23, "Chapters To Include In Random Test").in("canChapters").labelFor("List12").tabIndex(18),
        D::field (&frmMain::txtList,     "txtList",     185, 105,  94,  19).in("canChapters").hidden().tabIndex(19),
        D::label (&frmMain::staChap,     "staChap",      40, 112, 224,  21, "Available Chapters").in("canChapters").labelFor("List11").tabIndex(20),
    };
    // clang-format on
}
