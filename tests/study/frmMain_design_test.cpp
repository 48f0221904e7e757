// Every control of the study window, as a freshly opened window shows it: its kind, container,
// place and size, Tab index, designed text, the design values that differ from the defaults, the
// events bound to the window, visibility and enabled state; and its eight timers. The texts the
// open writes are those of its one plain question, its counters and the seam's date and time.
#include "contents/frmContents.h"
#include "study/PlainQuestionTest.h"
#include "study/frmMain.h"
#include "support/DesignCheck.h"

namespace {

// The designed values, panel by panel, in creation order.
// clang-format off
const support::Designed kControls[] = {
    // Status bar
    {"GroupBox1", "GroupBox", "", 2, 718, 1278, 39, 63, "", "", "KeyDown"},
    {"GroupBox3", "GroupBox", "GroupBox1", 467, 727, 48, 25, 2, "", "", ""},
    {"txtTimer2", "Label", "GroupBox3", 471, 732, 44, 17, 0, "00:00", "align 1; bold", ""},
    {"ProgressBar1", "ProgressBar", "GroupBox1", 228, 733, 219, 11, -1, "", "", ""},
    {"GroupBox4", "GroupBox", "GroupBox1", 15, 727, 201, 25, 3, "", "", ""},
    {"txtOption", "Label", "GroupBox4", 20, 732, 186, 16, 0, "", "align 1", ""},
    {"GroupBox5", "GroupBox", "GroupBox1", 532, 727, 392, 25, 8, "", "", ""},
    {"txtDate", "Label", "GroupBox5", 540, 732, 186, 16, 0, "", "align 1", ""},
    {"lblTime", "Label", "GroupBox5", 829, 732, 87, 18, 3, "9:30:00 AM", "align 2; bold", ""},
    {"lblDate", "Label", "GroupBox5", 641, 732, 213, 16, 4, "Monday, March 4, 2024", "bold", ""},
    {"lbl2", "Label", "GroupBox5", 540, 732, 98, 16, 5, "Session Start: ", "align 1; bold", ""},
    {"PopupArrow1", "PopupArrow", "GroupBox1", 457, 734, 11, 13, 11, "", "facing 0", "MouseDown"},
    {"PopupArrow2", "PopupArrow", "GroupBox1", 519, 734, 10, 16, 12, "", "facing 1", "MouseDown"},
    {"GroupBox6", "GroupBox", "GroupBox1", 926, 727, 133, 25, 13, "", "", ""},
    {"lblMarrowvale", "Label", "GroupBox6", 929, 732, 126, 16, 0, "Marrowvale Software", "align 1", ""},
    {"GroupBox8", "GroupBox", "GroupBox1", 1065, 727, 41, 25, 18, "", "", ""},
    {"lblX", "Label", "GroupBox8", 1074, 732, 24, 16, 0, "", "align 1; bold", ""},
    {"GroupBox7", "GroupBox", "GroupBox1", 1110, 727, 75, 24, 19, "", "", ""},
    {"lblState", "Label", "GroupBox7", 1114, 732, 65, 16, 0, "Locked", "align 1; bold; multiline", "MouseDown"},
    {"txtSet", "Label", "GroupBox1", 1233, 730, 33, 16, 20, "1", "align 1", ""},
    {"lblB", "Label", "GroupBox1", 1191, 732, 33, 16, 21, "B", "align 1; bold", ""},
    // Score panel and Cheat
    {"grp1", "GroupBox", "", 979, 1, 289, 59, 78, "", "", ""},
    {"txtCorrect", "TextField", "grp1", 989, 27, 60, 20, 0, "0", "align 3; read-only", ""},
    {"lblScore", "Label", "grp1", 1204, 7, 48, 20, 1, "Score", "align 1", ""},
    {"lblCount2", "Label", "grp1", 1138, 7, 48, 20, 2, "Count", "align 1", ""},
    {"lblIncorrect", "Label", "grp1", 1065, 7, 58, 20, 3, "Incorrect", "", ""},
    {"lblCorrect", "Label", "grp1", 994, 7, 48, 20, 4, "Correct", "align 1", ""},
    {"txtScore", "TextField", "grp1", 1201, 27, 54, 20, 5, "0", "align 3; read-only", ""},
    {"txtCount1", "TextField", "grp1", 1135, 27, 54, 20, 6, "0", "align 3; read-only", ""},
    {"txtIncorrect", "TextField", "grp1", 1067, 27, 54, 20, 7, "0", "align 3; read-only", ""},
    {"cmdCheat", "PushButton", "", 1131, 58, 134, 19, 106, "Cheat", "", "Action"},
    // Memory panel
    {"grp2", "GroupBox", "", 851, 246, 348, 91, 86, "", "", "", false},
    {"txtX", "TextField", "grp2", 1073, 251, 26, 21, 0, "", "align 2; read-only", ""},
    {"txtElephant", "TextField", "grp2", 1073, 278, 26, 21, 1, "", "align 2; read-only", ""},
    {"txtSnoop", "TextField", "grp2", 1073, 305, 26, 21, 2, "", "align 2; read-only", ""},
    {"sta11", "Label", "grp2", 866, 251, 197, 15, 3, "Question Memory/High Scores", "multiline", ""},
    {"sta12", "Label", "grp2", 866, 278, 114, 15, 4, "Elephant Memory", "multiline", ""},
    {"lblSnoop", "Label", "grp2", 866, 305, 84, 15, 5, "Snoop", "multiline", ""},
    {"txtRemember", "TextField", "grp2", 995, 299, 26, 21, 6, "R", "read-only", "", false},
    {"StaticText14", "Label", "grp2", 866, 332, 87, 23, 7, "Remember", "multiline", "", false},
    {"cmdClearSnoop", "PushButton", "grp2", 1119, 307, 52, 18, 8, "Clear", "", "Action"},
    {"cmdClearMemory", "PushButton", "grp2", 1119, 253, 52, 18, 9, "Clear", "", "Action"},
    {"cmdClearElephant", "PushButton", "grp2", 1119, 280, 52, 18, 10, "Clear", "", "Action"},
    // Command bar
    {"GroupBox11", "GroupBox", "", 667, 676, 599, 44, 109, "", "", ""},
    {"cmdTerms", "PushButton", "GroupBox11", 669, 686, 103, 20, 0, "Terminology", "", "Action"},
    {"cmdBuild", "PushButton", "GroupBox11", 903, 686, 69, 20, 1, "Print", "", "Action"},
    {"cmdExit", "PushButton", "GroupBox11", 1205, 686, 55, 20, 2, "Exit", "", "Action"},
    {"cmdNotes", "PushButton", "GroupBox11", 776, 686, 56, 20, 3, "Notes", "", "Action"},
    {"cmdTransfer", "PushButton", "GroupBox11", 976, 686, 78, 20, 5, "Transport", "", "Action"},
    {"cmdRecall", "PushButton", "GroupBox11", 1062, 686, 29, 20, 6, "R", "help \"Reloads Saved Session\"", "Action"},
    {"cmdSearch", "PushButton", "GroupBox11", 1140, 686, 59, 20, 8, "Search", "", "Action"},
    {"cmdClone", "PushButton", "GroupBox11", 1099, 686, 35, 20, 135, "CL", "help \"Clone This Session\"", "Action"},
    {"cmdReview1", "PushButton", "GroupBox11", 835, 686, 64, 20, 136, "Review", "", "Action"},
    // Chapter bar
    {"GroupBox13", "GroupBox", "", 15, 1, 945, 59, 113, "", "", ""},
    {"lblChapter", "Label", "GroupBox13", 20, 5, 100, 20, 0, "Chapter", "", ""},
    {"txtChapter", "TextField", "GroupBox13", 27, 27, 316, 22, 1, "", "read-only", ""},
    {"lblChapter1", "Label", "GroupBox13", 342, 5, 68, 20, 2, "Question #", "", ""},
    {"txtQNUM", "TextField", "GroupBox13", 351, 27, 54, 22, 3, "1", "align 3; read-only", ""},
    {"lblChapter2", "Label", "GroupBox13", 403, 6, 100, 20, 4, "Database #", "align 1", ""},
    {"txtCall", "TextField", "GroupBox13", 414, 27, 69, 22, 5, "1", "align 2; read-only", ""},
    {"lblChapter3", "Label", "GroupBox13", 519, 6, 174, 20, 7, "Select Another Chapter", "align 1", ""},
    {"txtLevel", "TextField", "GroupBox13", 769, 27, 36, 22, 8, "1", "align 2; read-only", "KeyDown KeyUp"},
    {"lblLevel", "Label", "GroupBox13", 770, 7, 34, 20, 9, "Level", "", ""},
    {"txtCount", "TextField", "GroupBox13", 817, 27, 53, 22, 10, "1", "align 3; read-only", ""},
    {"lblCount", "Label", "GroupBox13", 820, 7, 49, 20, 11, "Count", "", ""},
    {"txtSqlCall", "TextField", "GroupBox13", 887, 27, 54, 22, 12, "1", "align 2; read-only", ""},
    {"lblTCount", "Label", "GroupBox13", 873, 6, 80, 20, 13, "Total Count", "", ""},
    {"lblFont", "Label", "GroupBox13", 700, 7, 57, 20, 14, "Type", "align 2", "MouseDown"},
    {"txtIDKey", "TextField", "GroupBox13", 145, 38, 172, 22, 99, "txtIDKey", "", "", false},
    {"cmb1", "PopupMenu", "GroupBox13", 488, 28, 269, 20, 101, "List Of Chapters", "", "Change"},
    // State fields of no panel
    {"txtN", "TextField", "", 1320, 547, 76, 22, 64, "", "", "", false},
    {"txtTimer", "TextField", "", 1277, 78, 119, 22, 71, "", "", "", false},
    {"txtSnoop2", "TextField", "", 1302, 324, 147, 20, 102, "", "", "", false},
    {"txtInput", "TextField", "", 1066, 655, 165, 21, 132, "", "align 2", "KeyDown LostFocus", false},
    {"txtImage", "TextField", "", 132, -38, 218, 21, 138, "", "", "", false},
    {"txtCloneNum", "TextField", "", 2, 39, 113, 18, 151, "txtCloneNum", "", "", false},
    {"txtKey", "TextField", "", 329, 38, 116, 27, 160, "1", "", "", false},
    {"txtLastClone", "TextField", "", 970, 56, 89, 22, 179, "txtLastClone", "", "", false},
    {"txtTemp", "TextField", "", 888, 662, 161, 19, 182, "", "", "", false},
    {"txtSkin", "TextField", "", 1297, 187, 103, 19, 185, "", "", "", false},
    {"txtTeach", "TextField", "", 323, -38, 192, 14, 187, "", "", "", false},
    {"txtChapterLook", "TextField", "", -161, 7, 218, 19, 188, "", "", "", false},
    {"txtK", "TextField", "", -126, 78, 129, 20, 189, "", "", "", false},
    {"txtVideo", "TextField", "", 40, -38, 146, 18, 190, "", "", "", false},
    {"txtQNUMLook", "TextField", "", 700, -39, 143, 19, 191, "", "", "", false},
    {"txtLastScore", "TextField", "", 1297, -8, 80, 22, 192, "", "", "", false},
    {"txtCloneTell", "TextField", "", 850, -28, 123, 23, 193, "", "", "", false},
    // Hidden buttons of no panel
    {"cmdPrint2", "PushButton", "", 1297, 205, 111, 21, 61, "Print", "", "Action", false},
    {"cmdReset", "PushButton", "cmdPrint2", 1302, 207, 29, 12, 75, "T", "default", "Action", false},
    {"PushButton2", "PushButton", "", 1297, 157, 125, 22, 66, "Print Nootes", "", "Action", false},
    {"cmdResume", "PushButton", "", 1309, 489, 87, 20, 94, "Resume", "", "Action", false},
    {"cmdResume2", "PushButton", "", 1313, 369, 119, 19, 97, "Resume2", "", "Action", false},
    {"cmdReport", "PushButton", "", 1280, 402, 120, 18, 101, "Report", "", "Action", false},
    {"cmdUnanswered", "PushButton", "", 1280, 256, 109, 16, 105, "Unanswered", "", "Action", false},
    {"cmdElephant", "PushButton", "", 1280, 442, 118, 32, 114, "Elephant", "", "Action", false},
    {"cmdPrint", "PushButton", "cmdElephant", 1309, 449, 86, 18, 46, "Print", "", "Action", false},
    {"cmdInput", "PushButton", "cmdElephant", 1306, 450, 89, 18, 72, "Input", "", "Action", false},
    {"cmdCopy", "PushButton", "", 1208, 228, 57, 20, 178, "Copy", "", "Action", false},
    {"cmdReview", "PushButton", "", 227, 672, 64, 20, 181, "Review", "default", "Action", false},
    {"cmdReport2", "PushButton", "", 1292, 280, 105, 19, 183, "Report2", "", "Action", false},
    {"cmdResume3", "PushButton", "", 1287, 130, 109, 15, 184, "Resume3", "", "Action", false},
    {"cmdFindFast", "PushButton", "", 1277, 28, 111, 15, 186, "Find Fast", "", "Action", false},
    // Notes panel
    {"grpNotes", "GroupBox", "", 851, 67, 411, 172, 115, "", "", "", false},
    {"txtPrintBox", "TextArea", "grpNotes", 1107, 218, 194, 8, 47, "", "", "", false},
    {"txtNotes", "MagicSpellerTA", "grpNotes", 861, 79, 389, 147, 48, "", "read-only; no border; styled", "MagicSpellerTA_KeyDown MagicSpeller_ConstructContextualMenu"},
    // Authoring panel
    {"grpQuizwright", "GroupBox", "", 850, 349, 418, 323, 119, "", "", "", false},
    {"List1", "Listbox", "grpQuizwright", 867, 418, 238, 242, 0, "", "", "Change"},
    {"cmdAdd", "PushButton", "grpQuizwright", 1111, 610, 69, 20, 1, "Add", "", "Action", true, false},
    {"txtSelectChapter", "TextField", "grpQuizwright", 867, 389, 238, 23, 2, "", "", ""},
    {"lblChapterName", "Label", "grpQuizwright", 867, 370, 188, 18, 3, "Chapter Name", "", ""},
    {"lblQuestionCount", "Label", "grpQuizwright", 1138, 380, 103, 23, 4, "Question Count", "align 2", ""},
    {"txtQuestionCount", "TextField", "grpQuizwright", 1159, 410, 61, 20, 5, "", "align 2; read-only", ""},
    {"lblDatabaseCount", "Label", "grpQuizwright", 1130, 442, 117, 18, 6, "Database Count", "align 2", ""},
    {"txtDatabaseCount", "TextField", "grpQuizwright", 1160, 464, 61, 20, 7, "", "align 2; read-only; accept tabs", ""},
    {"cmdCancel", "PushButton", "grpQuizwright", 1190, 610, 59, 20, 8, "Cancel", "cancel", "Action"},
    {"txtAddData", "TextField", "grpQuizwright", 1075, 360, 96, 17, 9, "", "", "", false},
    {"txtAddChapter", "TextField", "grpQuizwright", 985, 368, 93, 17, 10, "", "", "", false},
    {"txtMessage", "TextField", "grpQuizwright", 1114, 499, 142, 26, 11, "Choose Chapter", "align 2; size 15; color #ffffff; back #ff0000; read-only", ""},
    {"lblQuizwright", "Label", "grpQuizwright", 856, 349, 184, 20, 12, "Quizwright Upgrade Module", "", ""},
    {"cmdAnswer", "PushButton", "grpQuizwright", 1179, 576, 77, 20, 13, "Answer", "", "Action"},
    {"cmdUpdateDatabase", "PushButton", "grpQuizwright", 1120, 638, 130, 20, 14, "Update Database", "", "Action"},
    // Question card
    {"GroupBox14", "GroupBox", "", 14, 67, 828, 562, 161, "", "", ""},
    {"Canvas1", "Canvas", "GroupBox14", 24, 78, 808, 542, 8, "", "", ""},
    {"lblA", "Label", "Canvas1", 63, 195, 17, 37, 1, "A", "size 20; bold", "MouseDown"},
    {"lblB1", "Label", "Canvas1", 63, 293, 17, 37, 3, "B", "size 20; bold", "KeyDown"},
    {"lblC", "Label", "Canvas1", 63, 393, 17, 37, 5, "C", "size 20; bold", "KeyDown"},
    {"optC", "RadioButton", "Canvas1", 39, 397, 21, 28, 6, "", "size 20", "Action"},
    {"lblD", "Label", "Canvas1", 63, 495, 17, 37, 7, "D", "size 20; bold", "KeyDown"},
    {"optD", "RadioButton", "Canvas1", 39, 500, 21, 28, 8, "", "size 20", "Action"},
    {"optA", "RadioButton", "Canvas1", 39, 201, 23, 28, 15, "", "", "Action"},
    {"optB", "RadioButton", "Canvas1", 39, 298, 22, 28, 16, "", "size 20", "Action"},
    {"radB", "Canvas", "Canvas1", 38, 258, 22, 21, 17, "", "", "MouseDown", false},
    {"radC", "Canvas", "Canvas1", 38, 370, 22, 21, 18, "", "", "MouseDown", false},
    {"radD", "Canvas", "Canvas1", 40, 462, 22, 21, 19, "", "", "MouseDown", false},
    {"radA", "Canvas", "Canvas1", 33, 169, 22, 21, 14, "", "", "MouseDown", false},
    {"txtA", "MagicSpellerTA", "Canvas1", 88, 208, 735, 95, 21, "Choice A", "read-only; no border; styled", "GotFocus MagicSpellerTA_KeyDown"},
    {"txtB", "MagicSpellerTA", "Canvas1", 88, 305, 735, 95, 22, "Choice B", "read-only; no border; styled", "GotFocus MagicSpellerTA_KeyDown"},
    {"txtC", "MagicSpellerTA", "Canvas1", 88, 405, 735, 95, 23, "Choice C", "read-only; no border; styled", "MagicSpellerTA_KeyDown"},
    {"txtD", "MagicSpellerTA", "Canvas1", 88, 507, 735, 95, 24, "Choice D", "read-only; no border; styled", "GotFocus MagicSpellerTA_KeyDown"},
    {"txtQuestion", "MagicSpellerTA", "Canvas1", 47, 90, 776, 106, 25, "Question 1", "read-only; no border; styled", "GotFocus MagicSpellerTA_KeyDown"},
    // Random-test chooser
    {"canChapters", "Canvas", "", 2, 63, 840, 557, 162, "", "", "", false},
    {"cmdLoadList", "PushButton", "canChapters", 159, 552, 132, 23, 7, "cmdLoadList", "", "Action", false},
    {"cmdCancel1", "PushButton", "canChapters", 744, 519, 66, 20, 8, "Cancel", "cancel", "Action"},
    {"cmdClear", "PushButton", "canChapters", 630, 519, 78, 20, 9, "Clear Box", "", "Action"},
    {"cmdCreate", "PushButton", "canChapters", 480, 519, 98, 20, 10, "Create Test", "default", "Action"},
    {"txtNum", "TextField", "canChapters", 411, 517, 43, 22, 11, "", "align 2", "KeyDown"},
    {"staQ", "Label", "canChapters", 205, 517, 208, 20, 12, "Enter Number Of Questions -->", "", ""},
    {"cmdHelp", "PushButton", "canChapters", 34, 521, 66, 20, 13, "Help", "", "Action"},
    {"List12", "Listbox", "canChapters", 345, 138, 285, 368, 14, "", "drag", "Change DoubleClick DropObject MouseEnter Open"},
    {"List11", "Listbox", "canChapters", 46, 136, 285, 370, 15, "", "drag", "Change DoubleClick MouseEnter"},
    {"txtCount2", "TextField", "canChapters", 637, 138, 41, 21, 16, "", "align 3", ""},
    {"staC", "Label", "canChapters", 637, 118, 96, 21, 17, "Count:", "", ""},
    {"staI", "Label", "canChapters", 349, 112, 259, 23, 18, "Chapters To Include In Random Test", "", ""},
    {"txtList", "TextField", "canChapters", 185, 105, 94, 19, 19, "", "", "", false},
    {"staChap", "Label", "canChapters", 40, 112, 224, 21, 20, "Available Chapters", "", ""},
    // Navigation bar
    {"GroupBox9", "GroupBox", "", 2, 676, 324, 44, 163, "", "", ""},
    {"cmdFirst", "PushButton", "GroupBox9", 12, 686, 69, 20, 0, "First", "help \"Move to first question\"", "Action"},
    {"cmdPrevious", "PushButton", "GroupBox9", 91, 686, 69, 20, 1, "<Back<", "help \"Move back a question\"", "Action"},
    {"cmdNext", "PushButton", "GroupBox9", 170, 686, 69, 20, 2, ">Next>", "default; help \"Move forward one question\"", "Action"},
    {"cmdLast", "PushButton", "GroupBox9", 248, 686, 69, 20, 3, "Last", "default; help \"Move to last question\"", "Action"},
    // Edit bar
    {"GroupBox10", "GroupBox", "", 329, 676, 331, 44, 164, "", "", ""},
    {"cmdNew", "PushButton", "GroupBox10", 342, 686, 69, 20, 0, "New", "default", "Action", true, false},
    {"cmdSave", "PushButton", "GroupBox10", 420, 686, 69, 20, 1, "Save", "default", "Action", true, false},
    {"cmdSave2", "PushButton", "GroupBox10", 501, 686, 69, 20, 2, "Update", "", "Action", false},
    {"cmdDelete", "PushButton", "GroupBox10", 580, 686, 69, 20, 3, "Delete", "default", "Action", true, false},
    // Answer and aids row
    {"cmdAnswer2", "PushButton", "", 15, 640, 66, 20, 165, "Answer", "", "Action", false},
    {"GroupBox12", "GroupBox", "", 93, 631, 128, 40, 166, "", "", ""},
    {"cmdRead", "PushButton", "GroupBox12", 102, 641, 50, 20, 0, "Read", "help \"Reads question out loud\"", "Action"},
    {"cmdStop", "PushButton", "GroupBox12", 162, 641, 49, 20, 1, "Stop", "help \"Stops speech\"", "Action"},
    {"chkSpeak", "CheckBox", "", 228, 645, 18, 15, 167, "", "", ""},
    {"lblSpeak", "Label", "", 248, 643, 109, 17, 168, "Use Voice Assist", "bold", "MouseDown"},
    {"txtAnswer", "TextField", "", 369, 638, 44, 29, 169, "A", "align 2; size 20; bold; read-only; limit 1", "KeyDown", false},
    {"txtSA", "TextField", "", 422, 638, 107, 29, 170, "", "align 2; size 20; bold", "", false},
    {"cmdPicture", "PushButton", "", 542, 640, 26, 20, 171, "P", "help \"Shows stored picture\"", "Action", false},
    {"cmdVideo", "PushButton", "", 580, 640, 26, 20, 172, "V", "help \"Shows stored video\"", "Action", false},
    {"cmdTeach2", "PushButton", "", 618, 640, 26, 20, 173, "T", "help \"Speaks information stored in Teach Mode\"", "Action", false},
    {"cmdImage", "PushButton", "", 655, 640, 62, 20, 174, "Images", "", "Action", false},
    {"cmdSpell", "PushButton", "", 725, 640, 57, 20, 175, "Spell", "", "Action", false},
    {"cmdTeach", "PushButton", "", 788, 640, 54, 20, 176, "Teach", "default", "Action", false},
    // Picture and movie surfaces
    {"Canvas4", "Canvas", "", 11, 1, 109, 90, 141, "", "", "MouseDown", false},
    {"mov1", "MoviePlayer", "", 2, 3, 53, 44, 180, "", "", "", false},
    // Font panel
    {"canFont", "Canvas", "", 558, 58, 383, 231, 154, "", "", "", false},
    {"cmdUpdate", "PushButton", "canFont", 806, 269, 69, 20, 129, "Update", "", "Action", false},
    {"GroupBox16", "GroupBox", "canFont", 572, 64, 359, 210, 130, "", "", ""},
    {"StaticText16", "Label", "GroupBox16", 585, 75, 96, 16, 0, "Type Face", "color #ffffff", ""},
    {"txtFont", "TextField", "GroupBox16", 587, 98, 240, 20, 1, "System", "", ""},
    {"StaticText17", "Label", "GroupBox16", 860, 80, 51, 15, 2, "Size", "align 1; color #ffffff", ""},
    {"txtFontSize", "TextField", "GroupBox16", 861, 97, 50, 20, 3, "0", "align 3", "KeyDown"},
    {"StaticText18", "Label", "GroupBox16", 840, 125, 80, 14, 4, "Font Color", "align 2; color #ffffff", ""},
    {"recTextColor", "Rectangle", "GroupBox16", 868, 148, 37, 37, 5, "", "", "MouseDown", false, false},
    {"cmdOk", "PushButton", "GroupBox16", 852, 245, 68, 20, 6, "Ok", "", "Action"},
    {"cmdDefaults", "PushButton", "GroupBox16", 582, 245, 78, 20, 7, "Defaults", "", "Action"},
    {"txtColor", "TextField", "GroupBox16", 783, 64, 79, 15, 8, "", "", "", false},
    {"cmdColor", "PushButton", "GroupBox16", 779, 202, 117, 15, 9, "Untitled", "", "Action", false},
    {"cmb2", "ComboBox", "GroupBox16", 587, 129, 240, 21, 10, "", "", "Change KeyDown Open"},
    {"txtP", "TextField", "GroupBox16", 859, 234, 37, 21, 68, "txtP", "", "", false},
    {"txtE", "TextField", "GroupBox16", 796, 234, 64, 23, 98, "", "", "", false},
    // Saved-sessions panel
    {"CanRecall", "Canvas", "", 2, 74, 840, 556, 177, "", "", "MouseEnter", false},
    {"cmdOldLoad", "PushButton", "CanRecall", 360, 532, 87, 20, 1, "Old Load", "", "Action", false, false},
    {"cmdDelete2", "PushButton", "CanRecall", 367, 571, 70, 20, 2, "Delete", "", "Action", true, false},
    {"cmdCancel2", "PushButton", "CanRecall", 717, 571, 68, 20, 3, "Cancel", "", "Action"},
    {"cmdDeleteAll", "PushButton", "CanRecall", 492, 571, 79, 20, 6, "Delate All", "", "Action"},
    {"txtID", "TextField", "CanRecall", 37, 112, 49, 22, 7, "", "read-only", ""},
    {"txtChapter2", "TextField", "CanRecall", 98, 112, 401, 21, 8, "", "", ""},
    {"staID", "Label", "CanRecall", 37, 93, 42, 20, 9, "ID", "", ""},
    {"sta15", "Label", "CanRecall", 96, 93, 169, 20, 10, "Chapter Name", "", ""},
    {"txtLook", "TextField", "CanRecall", 51, 521, 96, 19, 11, "", "", "", false},
    {"cmdLoad", "PushButton", "CanRecall", 273, 571, 70, 20, 12, "Load", "", "Action", true, false},
    {"GroupBox15", "GroupBox", "CanRecall", 37, 145, 736, 375, 13, "", "", ""},
    {"List2", "Listbox", "GroupBox15", 61, 165, 700, 335, 0, "", "columns 5; widths \"30, 75, 200, 340, 600\"; heading", "Change DoubleClick MouseEnter"},
};

using frmMainDesign = PlainQuestionTest;

// The skin in force colours the labels when the window opens; "White" gives them the designed black.
// Opening copies its name into txtSkin.
TEST_F(frmMainDesign, EveryControlStandsAsDesigned) {
    // The skin goes into Settings1 before either window is created, because the study window reads
    // it only while opening; set later, it would leave labels already coloured by whatever skin
    // the fixture holds.
    fx().exec("UPDATE Settings1 SET skin = ?", {"White"});
    // Brings a frmContents window into being ahead of the study window, so the study window opens
    // with it already there; nothing in this test checks frmContents itself.
    fw::Instance<frmContents>();
    // A mutable copy of the table is needed because kControls is const and the opened window
    // differs from the design in one row; kControls itself stays the designed values for every
    // other use.
    std::vector<support::Designed> opened(std::begin(kControls), std::end(kControls));
    // row.name is a const char*, so it is wrapped in QString to compare the text; comparing the
    // raw pointers with == would compare addresses and never match. Of all the rows, only
    // txtSkin's text is replaced here: its designed text is empty, and the open writes the skin's
    // name into it.
    for (support::Designed& row : opened)
        if (QString(row.name) == "txtSkin") row.text = "White";
    // fw::Instance<frmMain>() opens the study window here, after the skin and frmContents are in
    // place, and expectDesigned compares that opened window against the adjusted rows.
    support::expectDesigned(fw::Instance<frmMain>(), opened);
}

// The timers as the window stands once open: the stopwatch's clock runs every millisecond, the
// one-shot steps wait, each with its designed period, and each has its Action bound.
TEST_F(frmMainDesign, EveryTimerHasItsDesignedModeAndPeriod) {
    // One expected timer: its name for TimerNamed, and the mode and period to compare with what
    // the timer reports.
    struct Timed {
        // Looked up by name, so a timer renamed in the window fails the ASSERT below rather than
        // being skipped.
        const char* name;
        // Mode is held as an int so the fw::Timer mode constants and Mode() compare directly.
        int mode, period;
    };
    // Of the eight, only Timer1 runs (ModeMultiple, period 1); the seven others are ModeOff with
    // their own periods, Timer6 and Timer7 at 0, Timer2 at 500 and Timer8 at 10.
    const Timed timers[] = {
        {"Timer1", fw::Timer::ModeMultiple, 1}, {"Timer2", fw::Timer::ModeOff, 500},
        {"Timer3", fw::Timer::ModeOff, 1},      {"Timer4", fw::Timer::ModeOff, 1},
        {"Timer5", fw::Timer::ModeOff, 1},      {"Timer6", fw::Timer::ModeOff, 0},
        {"Timer7", fw::Timer::ModeOff, 0},      {"Timer8", fw::Timer::ModeOff, 10},
    };
    // The fixture has already stored one plain question and an empty state, so this open is the
    // same one the design test checks.
    frmMain& window = fw::Instance<frmMain>();
    for (const Timed& t : timers) {
        // Tags each failure with the timer's name, since all eight are checked in one loop.
        SCOPED_TRACE(t.name);
        // TimerNamed returns nullptr for an unknown name, hence the ASSERT before any use of the
        // pointer.
        fw::Timer* timer = window.TimerNamed(t.name);
        // An ASSERT failure returns from the whole test body, not just this iteration, so the
        // timers after a missing one go unchecked.
        ASSERT_NE(timer, nullptr);
        // Mode and period are separate expectations so a mismatch in one still reports the other.
        EXPECT_EQ(timer->Mode(), t.mode);
        EXPECT_EQ(timer->Period(), t.period);
        // bool(timer->Action) is true only when a handler is bound; a timer left with no Action
        // would pass the mode and period checks yet do nothing when it fires.
        EXPECT_TRUE(bool(timer->Action));
    }
}

// The few design values behaviour depends on beyond text and visibility.
TEST_F(frmMainDesign, FiguresAreReadOnlyAndTheLevelIsTypedOnlyWhenUnlocked) {
    // Opened on the fixture's single question in its locked state, the state in which txtLevel is
    // expected to be read-only like the other figures.
    frmMain& window = fw::Instance<frmMain>();
    // Thirteen fields: the four score figures, the three memory figures and the six chapter-bar
    // figures, txtLevel among them. The field's name is streamed into the failure message because
    // the loop gives no other trace of which field failed.
    for (fw::TextField* field :
         {window.txtCorrect, window.txtIncorrect, window.txtCount1, window.txtScore, window.txtX,
          window.txtElephant, window.txtSnoop, window.txtChapter, window.txtQNUM, window.txtCall,
          window.txtLevel, window.txtCount, window.txtSqlCall})
        EXPECT_TRUE(field->ReadOnly()) << field->Name().toStdString();
    // The chapter list holds exactly one entry once the window has opened on its one-question
    // bank.
    EXPECT_EQ(window.cmb1->ListCount(), 1);
    // Maximum follows the size of the set the open loads, so a bank with more questions would give
    // a larger maximum.
    EXPECT_EQ(window.ProgressBar1->Maximum(), 1); // the open's set of one question
    // The bar starts empty even though the window stands at question 1, so nothing counts as done
    // at opening.
    EXPECT_EQ(window.ProgressBar1->Value(), 0);
    // These read the help strings back through HelpTag(), the accessor behaviour relies on, in
    // addition to the help column of the design table.
    EXPECT_EQ(window.cmdRecall->HelpTag(), "Reloads Saved Session");
    EXPECT_EQ(window.cmdClone->HelpTag(), "Clone This Session");
}

// The card's four choice buttons start all off, and being on the card together they are one
// group: turning one on turns another off, and turning it off leaves all four off.
TEST_F(frmMainDesign, TheChoiceButtonsStartOffAndAreOneGroup) {
    // No question or answer is chosen here; the buttons are read as the open leaves them.
    frmMain& window = fw::Instance<frmMain>();
    // Listed A to D so that on() reports names in that order and compares directly with a
    // QStringList.
    const std::vector<fw::RadioButton*> choices = {window.optA, window.optB, window.optC, window.optD};
    // Captures choices by reference and rebuilds the list on each call, so every check sees the
    // buttons' current values.
    const auto on = [&] {
        QStringList names;
        for (fw::RadioButton* choice : choices)
            if (choice->Value()) names << choice->Name();
        return names;
    };
    // At opening, on() is empty: none of the four starts on.
    EXPECT_TRUE(on().isEmpty());
    // optB is turned on first so that there is something for the next step to turn off.
    window.optB->SetValue(true);
    // If the four were not one group, on() would now give {"optB", "optD"}; being one group,
    // turning optD on turns optB off.
    window.optD->SetValue(true);
    // Exactly one name proves both halves: optD is on and optB went off.
    EXPECT_EQ(on(), QStringList{"optD"});
    // Turning the only selected button off does not bring back optB.
    window.optD->SetValue(false);
    // The group can therefore stand with all four off, as it does at opening, rather than always
    // keeping one on.
    EXPECT_TRUE(on().isEmpty());
}

} // namespace
