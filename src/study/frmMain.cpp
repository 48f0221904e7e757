// The study window's frame, its creation order and its menu bindings. The controls themselves are
// in the panel tables beside this file; CreateControls makes them in the one order that decides
// which control lies above which.
#include "study/frmMain.h"

#include "platform/Picture.h"
#include "study/MenuBar2.h"

#include <QHash>
#include <QSet>

namespace {

// Every control of the window in creation order: each lies above every control made before it.
// The panels' rows are made in this order whichever table holds them.
const QStringList& creationOrder() {
    // clang-format off
    static const QStringList order = {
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
        "Timer1", "Timer2", "cmdUpdate", "GroupBox16", "StaticText16", "txtFont", "StaticText17",
        "txtFontSize", "StaticText18", "recTextColor", "cmdOk", "cmdDefaults", "txtColor", "cmdColor", "cmb2",
        "txtP", "txtE", "CanRecall", "cmdOldLoad", "cmdDelete2", "cmdCancel2", "cmdDeleteAll", "txtID",
        "txtChapter2", "staID", "sta15", "Timer3", "Timer4", "Timer5", "txtLook", "cmdLoad", "GroupBox15",
        "List2", "Timer6", "Canvas4", "cmdCopy", "txtLastClone", "mov1", "cmdReview", "Timer7", "txtTemp",
        "Timer8", "cmdReport2", "cmdResume3", "txtSkin", "cmdFindFast", "txtTeach", "txtChapterLook", "txtK",
        "txtVideo", "txtQNUMLook", "txtLastScore", "txtCloneTell",
    };
    // clang-format on
    return order;
}

} // namespace

void frmMain::Layout() {
    SetBackdrop(fw::ProjectPicture("MarrowvaleNite"));
    SetMenuBar(&fw::SharedMenuBar<MenuBar2>());
    ApplyDesign({
        .Title = "Veltrane Version 2.0 - Apple Version",
        .Width = 1277,
        .Height = 765,
        .Frame = 0,
        .Placement = 1,
        .Visible = true,
        .Resizeable = true,
        .CloseButton = false,
        .MinimizeButton = true,
        .MaximizeButton = true,
        .MenuBarVisible = true,
        .FullScreen = false,
        .HasBackColor = false,
    });
}

void frmMain::CreateControls() {
    QHash<QString, fw::DesignRow<frmMain>> rows;
    for (Rows (frmMain::*table)() :
         {&frmMain::statusBarRows, &frmMain::scorePanelRows, &frmMain::memoryPanelRows,
          &frmMain::commandBarRows, &frmMain::chapterBarRows, &frmMain::stateFieldRows,
          &frmMain::hiddenButtonRows, &frmMain::notesPanelRows, &frmMain::authoringPanelRows,
          &frmMain::questionCardRows, &frmMain::chooserRows, &frmMain::navigationBarRows,
          &frmMain::editBarRows, &frmMain::answerRowRows, &frmMain::pictureAndMovieRows,
          &frmMain::fontPanelRows, &frmMain::savedSessionsRows, &frmMain::timerRows}) {
        for (fw::DesignRow<frmMain>& row : (this->*table)()) {
            if (rows.contains(row.name)) fw::detail::designError(row.name + " is designed twice");
            rows.insert(row.name, std::move(row));
        }
    }
    for (const QString& name : creationOrder()) {
        auto row = rows.constFind(name);
        if (row == rows.constEnd())
            fw::detail::designError(name + " has no row in the study window's tables");
        row->make(*this);
        rows.erase(row);
    }
    if (!rows.isEmpty())
        fw::detail::designError(QStringList(rows.keys()).join(", ") +
                                " not in the study window's creation order");
}

