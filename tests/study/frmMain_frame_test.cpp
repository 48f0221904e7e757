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

// Every control in the designed creation order: the panels' tables interleave (the hidden fields
// and buttons of no panel and the timers stand between the panels), and a control out of place
// would lie above or below the wrong neighbours.
TEST_F(frmMainFrame, MakesEveryControlInTheDesignedOrder) {
    frmMain& window = fw::Instance<frmMain>();
    // clang-format off
    const QStringList designed = {
        "cmdPrint2", "cmdReset", "GroupBox1", "GroupBox3", "txtTimer2", "ProgressBar1", "GroupBox4",
        "txtOption", "GroupBox5", "txtDate", "lblTime", "lblDate", "lbl2", "PopupArrow1", "PopupArrow2",
        "GroupBox6", "lblMarrowvale", "GroupBox8", "lblX", "GroupBox7", "lblState", "txtSet", "lblB", "txtN",
        "PushButton2", "txtTimer", "grp1", "txtCorrect", "lblScore", "lblCount2", "lblIncorrect",
        "lblCorrect", "txtScore", "txtCount1", "txtIncorrect", "grp2", "txtX", "txtElephant", "txtSnoop",
        "sta11", "sta12", "lblSnoop", "txtRemember", "StaticText14", "cmdClearSnoop", "cmdClearMemory",
        "cmdClearElephant", "cmdResume", "cmdResume2", "cmdReport", "txtSnoop2", "cmdUnanswered", "cmdCheat",
        "GroupBox11", "cmdTerms", "cmdBuild", "cmdExit", "cmdNotes", "cmdTransfer", "cmdRecall", "cmdSearch",
        "cmdClone", "cmdReview1", "GroupBox13", "lblChapter", "txtChapter", "lblChapter1", "txtQNUM",
        "lblChapter2", "txtCall", "lblChapter3", "txtLevel", "lblLevel", "txtCount", "lblCount", "txtSqlCall",
        "lblTCount", "lblFont", "txtIDKey", "cmb1", "cmdElephant", "cmdPrint", "cmdInput", "grpNotes",
        "txtPrintBox", "txtNotes", "grpQuizwright", "List1", "cmdAdd", "txtSelectChapter", "lblChapterName",
        "lblQuestionCount", "txtQuestionCount", "lblDatabaseCount", "txtDatabaseCount", "cmdCancel",
        "txtAddData", "txtAddChapter", "txtMessage", "lblQuizwright", "cmdAnswer", "cmdUpdateDatabase",
        "txtInput", "txtImage", "txtCloneNum", "txtKey", "GroupBox14", "Canvas1", "lblA", "lblB1", "lblC",
        "optC", "lblD", "optD", "optA", "optB", "radB", "radC", "radD", "radA", "txtA", "txtB", "txtC",
        "txtD", "txtQuestion", "canChapters", "cmdLoadList", "cmdCancel1", "cmdClear", "cmdCreate", "txtNum",
        "staQ", "cmdHelp", "List12", "List11", "txtCount2", "staC", "staI", "txtList", "staChap", "GroupBox9",
        "cmdFirst", "cmdPrevious", "cmdNext", "cmdLast", "GroupBox10", "cmdNew", "cmdSave", "cmdSave2",
        "cmdDelete", "cmdAnswer2", "GroupBox12", "cmdRead", "cmdStop", "chkSpeak", "lblSpeak", "txtAnswer",
        "txtSA", "cmdPicture", "cmdVideo", "cmdTeach2", "cmdImage", "cmdSpell", "cmdTeach", "canFont",
        "cmdUpdate", "GroupBox16", "StaticText16", "txtFont", "StaticText17", "txtFontSize", "StaticText18",
        "recTextColor", "cmdOk", "cmdDefaults", "txtColor", "cmdColor", "cmb2", "txtP", "txtE", "CanRecall",
        "cmdOldLoad", "cmdDelete2", "cmdCancel2", "cmdDeleteAll", "txtID", "txtChapter2", "staID", "sta15",
        "txtLook", "cmdLoad", "GroupBox15", "List2", "Canvas4", "cmdCopy", "txtLastClone", "mov1",
        "cmdReview", "txtTemp", "cmdReport2", "cmdResume3", "txtSkin", "cmdFindFast", "txtTeach",
        "txtChapterLook", "txtK", "txtVideo", "txtQNUMLook", "txtLastScore", "txtCloneTell",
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

// Where panels share an area, the one made later lies above: with the panels of each case shown,
// the point belongs to the control designed on top.
TEST_F(frmMainFrame, PanelsSharingAnAreaLieAsDesigned) {
    frmMain& w = fw::Instance<frmMain>();
    struct Case {
        const char* what;
        std::vector<fw::Control*> shown;
        QPoint at;
        fw::Control* top;
    };
    const Case cases[] = {
        {"the chooser over the card", {w.canChapters}, {400, 300}, w.canChapters},
        {"the font panel over the chooser", {w.canChapters, w.canFont}, {600, 200}, w.canFont},
        {"the font panel over the notes", {w.grpNotes, w.grp2, w.canFont}, {900, 150}, w.canFont},
        {"the font panel over the memory panel", {w.grpNotes, w.grp2, w.canFont}, {900, 260}, w.canFont},
        {"the saved sessions over the font panel",
         {w.canChapters, w.canFont, w.CanRecall},
         {700, 200},
         w.CanRecall},
        {"the picture over the chapter bar", {w.Canvas4}, {80, 20}, w.Canvas4},
        {"the movie over the picture", {w.Canvas4, w.mov1}, {30, 20}, w.mov1},
        {"the notes over the foot of Cheat", {w.grpNotes}, {1200, 72}, w.grpNotes},
        {"Copy on the notes' corner", {w.grpNotes, w.cmdCopy}, {1230, 235}, w.cmdCopy},
        {"the search box on the authoring panel's edge",
         {w.grpQuizwright, w.txtInput},
         {1100, 665},
         w.txtInput},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (fw::Control* control : c.shown)
            control->SetVisible(true);
        QWidget* hit = w.contentArea()->childAt(c.at);
        EXPECT_TRUE(hit == c.top->widget() || c.top->widget()->isAncestorOf(hit))
            << (hit ? hit->objectName().toStdString() : "nothing");
        for (fw::Control* control : c.shown)
            control->SetVisible(false);
    }
}

// The card and its letters follow the window: places by their own ratio, text by the smaller one.
TEST_F(frmMainFrame, TheCardScalesWithTheWindowAndItsLettersWithTheSmallerRatio) {
    frmMain& w = fw::Instance<frmMain>();
    struct Case {
        int width, height;
        QRect card;
        double letterSize;
    };
    const Case cases[] = {
        {1440, 765, {15, 67, 927, 562}, 20},
        {1277, 600, {14, 52, 828, 438}, 15},
        {1277, 765, {14, 67, 828, 562}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        w.SetSize(c.width, c.height);
        EXPECT_EQ(
            QRect(w.GroupBox14->Left(), w.GroupBox14->Top(), w.GroupBox14->Width(), w.GroupBox14->Height()),
            c.card);
        for (fw::Label* letter : {w.lblA, w.lblB1, w.lblC, w.lblD})
            EXPECT_EQ(letter->TextSize(), c.letterSize);
        EXPECT_EQ(w.optA->TextSize(), 0) << "the system size stays the system size";
    }
}

} // namespace
