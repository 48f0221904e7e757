// Every control of the study window's status bar, score and memory panels, command bar, chapter
// bar, hidden state fields and hidden buttons, as a freshly opened window shows it: its kind,
// container, place and size, designed text, the design values that differ from the defaults, the
// events bound to the window, visibility and enabled state.
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/DesignCheck.h"

namespace {

// The designed values, panel by panel, in creation order.
// clang-format off
const support::Designed kControls[] = {
    // Status bar
    {"GroupBox1", "GroupBox", "", 2, 718, 1278, 39, "", "", "KeyDown"},
    {"GroupBox3", "GroupBox", "GroupBox1", 467, 727, 48, 25, "", "", ""},
    {"txtTimer2", "Label", "GroupBox3", 471, 732, 44, 17, "00:00", "align 1; bold", ""},
    {"ProgressBar1", "ProgressBar", "GroupBox1", 228, 733, 219, 11, "", "", ""},
    {"GroupBox4", "GroupBox", "GroupBox1", 15, 727, 201, 25, "", "", ""},
    {"txtOption", "Label", "GroupBox4", 20, 732, 186, 16, "", "align 1", ""},
    {"GroupBox5", "GroupBox", "GroupBox1", 532, 727, 392, 25, "", "", ""},
    {"txtDate", "Label", "GroupBox5", 540, 732, 186, 16, "", "align 1", ""},
    {"lblTime", "Label", "GroupBox5", 829, 732, 87, 18, "lblTime", "align 2; bold", ""},
    {"lblDate", "Label", "GroupBox5", 641, 732, 213, 16, "lblDate", "bold", ""},
    {"lbl2", "Label", "GroupBox5", 540, 732, 98, 16, "Session Start: ", "align 1; bold", ""},
    {"PopupArrow1", "PopupArrow", "GroupBox1", 457, 734, 11, 13, "", "facing 0", "MouseDown"},
    {"PopupArrow2", "PopupArrow", "GroupBox1", 519, 734, 10, 16, "", "facing 1", "MouseDown"},
    {"GroupBox6", "GroupBox", "GroupBox1", 926, 727, 133, 25, "", "", ""},
    {"lblMarrowvale", "Label", "GroupBox6", 929, 732, 126, 16, "Marrowvale Software", "align 1", ""},
    {"GroupBox8", "GroupBox", "GroupBox1", 1065, 727, 41, 25, "", "", ""},
    {"lblX", "Label", "GroupBox8", 1074, 732, 24, 16, "", "align 1; bold", ""},
    {"GroupBox7", "GroupBox", "GroupBox1", 1110, 727, 75, 24, "", "", ""},
    {"lblState", "Label", "GroupBox7", 1114, 732, 65, 16, "Locked", "align 1; bold; multiline", "MouseDown"},
    {"txtSet", "Label", "GroupBox1", 1233, 730, 33, 16, "txtSet", "align 1", ""},
    {"lblB", "Label", "GroupBox1", 1191, 732, 33, 16, "B", "align 1; bold", ""},
    // Score panel and Cheat
    {"grp1", "GroupBox", "", 979, 1, 289, 59, "", "", ""},
    {"txtCorrect", "TextField", "grp1", 989, 27, 60, 20, "", "align 3; read-only", ""},
    {"lblScore", "Label", "grp1", 1204, 7, 48, 20, "Score", "align 1", ""},
    {"lblCount2", "Label", "grp1", 1138, 7, 48, 20, "Count", "align 1", ""},
    {"lblIncorrect", "Label", "grp1", 1065, 7, 58, 20, "Incorrect", "", ""},
    {"lblCorrect", "Label", "grp1", 994, 7, 48, 20, "Correct", "align 1", ""},
    {"txtScore", "TextField", "grp1", 1201, 27, 54, 20, "", "align 3; read-only", ""},
    {"txtCount1", "TextField", "grp1", 1135, 27, 54, 20, "", "align 3; read-only", ""},
    {"txtIncorrect", "TextField", "grp1", 1067, 27, 54, 20, "", "align 3; read-only", ""},
    {"cmdCheat", "PushButton", "", 1131, 58, 134, 19, "Cheat", "", "Action"},
    // Memory panel
    {"grp2", "GroupBox", "", 851, 246, 348, 91, "", "", "", false},
    {"txtX", "TextField", "grp2", 1073, 251, 26, 21, "", "align 2; read-only", ""},
    {"txtElephant", "TextField", "grp2", 1073, 278, 26, 21, "", "align 2; read-only", ""},
    {"txtSnoop", "TextField", "grp2", 1073, 305, 26, 21, "", "align 2; read-only", ""},
    {"sta11", "Label", "grp2", 866, 251, 197, 15, "Question Memory/High Scores", "multiline", ""},
    {"sta12", "Label", "grp2", 866, 278, 114, 15, "Elephant Memory", "multiline", ""},
    {"lblSnoop", "Label", "grp2", 866, 305, 84, 15, "Snoop", "multiline", ""},
    {"txtRemember", "TextField", "grp2", 995, 299, 26, 21, "", "read-only", "", false},
    {"StaticText14", "Label", "grp2", 866, 332, 87, 23, "Remember", "multiline", "", false},
    {"cmdClearSnoop", "PushButton", "grp2", 1119, 307, 52, 18, "Clear", "", "Action"},
    {"cmdClearMemory", "PushButton", "grp2", 1119, 253, 52, 18, "Clear", "", "Action"},
    {"cmdClearElephant", "PushButton", "grp2", 1119, 280, 52, 18, "Clear", "", "Action"},
    // Command bar
    {"GroupBox11", "GroupBox", "", 667, 676, 599, 44, "", "", ""},
    {"cmdTerms", "PushButton", "GroupBox11", 669, 686, 103, 20, "Terminology", "", "Action"},
    {"cmdBuild", "PushButton", "GroupBox11", 903, 686, 69, 20, "Print", "", "Action"},
    {"cmdExit", "PushButton", "GroupBox11", 1205, 686, 55, 20, "Exit", "", "Action"},
    {"cmdNotes", "PushButton", "GroupBox11", 776, 686, 56, 20, "Notes", "", "Action"},
    {"cmdTransfer", "PushButton", "GroupBox11", 976, 686, 78, 20, "Transport", "", "Action", false},
    {"cmdRecall", "PushButton", "GroupBox11", 1062, 686, 29, 20, "R", "help \"Reloads Saved Session\"", "Action"},
    {"cmdSearch", "PushButton", "GroupBox11", 1140, 686, 59, 20, "Search", "", "Action"},
    {"cmdClone", "PushButton", "GroupBox11", 1099, 686, 35, 20, "CL", "help \"Clone This Session\"", "Action"},
    {"cmdReview1", "PushButton", "GroupBox11", 835, 686, 64, 20, "Review", "", "Action"},
    // Chapter bar
    {"GroupBox13", "GroupBox", "", 15, 1, 945, 59, "", "", ""},
    {"lblChapter", "Label", "GroupBox13", 20, 5, 100, 20, "Chapter", "", ""},
    {"txtChapter", "TextField", "GroupBox13", 27, 27, 316, 22, "", "read-only", ""},
    {"lblChapter1", "Label", "GroupBox13", 342, 5, 68, 20, "Question #", "", ""},
    {"txtQNUM", "TextField", "GroupBox13", 351, 27, 54, 22, "", "align 3; read-only", ""},
    {"lblChapter2", "Label", "GroupBox13", 403, 6, 100, 20, "Database #", "align 1", ""},
    {"txtCall", "TextField", "GroupBox13", 414, 27, 69, 22, "", "align 2; read-only", ""},
    {"lblChapter3", "Label", "GroupBox13", 519, 6, 174, 20, "Select Another Chapter", "align 1", ""},
    {"txtLevel", "TextField", "GroupBox13", 769, 27, 36, 22, "", "align 2; read-only", "KeyDown KeyUp"},
    {"lblLevel", "Label", "GroupBox13", 770, 7, 34, 20, "Level", "", ""},
    {"txtCount", "TextField", "GroupBox13", 817, 27, 53, 22, "", "align 3; read-only", ""},
    {"lblCount", "Label", "GroupBox13", 820, 7, 49, 20, "Count", "", ""},
    {"txtSqlCall", "TextField", "GroupBox13", 887, 27, 54, 22, "", "align 2; read-only", ""},
    {"lblTCount", "Label", "GroupBox13", 873, 6, 80, 20, "Total Count", "", ""},
    {"lblFont", "Label", "GroupBox13", 700, 7, 57, 20, "Type", "align 2", "MouseDown"},
    {"txtIDKey", "TextField", "GroupBox13", 145, 38, 172, 22, "txtIDKey", "", "", false},
    {"cmb1", "PopupMenu", "GroupBox13", 488, 28, 269, 20, "List Of Chapters", "", "Change"},
    // State fields of no panel
    {"txtN", "TextField", "", 1320, 547, 76, 22, "", "", "", false},
    {"txtTimer", "TextField", "", 1277, 78, 119, 22, "", "", "", false},
    {"txtSnoop2", "TextField", "", 1302, 324, 147, 20, "", "", "", false},
    {"txtInput", "TextField", "", 1066, 655, 165, 21, "", "align 2", "KeyDown LostFocus", false},
    {"txtImage", "TextField", "", 132, -38, 218, 21, "", "", "", false},
    {"txtCloneNum", "TextField", "", 2, 39, 113, 18, "txtCloneNum", "", "", false},
    {"txtKey", "TextField", "", 329, 38, 116, 27, "txtKey", "", "", false},
    {"txtLastClone", "TextField", "", 970, 56, 89, 22, "txtLastClone", "", "", false},
    {"txtTemp", "TextField", "", 888, 662, 161, 19, "", "", "", false},
    {"txtSkin", "TextField", "", 1297, 187, 103, 19, "", "", "", false},
    {"txtTeach", "TextField", "", 323, -38, 192, 14, "", "", "", false},
    {"txtChapterLook", "TextField", "", -161, 7, 218, 19, "", "", "", false},
    {"txtK", "TextField", "", -126, 78, 129, 20, "", "", "", false},
    {"txtVideo", "TextField", "", 40, -38, 146, 18, "", "", "", false},
    {"txtQNUMLook", "TextField", "", 700, -39, 143, 19, "", "", "", false},
    {"txtLastScore", "TextField", "", 1297, -8, 80, 22, "", "", "", false},
    {"txtCloneTell", "TextField", "", 850, -28, 123, 23, "txtCloneTell", "", "", false},
    // Hidden buttons of no panel
    {"cmdPrint2", "PushButton", "", 1297, 205, 111, 21, "Print", "", "Action", false},
    {"cmdReset", "PushButton", "cmdPrint2", 1302, 207, 29, 12, "T", "default", "Action", false},
    {"PushButton2", "PushButton", "", 1297, 157, 125, 22, "Print Nootes", "", "Action", false},
    {"cmdResume", "PushButton", "", 1309, 489, 87, 20, "Resume", "", "Action", false},
    {"cmdResume2", "PushButton", "", 1313, 369, 119, 19, "Resume2", "", "Action", false},
    {"cmdReport", "PushButton", "", 1280, 402, 120, 18, "Report", "", "Action", false},
    {"cmdUnanswered", "PushButton", "", 1280, 256, 109, 16, "Unanswered", "", "Action", false},
    {"cmdElephant", "PushButton", "", 1280, 442, 118, 32, "Elephant", "", "Action", false},
    {"cmdPrint", "PushButton", "cmdElephant", 1309, 449, 86, 18, "Print", "", "Action", false},
    {"cmdInput", "PushButton", "cmdElephant", 1306, 450, 89, 18, "Input", "", "Action", false},
    {"cmdCopy", "PushButton", "", 1208, 228, 57, 20, "Copy", "", "Action", false},
    {"cmdReview", "PushButton", "", 227, 672, 64, 20, "Review", "default", "Action", false},
    {"cmdReport2", "PushButton", "", 1292, 280, 105, 19, "Report2", "", "Action", false},
    {"cmdResume3", "PushButton", "", 1287, 130, 109, 15, "Resume3", "", "Action", false},
    {"cmdFindFast", "PushButton", "", 1277, 28, 111, 15, "Find Fast", "", "Action", false},
};
// clang-format on

using frmMainDesign = support::BankWindowTest;

TEST_F(frmMainDesign, EveryControlStandsAsDesigned) {
    support::expectDesigned(fw::Instance<frmMain>(), kControls);
}

// The few design values behaviour depends on beyond text and visibility.
TEST_F(frmMainDesign, FiguresAreReadOnlyAndTheLevelIsTypedOnlyWhenUnlocked) {
    frmMain& window = fw::Instance<frmMain>();
    for (fw::TextField* field :
         {window.txtCorrect, window.txtIncorrect, window.txtCount1, window.txtScore, window.txtX,
          window.txtElephant, window.txtSnoop, window.txtChapter, window.txtQNUM, window.txtCall,
          window.txtLevel, window.txtCount, window.txtSqlCall})
        EXPECT_TRUE(field->ReadOnly()) << field->Name().toStdString();
    EXPECT_EQ(window.cmb1->ListCount(), 1);
    EXPECT_EQ(window.ProgressBar1->Maximum(), 100);
    EXPECT_EQ(window.ProgressBar1->Value(), 0);
    EXPECT_EQ(window.cmdRecall->HelpTag(), "Reloads Saved Session");
    EXPECT_EQ(window.cmdClone->HelpTag(), "Clone This Session");
}

} // namespace