void frmMain::AddMenuHandlers() {
    AddMenuHandler("FileExit", &frmMain::_FileExit_Action);
    AddMenuHandler("EditSelectAll", &frmMain::_EditSelectAll_Action);
    AddMenuHandler("SpellCheck", &frmMain::_SpellCheck_Action);
    AddMenuHandler("RenumberDatabase", &frmMain::_RenumberDatabase_Action);
    AddMenuHandler("RenumberQuestions", &frmMain::_RenumberQuestions_Action);
    AddMenuHandler("mnuUserAnswerButton", &frmMain::_mnuUserAnswerButton_Action);
    AddMenuHandler("mnuBipassAnswerButton", &frmMain::_mnuBipassAnswerButton_Action);
    AddMenuHandler("OptionsTurboAnswer", &frmMain::_OptionsTurboAnswer_Action);
    AddMenuHandler("OptionsDontTell", &frmMain::_OptionsDontTell_Action);
    AddMenuHandler("OptionShowCorrect", &frmMain::_OptionShowCorrect_Action);
    AddMenuHandler("OptionsReviewMode", &frmMain::_OptionsReviewMode_Action);
    AddMenuHandler("ChangeType", &frmMain::_ChangeType_Action);
    AddMenuHandler("OptionsStartStopwatch", &frmMain::_OptionsStartStopwatch_Action);
    AddMenuHandler("OptionsStopStopwatch", &frmMain::_OptionsStopStopwatch_Action);
    AddMenuHandler("OptionsResetStopwatch", &frmMain::_OptionsResetStopwatch_Action);
    AddMenuHandler("QuestionsLockQuestions", &frmMain::_QuestionsLockQuestions_Action);
    AddMenuHandler("QuestionsUnlockQuestions", &frmMain::_QuestionsUnlockQuestions_Action);
    AddMenuHandler("QuestionsDisplayLevel1QuestionsOnly",
                   &frmMain::_QuestionsDisplayLevel1QuestionsOnly_Action);
    AddMenuHandler("QuestionsDisplayLevel2QuestionsOnly",
                   &frmMain::_QuestionsDisplayLevel2QuestionsOnly_Action);
    AddMenuHandler("QuestionsResetToDisplayBothLevels", &frmMain::_QuestionsResetToDisplayBothLevels_Action);
    AddMenuHandler("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
                   &frmMain::_QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action);
    AddMenuHandler("QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase",
                   &frmMain::_QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action);
    AddMenuHandler("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter",
                   &frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action);
    AddMenuHandler("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase",
                   &frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action);
    AddMenuHandler("QuestionsDrillQuestionsSavedInElephantModeCurrentChapter",
                   &frmMain::_QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action);
    AddMenuHandler("QuestionsAllElephant", &frmMain::_QuestionsAllElephant_Action);
    AddMenuHandler("ClearElephantChapter", &frmMain::_ClearElephantChapter_Action);
    AddMenuHandler("ClearAllElephantMemory", &frmMain::_ClearAllElephantMemory_Action);
    AddMenuHandler("RandomFromCurrent", &frmMain::_RandomFromCurrent_Action);
    AddMenuHandler("RandomMultiple", &frmMain::_RandomMultiple_Action);
    AddMenuHandler("RandomAll", &frmMain::_RandomAll_Action);
    AddMenuHandler("QuestionsOrderQuestions", &frmMain::_QuestionsOrderQuestions_Action);
    AddMenuHandler("QuestionsRamdomizeQuestions", &frmMain::_QuestionsRamdomizeQuestions_Action);
    AddMenuHandler("ClearMarkers", &frmMain::_ClearMarkers_Action);
    AddMenuHandler("HelpMarrowvaleWebsite", &frmMain::_HelpMarrowvaleWebsite_Action);
    AddMenuHandler("HelpDownloadMarrowvaleUserGuide", &frmMain::_HelpDownloadMarrowvaleUserGuide_Action);
    AddMenuHandler("Help_Videos", &frmMain::_Help_Videos_Action);
    AddMenuHandler("HelpAboutQuorrel102", &frmMain::_HelpAboutQuorrel102_Action);
}
