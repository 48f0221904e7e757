// The contents window's designed form: the frame, one table per panel, the one creation order
// that interleaves them (also the keyboard order), the events each control raises to the window,
// and the menu items the window answers. Positions are window coordinates, also for controls
// inside a group.
#include "contents/frmContents.h"

#include "app/MenuBar1.h"
#include "platform/Design.h"

namespace {
using D = fw::Design<frmContents>;
using W = frmContents;

// Light text colour for staCount, the multiline statistics label, set through textColor(white) in
// statisticsRows. It is one of only two text colours the design tables give any control, the other
// being darkGray on lblChapter.
const QColor white(255, 255, 255);
// Text colour of lblChapter, the Chapter caption above txtChapter, and used only in
// chapterPanelRows. The values are 8-bit RGB, so 76 on each channel is a neutral gray at about 30
// percent of full brightness (76 / 255).
const QColor darkGray(76, 76, 76);

// The chapter list draws no focus ring around itself.
void noFocusRing(fw::Listbox& list) {
    // Qt draws this focus ring only on macOS, so clearing the attribute changes nothing on other
    // platforms. Only List1 receives this function, through .with(noFocusRing) in
    // chapterPanelRows. List2 has no such call and keeps whatever ring the platform draws.
    list.setAttribute(Qt::WA_MacShowFocusRect, false);
}

// Every control and timer of the window in creation order: each control lies above every control
// made before it.
const QStringList& creationOrder() {
    // clang-format off
    static const QStringList order = {
        "GroupBox1", "staCount", "lbl2", "cmdReset", "cmdReport2", "txtN", "grp1", "staScores", "staScores2",
        "chkQuestions", "lbl1", "cmdReLoad", "lbl5", "cmdPrint", "txtChk", "cmbSkin", "txtSkin",
        "txtQNUMLook", "txtTC", "txtDate", "txtIncorrect", "GroupBox2", "cmdTerms", "cmdExit", "GroupBox3",
        "PushButton1", "cmdLoadChapter", "cmdLoadAll", "PushButton2", "GroupBox4", "lbl3", "List2",
        "GroupBox5", "txtChapter", "lblChapter", "List1", "Reset", "txtLastScore", "lblScore", "lblPercent",
        "txtK", "cmdGet", "txtCount", "txtTime2", "txtScore", "txtQuestion", "txtUser", "txtTime",
        "txtChapterLook", "txtCC", "txtXX", "txtCorrect", "txtCheck", "txtUn", "cmdReview", "cmdFindNew",
        "grpQuizwright", "cmdCancel", "cmdCopy", "cmdMerge", "cmdRename", "cmdSave", "cmdNew", "lbl4",
        "lblSelect", "lblSource", "txtNewChapter", "lblDes", "txtRename", "cmdDelete", "cmdInput",
        "txtDetect", "Timer2", "cmdMistakes", "cmdChange", "cmdScene", "cmdSkill", "cmdNR",
    };
    // clang-format on
    return order;
}
} // namespace

// The frame holds the visible panels with a margin. grp1 and GroupBox4 both end at x 1260 (399 +
// 861 and 709 + 551), 20 short of the width 1280. GroupBox2 and grpQuizwright both end at y 756
// (710 + 46 and 564 + 192), 22 short of the height 778. Several hidden state fields and buttons
// sit below y 778 or at y -7, outside the frame altogether.
void frmContents::Layout() {
    // The menu bar is attached before the frame design is applied. AddMenuHandlers later binds
    // handlers to menu items by their names.
    SetMenuBar(&theMenuBar1());
    // Frame 0 (a document window) with close, minimise and zoom boxes, resizable, visible, the
    // menu bar shown and no background colour: the defaults.
    ApplyDesign({.Title = DesignTitle, .Width = 1280, .Height = 778, .Placement = 2});
}

