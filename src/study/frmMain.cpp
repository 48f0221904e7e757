// The study window's frame, its creation order and its menu bindings. The controls themselves are
// in the panel tables beside this file; CreateControls makes them in the one order that decides
// which control lies above which.
#include "study/frmMain.h"

#include "platform/Picture.h"
#include "study/MenuBar2.h"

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

// Every item shown and enabled, as designed.
void showEveryItem(fw::MenuItem* menu) {
    // Walks the direct children by index, from 0 to Count() minus 1; an item without children runs
    // no pass, which is where the recursion stops.
    for (int i = 0; i < menu->Count(); ++i) {
        fw::MenuItem* item = menu->Item(i);
        item->SetVisible(true);
        item->SetEnabled(true);
        // Recursing into every child reaches submenus at any depth, so an item hidden or disabled
        // inside a nested menu is reset as well as the top-level menus.
        showEveryItem(item);
    }
}

} // namespace

// Builds the window's frame only: the backdrop picture, the shared bar and the window's design
// values; the controls are made separately by CreateControls.
void frmMain::Layout() {
    SetBackdrop(fw::ProjectPicture("MarrowvaleNite"));
    // The bar outlives every study window: a new one finds it as designed, not as the last one
    // left it (its answer mode, its edit state, whole bank or chapter).
    SetMenuBar(&fw::SharedMenuBar<MenuBar2>());
    // Resets the same bar that SetMenuBar was just given, since both calls go through
    // SharedMenuBar<MenuBar2>(); with one instance per run, skipping this would show a new window
    // the items an earlier window hid or disabled.
    showEveryItem(&fw::SharedMenuBar<MenuBar2>());
    // A document window, visible and resizable, with minimise and zoom boxes and its menu bar shown:
    // the defaults. It has no close box: the study run ends through Exit.
    ApplyDesign({.Title = "Veltrane Version 2.0 - Apple Version",
                 .Width = 1277,
                 .Height = 765,
                 .Placement = 1,
                 .CloseButton = false});
}

void frmMain::CreateControls() {
    // Each row is made when its name comes up in creationOrder, not in the order the tables are
    // listed here, so moving a name in creationOrder changes which control lies above which. For
    // example, Canvas1 comes before txtQuestion there, so the question text lies above the card's
    // canvas, while Canvas4 and mov1, made near the end, lie above nearly every panel.
    fw::Design<frmMain>::createInOrder(
        this,
        {statusBarRows(), scorePanelRows(), memoryPanelRows(), commandBarRows(), chapterBarRows(),
         stateFieldRows(), hiddenButtonRows(), notesPanelRows(), authoringPanelRows(), questionCardRows(),
         chooserRows(), navigationBarRows(), editBarRows(), answerRowRows(), pictureAndMovieRows(),
         fontPanelRows(), savedSessionsRows(), timerRows()},
        creationOrder());
}

