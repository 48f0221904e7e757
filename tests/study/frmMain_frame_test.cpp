// The study window's frame and the stacking of its controls: its size, title and missing close
// box, and which control lies above which.
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/DesignCheck.h"

#include <QPoint>

namespace {

using frmMainFrame = support::BankWindowTest;

TEST_F(frmMainFrame, OpensAtItsDesignedSizeWithItsTitleAndNoCloseBox) {
    frmMain& window = fw::Instance<frmMain>();
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(support::frameOf(window),
              "\"Veltrane Version 2.0 - Apple Version\" 1277x765 minimize maximize");
}

TEST_F(frmMainFrame, MakesItsFirstAndLastControlsInTheDesignedOrder) {
    frmMain& window = fw::Instance<frmMain>();
    EXPECT_EQ(support::controlNames(window).mid(0, 8),
              (QStringList{"cmdPrint2", "cmdReset", "GroupBox1", "GroupBox3", "txtTimer2", "ProgressBar1",
                           "GroupBox4", "txtOption"}));
    const int last = window.ControlCount();
    EXPECT_EQ(
        support::controlNames(window).mid(last - 13),
        (QStringList{"cmdReview", "txtTemp", "cmdReport2", "cmdResume3", "txtSkin", "cmdFindFast", "txtTeach",
                     "txtChapterLook", "txtK", "txtVideo", "txtQNUMLook", "txtLastScore", "txtCloneTell"}));
}

// Every control made so far, in the designed creation order: the panels' tables interleave (the
// hidden fields and buttons of no panel stand between the bars), and a control out of place would
// lie above or below the wrong neighbours.
TEST_F(frmMainFrame, MakesEveryControlInTheDesignedOrder) {
    frmMain& window = fw::Instance<frmMain>();
    // clang-format off
    const QStringList designed = {
        "cmdPrint2", "cmdReset", "GroupBox1", "GroupBox3", "txtTimer2", "ProgressBar1", "GroupBox4",
        "txtOption", "GroupBox5", "txtDate", "lblTime", "lblDate", "lbl2", "PopupArrow1", "PopupArrow2",
        "GroupBox6", "lblMarrowvale", "GroupBox8", "lblX", "GroupBox7", "lblState", "txtSet", "lblB", "txtN",
        "PushButton2", "txtTimer", "grp1", "txtCorrect", "lblScore", "lblCount2", "lblIncorrect", "lblCorrect",
        "txtScore", "txtCount1", "txtIncorrect", "grp2", "txtX", "txtElephant", "txtSnoop", "sta11", "sta12",
        "lblSnoop", "txtRemember", "StaticText14", "cmdClearSnoop", "cmdClearMemory", "cmdClearElephant",
        "cmdResume", "cmdResume2", "cmdReport", "txtSnoop2", "cmdUnanswered", "cmdCheat", "GroupBox11",
        "cmdTerms", "cmdBuild", "cmdExit", "cmdNotes", "cmdTransfer", "cmdRecall", "cmdSearch", "cmdClone",
        "cmdReview1", "GroupBox13", "lblChapter", "txtChapter", "lblChapter1", "txtQNUM", "lblChapter2",
        "txtCall", "lblChapter3", "txtLevel", "lblLevel", "txtCount", "lblCount", "txtSqlCall", "lblTCount",
        "lblFont", "txtIDKey", "cmb1", "cmdElephant", "cmdPrint", "cmdInput", "txtInput", "txtImage",
        "txtCloneNum", "txtKey", "cmdCopy", "txtLastClone", "cmdReview", "txtTemp", "cmdReport2", "cmdResume3",
        "txtSkin", "cmdFindFast", "txtTeach", "txtChapterLook", "txtK", "txtVideo", "txtQNUMLook",
        "txtLastScore", "txtCloneTell",
    };
    // clang-format on
    EXPECT_EQ(support::controlNames(window), designed);
}

// Qt draws a later sibling above an earlier one: the window's own controls must stand in the
// content area in creation order, or a panel would hide the control designed over it.
TEST_F(frmMainFrame, LaterControlsLieAboveEarlierOnes) {
    frmMain& window = fw::Instance<frmMain>();
    QStringList designed, stacked;
    for (int i = 0; i < window.ControlCount(); ++i)
        if (!window.ControlAt(i)->Container()) designed << window.ControlAt(i)->Name();
    for (QObject* child : window.contentArea()->children())
        if (auto* control = dynamic_cast<fw::Control*>(child)) stacked << control->Name();
    EXPECT_EQ(stacked, designed);

    // The status bar's top edge runs under the command bar, made after it.
    QWidget* top = window.contentArea()->childAt(QPoint(700, 719));
    EXPECT_TRUE(top == window.GroupBox11 || window.GroupBox11->isAncestorOf(top));
}

} // namespace