// createInOrder receives the nine panel tables in panel order but makes the controls in
// creationOrder's sequence. Stacking and keyboard order therefore follow that list, not the
// tables. For example, txtN, a row of stateFieldRows, is made sixth, right after cmdReport2 and
// before grp1. Likewise Timer2 falls between txtDetect and cmdMistakes. Every control placed .in()
// a container is listed after that container, as txtTC follows txtQNUMLook and chkQuestions
// follows staScores2.
void frmContents::CreateControls() {
    // Each of the 78 rows in the nine tables appears exactly once among creationOrder's 78 names.
    // The only link between a row and its place in the order is the name string, each row's second
    // argument. Adding a control therefore means a row in one table plus the same name at the
    // wanted place in creationOrder, and removing one means taking it out of both.
    D::createInOrder(this,
                     {statisticsRows(), lastSessionRows(), exitBarRows(), loadButtonRows(),
                      incorrectListRows(), chapterPanelRows(), authoringPanelRows(), stateFieldRows(),
                      hiddenButtonRows()},
                     creationOrder());
}

// The question-bank statistics and their print button.
frmContents::Rows frmContents::statisticsRows() {
    // clang-format off
    return {
        D::group (&W::GroupBox1,      "GroupBox1",       395, 197, 302, 303),
        D::label (&W::staCount,       "staCount",        412, 228, 271, 242, "Untitled").in("GroupBox1").multiline().textColor(white),
        D::label (&W::lbl2,           "lbl2",            404, 205, 180,  19, "Question Bank Information:").in("GroupBox1").bold(),
        D::button(&W::cmdReset,       "cmdReset",        404, 467,  91,  21, "Reset Stats").in("GroupBox1").hidden().on(&W::cmdReset_Action),
        D::button(&W::cmdReport2,     "cmdReport2",      626, 470,  57,  18, "Print").in("GroupBox1").textSize(10).on(&W::cmdReport2_Action),
    };
    // clang-format on
}

// The last session, its resume and print buttons, and the skin chooser.
frmContents::Rows frmContents::lastSessionRows() {
    // clang-format off
    return {
        D::group (&W::grp1,           "grp1",            399,  18, 861, 161),
        D::label (&W::staScores,      "staScores",       408,  43, 314, 130, "Untitled").in("grp1").bold().multiline().align(2),
        D::label (&W::staScores2,     "staScores2",      732,  43, 381, 136, "Untitled").in("grp1").multiline(),
        D::check (&W::chkQuestions,   "chkQuestions",    938, 151,  22,  22).in("staScores2").value(false),
        D::label (&W::lbl1,           "lbl1",            411,  26, 166,  18, "Last Session Information:").in("grp1").bold().multiline(),
        D::button(&W::cmdReLoad,      "cmdReLoad",      1116,  90, 128,  21, "Resume Test").in("grp1").on(&W::cmdReLoad_Action),
        D::label (&W::lbl5,           "lbl5",           1071,  28,  54,  15, "Skin").in("grp1").labelFor("cmbSkin").bold(),
        D::button(&W::cmdPrint,       "cmdPrint",       1116, 123, 134,  21, "Print Test Results").in("grp1").on(&W::cmdPrint_Action),
        D::label (&W::txtChk,         "txtChk",          958, 150, 299,  23, "Include All Questions Incorrectly Answered?").in("grp1").labelFor("chkQuestions").bold(),
        D::popup (&W::cmbSkin,        "cmbSkin",        1064,  47, 180,  20).in("grp1").rows("Available Skins").onChange(&W::cmbSkin_Change),
    };
    // clang-format on
}

// Terminology and Exit.
frmContents::Rows frmContents::exitBarRows() {
    // clang-format off
    return {
        D::group (&W::GroupBox2,      "GroupBox2",      1028, 710, 216,  46),
        D::button(&W::cmdTerms,       "cmdTerms",       1038, 722, 105,  21, "Terminology").in("GroupBox2").on(&W::cmdTerms_Action),
        D::button(&W::cmdExit,        "cmdExit",        1160, 722,  75,  21, "Exit").in("GroupBox2").isCancel().helpTag("Exit Program").on(&W::cmdExit_Action),
    };
    // clang-format on
}