// Binds each item of the shared bar, by its name as a string, to a handler of this window; each
// handler returns true when it handled the command. The strings are matched as written, so
// renaming a handler leaves its item's name as it is, and names such as Help_Videos or
// QuestionsRamdomizeQuestions must stay exactly as they are here.
void frmMain::AddMenuHandlers() {
    AddMenuHandler("FileExit", &frmMain::FileExit_Action);
    AddMenuHandler("EditSelectAll", &frmMain::EditSelectAll_Action);
    // SpellCheck and the two Renumber items have their handlers with authoring; the header's
    // showRenumberItems shows the Renumber items for the whole bank or for a chapter.
    AddMenuHandler("SpellCheck", &frmMain::SpellCheck_Action);
    AddMenuHandler("RenumberDatabase", &frmMain::RenumberDatabase_Action);
    AddMenuHandler("RenumberQuestions", &frmMain::RenumberQuestions_Action);
    // The two answer-button items and the Options items after them have handlers in the header's
    // answering group. So do the three stopwatch items, whose state is held in elapsedTime,
    // startTime and SW.
    AddMenuHandler("mnuUserAnswerButton", &frmMain::mnuUserAnswerButton_Action);
    AddMenuHandler("mnuBipassAnswerButton", &frmMain::mnuBipassAnswerButton_Action);
    AddMenuHandler("OptionsTurboAnswer", &frmMain::OptionsTurboAnswer_Action);
    AddMenuHandler("OptionsDontTell", &frmMain::OptionsDontTell_Action);
    AddMenuHandler("OptionShowCorrect", &frmMain::OptionShowCorrect_Action);
    AddMenuHandler("OptionsReviewMode", &frmMain::OptionsReviewMode_Action);
    // ChangeType is the only menu command whose handler the header places with appearance.
    AddMenuHandler("ChangeType", &frmMain::ChangeType_Action);
    AddMenuHandler("OptionsStartStopwatch", &frmMain::OptionsStartStopwatch_Action);
    AddMenuHandler("OptionsStopStopwatch", &frmMain::OptionsStopStopwatch_Action);
    AddMenuHandler("OptionsResetStopwatch", &frmMain::OptionsResetStopwatch_Action);
    // Lock and Unlock are the Questions menu's two items that the header's lockQuestions and
    // unlockQuestions set to match the edit lock, which makes the eight question fields read-only
    // or writable.
    AddMenuHandler("QuestionsLockQuestions", &frmMain::QuestionsLockQuestions_Action);
    AddMenuHandler("QuestionsUnlockQuestions", &frmMain::QuestionsUnlockQuestions_Action);
    // The three level items: level 1 only, level 2 only, and both levels again.
    AddMenuHandler("QuestionsDisplayLevel1QuestionsOnly",
                   &frmMain::QuestionsDisplayLevel1QuestionsOnly_Action);
    AddMenuHandler("QuestionsDisplayLevel2QuestionsOnly",
                   &frmMain::QuestionsDisplayLevel2QuestionsOnly_Action);
    AddMenuHandler("QuestionsResetToDisplayBothLevels", &frmMain::QuestionsResetToDisplayBothLevels_Action);
    // Drills and clears of the incorrectly answered questions, for the chapter or the whole bank,
    // then of the questions saved in Elephant mode. Every one of these handlers is declared with
    // the question set.
    AddMenuHandler("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
                   &frmMain::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action);
    AddMenuHandler("QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase",
                   &frmMain::QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action);
    AddMenuHandler("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter",
                   &frmMain::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action);
    AddMenuHandler("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase",
                   &frmMain::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action);
    AddMenuHandler("QuestionsDrillQuestionsSavedInElephantModeCurrentChapter",
                   &frmMain::QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action);
    AddMenuHandler("QuestionsAllElephant", &frmMain::QuestionsAllElephant_Action);
    AddMenuHandler("ClearElephantChapter", &frmMain::ClearElephantChapter_Action);
    AddMenuHandler("ClearAllElephantMemory", &frmMain::ClearAllElephantMemory_Action);
    // The three random-test items. The header's askRandomTestCount asks for a chapter test with
    // mode "1" and a bank test with mode "2".
    AddMenuHandler("RandomFromCurrent", &frmMain::RandomFromCurrent_Action);
    AddMenuHandler("RandomMultiple", &frmMain::RandomMultiple_Action);
    AddMenuHandler("RandomAll", &frmMain::RandomAll_Action);
    // Stored order and random order of the set.
    AddMenuHandler("QuestionsOrderQuestions", &frmMain::QuestionsOrderQuestions_Action);
    AddMenuHandler("QuestionsRamdomizeQuestions", &frmMain::QuestionsRamdomizeQuestions_Action);
    AddMenuHandler("ClearMarkers", &frmMain::ClearMarkers_Action);
    // The four Help items. Like FileExit, their handlers are declared in the header's answering
    // group.
    AddMenuHandler("HelpMarrowvaleWebsite", &frmMain::HelpMarrowvaleWebsite_Action);
    AddMenuHandler("HelpDownloadMarrowvaleUserGuide", &frmMain::HelpDownloadMarrowvaleUserGuide_Action);
    AddMenuHandler("Help_Videos", &frmMain::Help_Videos_Action);
    AddMenuHandler("HelpAboutQuorrel102", &frmMain::HelpAboutQuorrel102_Action);
}
