// The contents window's controls in their designed creation order, which decides which control
// lies above which and the keyboard order; the panels' tables interleave with the hidden fields.
#include "contents/ContentsTest.h"

namespace {

using frmContentsFrame = support::ContentsTest;

TEST_F(frmContentsFrame, MakesEveryControlInTheDesignedOrder) {
    frmContents& w = contents();
    // clang-format off
    const QStringList designed = {
        "GroupBox1", "staCount", "lbl2", "cmdReset", "cmdReport2", "txtN", "grp1", "staScores", "staScores2",
        "chkQuestions", "lbl1", "cmdReLoad", "lbl5", "cmdPrint", "txtChk", "cmbSkin", "txtSkin", "txtQNUMLook",
        "txtTC", "txtDate", "txtIncorrect", "GroupBox2", "cmdTerms", "cmdExit", "GroupBox3", "PushButton1",
        "cmdLoadChapter", "cmdLoadAll", "PushButton2", "GroupBox4", "lbl3", "List2", "GroupBox5", "txtChapter",
        "lblChapter", "List1", "Reset", "txtLastScore", "lblScore", "lblPercent", "txtK", "cmdGet", "txtCount",
        "txtTime2", "txtScore", "txtQuestion", "txtUser", "txtTime", "txtChapterLook", "txtCC", "txtXX",
        "txtCorrect", "txtCheck", "txtUn", "cmdReview", "cmdFindNew", "grpQuizwright", "cmdCancel", "cmdCopy",
        "cmdMerge", "cmdRename", "cmdSave", "cmdNew", "lbl4", "lblSelect", "lblSource", "txtNewChapter",
        "lblDes", "txtRename", "cmdDelete", "cmdInput", "txtDetect", "cmdMistakes", "cmdChange", "cmdScene",
        "cmdSkill", "cmdNR",
    };
    // clang-format on
    QStringList made;
    for (int i = 0; i < w.ControlCount(); ++i)
        made << w.ControlAt(i)->Name();
    EXPECT_EQ(made, designed);
    EXPECT_NE(w.TimerNamed("Timer2"), nullptr);
}

} // namespace