// The load buttons.
frmContents::Rows frmContents::loadButtonRows() {
    // clang-format off
    return {
        D::group (&W::GroupBox3,      "GroupBox3",       395, 514, 302, 135),
        D::button(&W::PushButton1,    "PushButton1",     412, 574, 277,  20, "Load Unanswered Questions Only").in("GroupBox3").on(&W::PushButton1_Action),
        D::button(&W::cmdLoadChapter, "cmdLoadChapter",  412, 536, 127,  20, "Load Chapter").in("GroupBox3").on(&W::cmdLoadChapter_Action),
        D::button(&W::cmdLoadAll,     "cmdLoadAll",      556, 536, 127,  20, "Load All Chapters").in("GroupBox3").on(&W::cmdLoadAll_Action),
        D::button(&W::PushButton2,    "PushButton2",     412, 611, 277,  20, "Load Questions From Elephant Memory").in("GroupBox3").on(&W::PushButton2_Action),
    };
    // clang-format on
}

// The list of incorrectly answered questions and "Load Incorrect Questions Only" below it.
frmContents::Rows frmContents::incorrectListRows() {
    // clang-format off
    return {
        D::group (&W::GroupBox4,      "GroupBox4",       709, 197, 551, 452),
        D::label (&W::lbl3,           "lbl3",            855, 204, 285,  19, "List Of Incorrectly Answered Questions:").in("GroupBox4").labelFor("List2").bold(),
        D::list  (&W::List2,          "List2",           725, 228, 519, 404).in("GroupBox4").onOpen(&W::List2_Open).onCellTextPaint(&W::List2_CellTextPaint).onDoubleClick(&W::List2_DoubleClick).onCellBackgroundPaint(&W::List2_CellBackgroundPaint),
        D::button(&W::cmdMistakes,    "cmdMistakes",    1051, 661, 209,  20, "Load Incorrect Questions Only").helpTag("Loads questions from the selected chapter that were previously answered incorrectly").on(&W::cmdMistakes_Action),
    };
    // clang-format on
}

// Chapter selection and the best score.
frmContents::Rows frmContents::chapterPanelRows() {
    // clang-format off
    return {
        D::group (&W::GroupBox5,      "GroupBox5",        13,  18, 363, 534),
        D::field (&W::txtChapter,     "txtChapter",       20,  47, 349,  23, "ALL").in("GroupBox5"),
        D::label (&W::lblChapter,     "lblChapter",       20,  24,  56,  21, "Chapter").in("GroupBox5").labelFor("txtChapter").bold().textColor(darkGray),
        D::list  (&W::List1,          "List1",            20,  82, 349, 459).in("GroupBox5").accessibleName("Chapters").bold().with(noFocusRing).onChange(&W::List1_Change).onMouseEnter(&W::List1_MouseEnter).onCellTextPaint(&W::List1_CellTextPaint).onDoubleClick(&W::List1_DoubleClick).onCellBackgroundPaint(&W::List1_CellBackgroundPaint),
        D::label (&W::Reset,          "Reset",           312,  24,  57,  15, "Find All").in("GroupBox5").bold().helpTag("Resets Database To All").onKeyDown(&W::Reset_KeyDown).onMouseDown(&W::Reset_MouseDown),
        D::label (&W::txtLastScore,   "txtLastScore",    164,  24,  25,  20, "").in("GroupBox5").textSize(10).align(2),
        D::label (&W::lblScore,       "lblScore",         84,  25,  83,  20, "High Score -->").in("GroupBox5").textSize(10),
        D::label (&W::lblPercent,     "lblPercent",      190,  24,  14,  20, "%").in("GroupBox5").textSize(10),
    };
    // clang-format on
}

