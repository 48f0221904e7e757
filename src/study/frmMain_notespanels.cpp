// The two panels of the right-hand column, both hidden until their command-bar button shows them:
// the notes of the question on the card (shown with the memory panel below it), and the authoring
// panel that copies the question on the card into another chapter.
#include "study/frmMain.h"

// Each method returns the rows for one group that starts hidden, and places every child in that
// group with .in, so each panel is laid out as a unit beneath its group. The notes group spans y
// 67 to 67 + 172 = 239, and the memory group starts at 246, leaving a 7-pixel gap. txtNotes is a
// spell-checking text area. Its context menu and its key presses go to the MagicSpeller handlers,
// and every text edit is passed to questionFieldEdited. txtNotes has an accessible name because no
// label is tied to it.
frmMain::Rows frmMain::notesPanelRows() {
    using D = fw::Design<frmMain>;
    // clang-format off
    return {
        D::group    (&frmMain::grpNotes,    "grpNotes",     851,  67, 411, 172).hidden().tabIndex(115),
        // The text buffer of a styled print-out; never shown.
        D::area     (&frmMain::txtPrintBox, "txtPrintBox", 1107, 218, 194,   8).in("grpNotes").hidden().tabIndex(47),
        D::spellArea(&frmMain::txtNotes,    "txtNotes",     861,  79, 389, 147).in("grpNotes").accessibleName("Notes").tabIndex(48).onMagicSpellerContextualMenu(&frmMain::txtNotes_MagicSpeller_ConstructContextualMenu).onMagicSpellerTAKeyDown(&frmMain::txtNotes_MagicSpellerTA_KeyDown).onTextEdited(&frmMain::questionFieldEdited),
    };
    // clang-format on
}

// The authoring group spans y 349 to 349 + 323 = 672 and sits just above the command bar at y 676.
// cmdAdd starts disabled, and only code that enables it lets Add be used. The two count fields and
// txtMessage are read-only, so they only show what code writes into them. txtMessage shows white
// text on red at size 15 and starts with "Choose Chapter". Picking a chapter in List1 runs
// List1_Change. txtAddData and txtAddChapter stay hidden. cmdCancel is the group's cancel button.
frmMain::Rows frmMain::authoringPanelRows() {
    using D = fw::Design<frmMain>;
    // clang-format off
    return {
        D::group (&frmMain::grpQuizwright,     "grpQuizwright",      850, 349, 418, 323).hidden().tabIndex(119),
        D::list  (&frmMain::List1,             "List1",              867, 418, 238, 242).in("grpQuizwright").accessibleName("Chapters").tabIndex(0).onChange(&frmMain::List1_Change),
        D::button(&frmMain::cmdAdd,            "cmdAdd",            1111, 610,  69,  20, "Add").in("grpQuizwright").disabled().tabIndex(1).on(&frmMain::cmdAdd_Action),
        D::field (&frmMain::txtSelectChapter,  "txtSelectChapter",   867, 389, 238,  23).in("grpQuizwright").tabIndex(2),
        D::label (&frmMain::lblChapterName,    "lblChapterName",     867, 370, 188,  18, "Chapter Name").in("grpQuizwright").labelFor("txtSelectChapter").tabIndex(3),
        D::label (&frmMain::lblQuestionCount,  "lblQuestionCount",  1138, 380, 103,  23, "Question Count").in("grpQuizwright").labelFor("txtQuestionCount").align(2).tabIndex(4),
        D::field (&frmMain::txtQuestionCount,  "txtQuestionCount",  1159, 410,  61,  20).in("grpQuizwright").readOnly().align(2).tabIndex(5),
        D::label (&frmMain::lblDatabaseCount,  "lblDatabaseCount",  1130, 442, 117,  18, "Database Count").in("grpQuizwright").labelFor("txtDatabaseCount").align(2).tabIndex(6),
        D::field (&frmMain::txtDatabaseCount,  "txtDatabaseCount",  1160, 464,  61,  20).in("grpQuizwright").readOnly().acceptTabs().align(2).tabIndex(7),
        D::button(&frmMain::cmdCancel,         "cmdCancel",         1190, 610,  59,  20, "Cancel").in("grpQuizwright").isCancel().tabIndex(8).on(&frmMain::cmdCancel_Action),
        D::field (&frmMain::txtAddData,        "txtAddData",        1075, 360,  96,  17).in("grpQuizwright").hidden().tabIndex(9),
        D::field (&frmMain::txtAddChapter,     "txtAddChapter",      985, 368,  93,  17).in("grpQuizwright").hidden().tabIndex(10),
        D::field (&frmMain::txtMessage,        "txtMessage",        1114, 499, 142,  26, "Choose Chapter").in("grpQuizwright").accessibleName("Status").readOnly().align(2).textSize(15).textColor(QColor(0xFF, 0xFF, 0xFF)).backColor(QColor(0xFF, 0x00, 0x00)).tabIndex(11),
        D::label (&frmMain::lblQuizwright,     "lblQuizwright",      856, 349, 184,  20, "Quizwright Upgrade Module").in("grpQuizwright").tabIndex(12),
        D::button(&frmMain::cmdAnswer,         "cmdAnswer",         1179, 576,  77,  20, "Answer").in("grpQuizwright").tabIndex(13).on(&frmMain::cmdAnswer_Action),
        D::button(&frmMain::cmdUpdateDatabase, "cmdUpdateDatabase", 1120, 638, 130,  20, "Update Database").in("grpQuizwright").tabIndex(14).on(&frmMain::cmdUpdateDatabase_Action),
    };
    // clang-format on
}
