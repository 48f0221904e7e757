// The chapter bar along the top left: the current question's chapter, its numbers in the chapter
// and in the bank, its level, the set and bank sizes, the chapter pop-up and the "Type" label that
// opens the font panel.
#include "study/frmMain.h"

// Builds the chapter bar's rows inside GroupBox13, which is 945 by 59 at (15, 1). Each caption
// label sits at y 5 to 7 above its value field at y 27, and labelFor ties each label to its field
// by the field's name. Every visible field is read-only, yet txtLevel still has KeyDown, KeyUp and
// the shared questionFieldEdited hook attached. txtIDKey is hidden and is given its own name as
// its text. cmb1 fills its rows from "List Of Chapters", starts at index 0 and calls cmb1_Change
// when it changes. lblFont reacts only to mouse-down.
frmMain::Rows frmMain::chapterBarRows() {
    using D = fw::Design<frmMain>;
    // clang-format off
    return {
        D::group(&frmMain::GroupBox13,  "GroupBox13",   15,  1, 945, 59).tabIndex(113),
        D::label(&frmMain::lblChapter,  "lblChapter",   20,  5, 100, 20, "Chapter").in("GroupBox13").labelFor("txtChapter").tabIndex(0),
        D::field(&frmMain::txtChapter,  "txtChapter",   27, 27, 316, 22).in("GroupBox13").readOnly().tabIndex(1),
        D::label(&frmMain::lblChapter1, "lblChapter1", 342,  5,  68, 20, "Question #").in("GroupBox13").labelFor("txtQNUM").tabIndex(2),
        D::field(&frmMain::txtQNUM,     "txtQNUM",     351, 27,  54, 22).in("GroupBox13").readOnly().align(3).tabIndex(3),
        D::label(&frmMain::lblChapter2, "lblChapter2", 403,  6, 100, 20, "Database #").in("GroupBox13").labelFor("txtCall").align(1).tabIndex(4),
        D::field(&frmMain::txtCall,     "txtCall",     414, 27,  69, 22).in("GroupBox13").readOnly().align(2).tabIndex(5),
        D::label(&frmMain::lblChapter3, "lblChapter3", 519,  6, 174, 20, "Select Another Chapter").in("GroupBox13").labelFor("cmb1").align(1).tabIndex(7),
        D::field(&frmMain::txtLevel,    "txtLevel",    769, 27,  36, 22).in("GroupBox13").readOnly().align(2).tabIndex(8).onKeyDown(&frmMain::txtLevel_KeyDown).onTextEdited(&frmMain::questionFieldEdited).onKeyUp(&frmMain::txtLevel_KeyUp),
        D::label(&frmMain::lblLevel,    "lblLevel",    770,  7,  34, 20, "Level").in("GroupBox13").labelFor("txtLevel").tabIndex(9),
        D::field(&frmMain::txtCount,    "txtCount",    817, 27,  53, 22).in("GroupBox13").readOnly().align(3).tabIndex(10),
        D::label(&frmMain::lblCount,    "lblCount",    820,  7,  49, 20, "Count").in("GroupBox13").labelFor("txtCount").tabIndex(11),
        D::field(&frmMain::txtSqlCall,  "txtSqlCall",  887, 27,  54, 22).in("GroupBox13").readOnly().align(2).tabIndex(12),
        D::label(&frmMain::lblTCount,   "lblTCount",   873,  6,  80, 20, "Total Count").in("GroupBox13").labelFor("txtSqlCall").tabIndex(13),
        D::label(&frmMain::lblFont,     "lblFont",     700,  7,  57, 20, "Type").in("GroupBox13").align(2).tabIndex(14).onMouseDown(&frmMain::lblFont_MouseDown),
        D::field(&frmMain::txtIDKey,    "txtIDKey",    145, 38, 172, 22, "txtIDKey").in("GroupBox13").hidden().tabIndex(99),
        D::popup(&frmMain::cmb1,        "cmb1",        488, 28, 269, 20).in("GroupBox13").rows("List Of Chapters").listIndex(0).tabIndex(101).onChange(&frmMain::cmb1_Change),
    };
    // clang-format on
}