// The chapter-authoring panel, hidden until the window opens; its members keep their own states.
frmContents::Rows frmContents::authoringPanelRows() {
    // clang-format off
    return {
        D::group (&W::grpQuizwright,  "grpQuizwright",    13, 564, 356, 192).hidden(),
        D::button(&W::cmdCancel,      "cmdCancel",       301, 720,  59,  20, "Cancel").in("grpQuizwright").on(&W::cmdCancel_Action),
        D::button(&W::cmdCopy,        "cmdCopy",         163, 720,  55,  20, "Copy").in("grpQuizwright").on(&W::cmdCopy_Action),
        D::button(&W::cmdMerge,       "cmdMerge",         94, 720,  64,  20, "Merge").in("grpQuizwright").on(&W::cmdMerge_Action),
        D::button(&W::cmdRename,      "cmdRename",       223, 719,  73,  20, "Commit").in("grpQuizwright").hidden().on(&W::cmdRename_Action),
        D::button(&W::cmdSave,        "cmdSave",         167, 687,  61,  20, "Save").in("grpQuizwright").disabled().on(&W::cmdSave_Action),
        D::button(&W::cmdNew,         "cmdNew",           20, 687, 131,  20, "Add New Chapter").in("grpQuizwright").on(&W::cmdNew_Action),
        D::label (&W::lbl4,           "lbl4",             27, 564, 184,  23, "Quizwright Upgrade Module").in("grpQuizwright"),
        D::label (&W::lblSelect,      "lblSelect",       265, 568,  98,  19, "").in("grpQuizwright").align(2),
        D::label (&W::lblSource,      "lblSource",        27, 588, 321,  17, "Source").in("grpQuizwright").labelFor("txtNewChapter"),
        D::field (&W::txtNewChapter,  "txtNewChapter",    27, 609, 328,  21).in("grpQuizwright").disabled(),
        D::label (&W::lblDes,         "lblDes",           27, 633, 321,  16, "Destination").in("grpQuizwright").labelFor("txtRename"),
        D::field (&W::txtRename,      "txtRename",        27, 652, 327,  24).in("grpQuizwright").hidden(),
        D::button(&W::cmdDelete,      "cmdDelete",       246, 686, 114,  20, "Delete Chapter").in("grpQuizwright").on(&W::cmdDelete_Action),
        D::button(&W::cmdInput,       "cmdInput",         20, 720,  68,  20, "Rename").in("grpQuizwright").on(&W::cmdInput_Action),
    };
    // clang-format on
}

// Hidden state fields: the statistics, the last session, the chapter key, the skin and the
// window mode, which Timer2 applies right after opening.
frmContents::Rows frmContents::stateFieldRows() {
    // clang-format off
    return {
        D::field (&W::txtN,           "txtN",           1203,  -7,  57,  19).hidden(),
        D::field (&W::txtSkin,        "txtSkin",         593,   8, 136,  23).hidden(),
        D::field (&W::txtQNUMLook,    "txtQNUMLook",    1027, 817, 176,  26).hidden(),
        D::field (&W::txtTC,          "txtTC",          1075, 819,  74,  21).in("txtQNUMLook").hidden(),
        D::field (&W::txtDate,        "txtDate",        1022, 821, 175,  18).hidden(),
        D::field (&W::txtIncorrect,   "txtIncorrect",   1007, 821, 128,  32, "txtIncorrect").hidden(),
        D::field (&W::txtK,           "txtK",            854,  -7, 244,  21, "All").hidden(),
        D::field (&W::txtCount,       "txtCount",       1013, 819, 125,  30).hidden(),
        D::field (&W::txtTime2,       "txtTime2",       1030, 821,  89,  25).in("txtCount").hidden(),
        D::field (&W::txtScore,       "txtScore",       1016, 822, 119,  24).in("txtCount").hidden(),
        D::field (&W::txtQuestion,    "txtQuestion",    1064, 825,  28,  36, "txtQuestion").hidden(),
        D::field (&W::txtUser,        "txtUser",         108, 799, 192,  23).hidden().align(3),
        D::field (&W::txtTime,        "txtTime",        1016, 821, 130,  20).hidden(),
        D::field (&W::txtChapterLook, "txtChapterLook",  993, 825, 167,  31).hidden(),
        D::field (&W::txtCC,          "txtCC",          1016, 826,  82,  22).in("txtChapterLook").hidden(),
        D::field (&W::txtXX,          "txtXX",           993, 836,  93,  19).in("txtChapterLook").hidden(),
        D::field (&W::txtCorrect,     "txtCorrect",     1030, 832, 116,  24).in("txtChapterLook").hidden(),
        D::field (&W::txtCheck,       "txtCheck",        323, 840, 261,  21).hidden(),
        D::field (&W::txtUn,          "txtUn",           620, 812,  56,  25).hidden(),
        D::field (&W::txtDetect,      "txtDetect",       214, 747, 160,  22, "txtDetect").hidden(),
        D::timer (&W::Timer2,         "Timer2",         fw::Timer::ModeSingle, 0).on(&W::Timer2_Action),
    };
    // clang-format on
}

// Hidden buttons: the statistics command other windows push, and the finders and launchers
// that nothing shows.
frmContents::Rows frmContents::hiddenButtonRows() {
    // clang-format off
    return {
        D::button(&W::cmdGet,         "cmdGet",         1029, 781, 158,  19, "Get").hidden().on(&W::cmdGet_Action),
        D::button(&W::cmdReview,      "cmdReview",       347, 792, 178,  20, "Try New Review Feature").hidden().on(&W::cmdReview_Action),
        D::button(&W::cmdFindNew,     "cmdFindNew",      709, 661, 137,  20, "New Questions").hidden().isDefault().helpTag("Loads new questions added to this version of the application.").on(&W::cmdFindNew_Action),
        D::button(&W::cmdChange,      "cmdChange",       863, 661, 163,  20, "Updated Questions").hidden().helpTag("Loads all questions that have been updated since the previous software release.").on(&W::cmdChange_Action),
        D::button(&W::cmdScene,       "cmdScene",        855, 720, 163,  20, "Scenario Questions").hidden().isDefault().helpTag("Searches database for all secenario based questions").on(&W::cmdScene_Action),
        D::button(&W::cmdSkill,       "cmdSkill",        439, 661, 229,  20, "National Registry Skill Sheets").hidden().on(&W::cmdSkill_Action),
        D::button(&W::cmdNR,          "cmdNR",           439, 693, 229,  20, "National Registry Simulation Test").hidden().on(&W::cmdNR_Action),
    };
    // clang-format on
}

// No menu bar carries "Quit", "AboutC" or "ClearClearChpterScoreMemory": those handlers never run.
void frmContents::AddMenuHandlers() {
    // Each call ties one menu item name to one member handler. None of the twelve names repeats,
    // so each item gets a single handler here. The names are matched as written, so an item
    // renamed in the menu bar needs the same name here.
    AddMenuHandlerMayBeAbsent("Quit", &W::Quit_Action);
    AddMenuHandlerMayBeAbsent("AboutC", &W::AboutC_Action);
    AddMenuHandler("AccessC", &W::AccessC_Action);
    AddMenuHandlerMayBeAbsent("ClearClearChpterScoreMemory", &W::ClearClearChpterScoreMemory_Action);
    AddMenuHandler("HelpAccessInstructionVideos", &W::HelpAccessInstructionVideos_Action);
    AddMenuHandler("Help_User_Guide", &W::Help_User_Guide_Action);
    AddMenuHandler("mnuMax", &W::mnuMax_Action);
    AddMenuHandler("mnuNormal", &W::mnuNormal_Action);
    AddMenuHandler("FileQuit", &W::FileQuit_Action);
    AddMenuHandler("FileEnd", &W::FileEnd_Action);
    AddMenuHandler("Options_Upgrade", &W::Options_Upgrade_Action);
    AddMenuHandler("HelpAboutWexmoor", &W::HelpAboutWexmoor_Action);
}
