// The study window: where the user works through a question set one question at a time. This
// class is the window's one declaration; its design tables live in src/study/ (one file per
// panel) and each handler is defined in the folder of the subsystem it belongs to.
//
// Everything here is public, as other windows read and write the window's fields by name, push
// its hidden buttons and call its methods.
#pragma once

#include "bank/BankJobs.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Database.h"
#include "platform/Design.h"
#include "platform/ElasticWindow.h"
#include "platform/Listbox.h"
#include "platform/MagicSpellerTA.h"
#include "platform/MoviePlayer.h"
#include "platform/Timer.h"
#include "questionset/QuestionSetCursor.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

// What an answer stores and shows (src/answering/JudgeDecision.h).
struct MemoryWrite;
struct AnswerStep;

class frmMain : public fw::ElasticWindow {
public:
    frmMain() = default;

    // ---- Declared properties, in their declared order
    bool AddMode = false; // True from New until Save
    fw::RecordSet cs;     // the whole Questions table, selected only to count it
    fw::RecordSet rs2;    // the Settings1 row
    int elapsedTime = 0;  // stopwatch seconds elapsed
    int startTime = 0;    // clock second at which the running stopwatch read 0
    int SW = 0;           // the start/stop arrow's state: 0 its next click stops, 1 it starts
    fw::RecordSet xc;     // the authoring panel's target chapter, selected to count it
    fw::Database QR5D;    // the window's own connection to the question bank
    fw::RecordSet cl;     // the Clone table, to find the last saved-session number
    int NZ = 0;           // chapters in the random-test chooser's list of chapters to include
    // The current question set, whose current row is the question on screen, with the position
    // that txtSet shows and the cursor over the Mark table; every move goes through it. It is held
    // while a new question is typed over it (newQuestionOnCard).
    questionset::QuestionSetCursor questionSet{QR5D,
                                               [this](int position) {
                                                   if (txtSet) txtSet->SetText(QString::number(position));
                                               },
                                               [this] { return newQuestionOnCard(); }};
    // The question the card shows, as UpdateDisplay last found the question set standing; the empty
    // place from New until Save stores the typed question or the card is filled from the set.
    questionset::QuestionSetCursor::Place cardPlace;

    // ---- Controls, by panel (each panel's table lists them in this order)

    // Status bar
    fw::GroupBox* GroupBox1 = nullptr;
    fw::GroupBox* GroupBox3 = nullptr;
    fw::Label* txtTimer2 = nullptr;
    fw::ProgressBar* ProgressBar1 = nullptr;
    fw::GroupBox* GroupBox4 = nullptr;
    fw::Label* txtOption = nullptr;
    fw::GroupBox* GroupBox5 = nullptr;
    fw::Label* txtDate = nullptr;
    fw::Label* lblTime = nullptr;
    fw::Label* lblDate = nullptr;
    fw::Label* lbl2 = nullptr;
    fw::PopupArrow* PopupArrow1 = nullptr;
    fw::PopupArrow* PopupArrow2 = nullptr;
    fw::GroupBox* GroupBox6 = nullptr;
    fw::Label* lblMarrowvale = nullptr;
    fw::GroupBox* GroupBox8 = nullptr;
    fw::Label* lblX = nullptr;
    fw::GroupBox* GroupBox7 = nullptr;
    fw::Label* lblState = nullptr;
    fw::Label* txtSet = nullptr;
    fw::Label* lblB = nullptr;

    // Score panel and the Cheat button
    fw::GroupBox* grp1 = nullptr;
    fw::TextField* txtCorrect = nullptr;
    fw::Label* lblScore = nullptr;
    fw::Label* lblCount2 = nullptr;
    fw::Label* lblIncorrect = nullptr;
    fw::Label* lblCorrect = nullptr;
    fw::TextField* txtScore = nullptr;
    fw::TextField* txtCount1 = nullptr;
    fw::TextField* txtIncorrect = nullptr;
    fw::PushButton* cmdCheat = nullptr;

    // Memory panel
    fw::GroupBox* grp2 = nullptr;
    fw::TextField* txtX = nullptr;
    fw::TextField* txtElephant = nullptr;
    fw::TextField* txtSnoop = nullptr;
    fw::Label* sta11 = nullptr;
    fw::Label* sta12 = nullptr;
    fw::Label* lblSnoop = nullptr;
    fw::TextField* txtRemember = nullptr;
    fw::Label* StaticText14 = nullptr;
    fw::PushButton* cmdClearSnoop = nullptr;
    fw::PushButton* cmdClearMemory = nullptr;
    fw::PushButton* cmdClearElephant = nullptr;

    // Command bar
    fw::GroupBox* GroupBox11 = nullptr;
    fw::PushButton* cmdTerms = nullptr;
    fw::PushButton* cmdBuild = nullptr;
    fw::PushButton* cmdExit = nullptr;
    fw::PushButton* cmdNotes = nullptr;
    fw::PushButton* cmdTransfer = nullptr;
    fw::PushButton* cmdRecall = nullptr;
    fw::PushButton* cmdSearch = nullptr;
    fw::PushButton* cmdClone = nullptr;
    fw::PushButton* cmdReview1 = nullptr;

    // Chapter bar
    fw::GroupBox* GroupBox13 = nullptr;
    fw::Label* lblChapter = nullptr;
    fw::TextField* txtChapter = nullptr;
    fw::Label* lblChapter1 = nullptr;
    fw::TextField* txtQNUM = nullptr;
    fw::Label* lblChapter2 = nullptr;
    fw::TextField* txtCall = nullptr;
    fw::Label* lblChapter3 = nullptr;
    fw::TextField* txtLevel = nullptr;
    fw::Label* lblLevel = nullptr;
    fw::TextField* txtCount = nullptr;
    fw::Label* lblCount = nullptr;
    fw::TextField* txtSqlCall = nullptr;
    fw::Label* lblTCount = nullptr;
    fw::Label* lblFont = nullptr;
    fw::TextField* txtIDKey = nullptr;
    fw::PopupMenu* cmb1 = nullptr;

    // State fields that belong to no panel
    fw::TextField* txtN = nullptr;
    fw::TextField* txtTimer = nullptr;
    fw::TextField* txtSnoop2 = nullptr;
    fw::TextField* txtInput = nullptr;
    fw::TextField* txtImage = nullptr;
    fw::TextField* txtCloneNum = nullptr;
    fw::TextField* txtKey = nullptr;
    fw::TextField* txtLastClone = nullptr;
    fw::TextField* txtTemp = nullptr;
    fw::TextField* txtSkin = nullptr;
    fw::TextField* txtTeach = nullptr;
    fw::TextField* txtChapterLook = nullptr;
    fw::TextField* txtK = nullptr;
    fw::TextField* txtVideo = nullptr;
    fw::TextField* txtQNUMLook = nullptr;
    fw::TextField* txtLastScore = nullptr;
    fw::TextField* txtCloneTell = nullptr;

    // Hidden command buttons that belong to no panel
    fw::PushButton* cmdPrint2 = nullptr;
    fw::PushButton* cmdReset = nullptr;
    fw::PushButton* PushButton2 = nullptr;
    fw::PushButton* cmdResume = nullptr;
    fw::PushButton* cmdResume2 = nullptr;
    fw::PushButton* cmdReport = nullptr;
    fw::PushButton* cmdUnanswered = nullptr;
    fw::PushButton* cmdElephant = nullptr;
    fw::PushButton* cmdPrint = nullptr;
    fw::PushButton* cmdInput = nullptr;
    fw::PushButton* cmdCopy = nullptr;
    fw::PushButton* cmdReview = nullptr;
    fw::PushButton* cmdReport2 = nullptr;
    fw::PushButton* cmdResume3 = nullptr;
    fw::PushButton* cmdFindFast = nullptr;

    // Notes panel
    fw::GroupBox* grpNotes = nullptr;
    fw::TextArea* txtPrintBox = nullptr;
    fw::MagicSpellerTA* txtNotes = nullptr;

    // Authoring panel: copies the question on the card into another chapter
    fw::GroupBox* grpQuizwright = nullptr;
    fw::Listbox* List1 = nullptr;
    fw::PushButton* cmdAdd = nullptr;
    fw::TextField* txtSelectChapter = nullptr;
    fw::Label* lblChapterName = nullptr;
    fw::Label* lblQuestionCount = nullptr;
    fw::TextField* txtQuestionCount = nullptr;
    fw::Label* lblDatabaseCount = nullptr;
    fw::TextField* txtDatabaseCount = nullptr;
    fw::PushButton* cmdCancel = nullptr;
    fw::TextField* txtAddData = nullptr;
    fw::TextField* txtAddChapter = nullptr;
    fw::TextField* txtMessage = nullptr;
    fw::Label* lblQuizwright = nullptr;
    fw::PushButton* cmdAnswer = nullptr;
    fw::PushButton* cmdUpdateDatabase = nullptr;

    // Question card
    fw::GroupBox* GroupBox14 = nullptr;
    fw::Canvas* Canvas1 = nullptr;
    fw::Label* lblA = nullptr;
    fw::Label* lblB1 = nullptr;
    fw::Label* lblC = nullptr;
    fw::RadioButton* optC = nullptr;
    fw::Label* lblD = nullptr;
    fw::RadioButton* optD = nullptr;
    fw::RadioButton* optA = nullptr;
    fw::RadioButton* optB = nullptr;
    fw::Canvas* radB = nullptr;
    fw::Canvas* radC = nullptr;
    fw::Canvas* radD = nullptr;
    fw::Canvas* radA = nullptr;
    fw::MagicSpellerTA* txtA = nullptr;
    fw::MagicSpellerTA* txtB = nullptr;
    fw::MagicSpellerTA* txtC = nullptr;
    fw::MagicSpellerTA* txtD = nullptr;
    fw::MagicSpellerTA* txtQuestion = nullptr;

    // Random-test chooser
    fw::Canvas* canChapters = nullptr;
    fw::PushButton* cmdLoadList = nullptr;
    fw::PushButton* cmdCancel1 = nullptr;
    fw::PushButton* cmdClear = nullptr;
    fw::PushButton* cmdCreate = nullptr;
    fw::TextField* txtNum = nullptr;
    fw::Label* staQ = nullptr;
    fw::PushButton* cmdHelp = nullptr;
    fw::Listbox* List12 = nullptr;
    fw::Listbox* List11 = nullptr;
    fw::TextField* txtCount2 = nullptr;
    fw::Label* staC = nullptr;
    fw::Label* staI = nullptr;
    fw::TextField* txtList = nullptr;
    fw::Label* staChap = nullptr;

    // Navigation bar
    fw::GroupBox* GroupBox9 = nullptr;
    fw::PushButton* cmdFirst = nullptr;
    fw::PushButton* cmdPrevious = nullptr;
    fw::PushButton* cmdNext = nullptr;
    fw::PushButton* cmdLast = nullptr;

    // Edit bar
    fw::GroupBox* GroupBox10 = nullptr;
    fw::PushButton* cmdNew = nullptr;
    fw::PushButton* cmdSave = nullptr;
    fw::PushButton* cmdSave2 = nullptr;
    fw::PushButton* cmdDelete = nullptr;

    // Answer and aids row
    fw::PushButton* cmdAnswer2 = nullptr;
    fw::GroupBox* GroupBox12 = nullptr;
    fw::PushButton* cmdRead = nullptr;
    fw::PushButton* cmdStop = nullptr;
    fw::CheckBox* chkSpeak = nullptr;
    fw::Label* lblSpeak = nullptr;
    fw::TextField* txtAnswer = nullptr;
    fw::TextField* txtSA = nullptr;
    fw::PushButton* cmdPicture = nullptr;
    fw::PushButton* cmdVideo = nullptr;
    fw::PushButton* cmdTeach2 = nullptr;
    fw::PushButton* cmdImage = nullptr;
    fw::PushButton* cmdSpell = nullptr;
    fw::PushButton* cmdTeach = nullptr;

    // The picture and the movie shown over the window's top-left corner
    fw::Canvas* Canvas4 = nullptr;
    fw::MoviePlayer* mov1 = nullptr;

    // Font panel
    fw::Canvas* canFont = nullptr;
    fw::PushButton* cmdUpdate = nullptr;
    fw::GroupBox* GroupBox16 = nullptr;
    fw::Label* StaticText16 = nullptr;
    fw::TextField* txtFont = nullptr;
    fw::Label* StaticText17 = nullptr;
    fw::TextField* txtFontSize = nullptr;
    fw::Label* StaticText18 = nullptr;
    fw::Rectangle* recTextColor = nullptr;
    fw::PushButton* cmdOk = nullptr;
    fw::PushButton* cmdDefaults = nullptr;
    fw::TextField* txtColor = nullptr;
    fw::PushButton* cmdColor = nullptr;
    fw::ComboBox* cmb2 = nullptr;
    fw::TextField* txtP = nullptr;
    fw::TextField* txtE = nullptr;

    // Saved-sessions panel
    fw::Canvas* CanRecall = nullptr;
    fw::PushButton* cmdOldLoad = nullptr;
    fw::PushButton* cmdDelete2 = nullptr;
    fw::PushButton* cmdCancel2 = nullptr;
    fw::PushButton* cmdDeleteAll = nullptr;
    fw::TextField* txtID = nullptr;
    fw::TextField* txtChapter2 = nullptr;
    fw::Label* staID = nullptr;
    fw::Label* sta15 = nullptr;
    fw::TextField* txtLook = nullptr;
    fw::PushButton* cmdLoad = nullptr;
    fw::GroupBox* GroupBox15 = nullptr;
    fw::Listbox* List2 = nullptr;

    // Timers: the stopwatch's clock and the deferred steps
    fw::Timer* Timer1 = nullptr;
    fw::Timer* Timer2 = nullptr;
    fw::Timer* Timer3 = nullptr;
    fw::Timer* Timer4 = nullptr;
    fw::Timer* Timer5 = nullptr;
    fw::Timer* Timer6 = nullptr;
    fw::Timer* Timer7 = nullptr;
    fw::Timer* Timer8 = nullptr;

    // ---- Control event handlers (each defined with its subsystem)

    // Question set and display (src/questionset/)
    void cmdTerms_Action();
    void cmdBuild_Action();
    void cmdNotes_Action();
    void cmdReview1_Action();
    void cmdSearch_Action();
    void cmb1_Change();
    void cmdUnanswered_Action();
    void cmdElephant_Action();
    void cmdResume3_Action();
    void cmdFindFast_Action();
    bool txtInput_KeyDown(const QString& key);
    void txtInput_LostFocus();
    void cmdLoadList_Action();
    void cmdCancel1_Action();
    void cmdClear_Action();
    void cmdCreate_Action();
    bool txtNum_KeyDown(const QString& key);
    void cmdHelp_Action();
    void List12_DropObject(const fw::DragItem& item, int action);
    void List12_Open();
    void List12_Change();
    void List12_DoubleClick();
    void List12_MouseEnter();
    void List11_DoubleClick();
    void List11_Change();
    void List11_MouseEnter();
    void cmdFirst_Action();
    void cmdPrevious_Action();
    void cmdNext_Action();
    void cmdLast_Action();
    void cmdRead_Action();
    void cmdStop_Action();
    bool lblSpeak_MouseDown(int x, int y);
    void cmdPicture_Action();
    void cmdVideo_Action();
    void cmdTeach2_Action();
    void cmdImage_Action();
    void Timer5_Action();
    bool Canvas4_MouseDown(int x, int y);
    void Timer8_Action();

    // Answering, scoring and sessions (src/answering/)
    bool GroupBox1_KeyDown(const QString& key);
    bool PopupArrow1_MouseDown(int x, int y);
    bool PopupArrow2_MouseDown(int x, int y);
    void cmdReset_Action();
    void cmdCheat_Action();
    void cmdClearSnoop_Action();
    void cmdClearMemory_Action();
    void cmdClearElephant_Action();
    void cmdExit_Action();
    void cmdRecall_Action();
    void cmdClone_Action();
    void cmdResume2_Action();
    void cmdAnswer_Action();
    bool lblA_MouseDown(int x, int y);
    bool lblB1_KeyDown(const QString& key);
    bool lblC_KeyDown(const QString& key);
    void optC_Action();
    bool lblD_KeyDown(const QString& key);
    void optD_Action();
    void optA_Action();
    void optB_Action();
    bool radB_MouseDown(int x, int y);
    bool radC_MouseDown(int x, int y);
    bool radD_MouseDown(int x, int y);
    bool radA_MouseDown(int x, int y);
    void cmdAnswer2_Action();
    void Timer1_Action();
    void CanRecall_MouseEnter();
    void cmdDelete2_Action();
    void cmdCancel2_Action();
    void cmdDeleteAll_Action();
    void Timer3_Action();
    void Timer4_Action();
    void cmdLoad_Action();
    void List2_Change();
    void List2_MouseEnter();
    void List2_DoubleClick();
    void Timer6_Action();
    void Timer7_Action();

    // Appearance (src/appearance/)
    bool lblFont_MouseDown(int x, int y);
    bool txtFontSize_KeyDown(const QString& key);
    bool recTextColor_MouseDown(int x, int y);
    void cmdOk_Action();
    void cmdDefaults_Action();
    void cmdColor_Action();
    void cmb2_Open();
    void cmb2_Change();
    bool cmb2_KeyDown(const QString& key);

    // Authoring (src/authoring/)
    bool lblState_MouseDown(int x, int y);
    bool txtLevel_KeyDown(const QString& key);
    void txtLevel_KeyUp(const QString& key);
    void cmdTransfer_Action();
    void cmdCopy_Action();
    bool txtNotes_MagicSpeller_ConstructContextualMenu(fw::MenuItem* base, int x, int y);
    bool txtNotes_MagicSpellerTA_KeyDown(const QString& key);
    void List1_Change();
    void cmdAdd_Action();
    void cmdCancel_Action();
    void cmdUpdateDatabase_Action();
    void txtA_GotFocus();
    bool txtA_MagicSpellerTA_KeyDown(const QString& key);
    void txtB_GotFocus();
    bool txtB_MagicSpellerTA_KeyDown(const QString& key);
    bool txtC_MagicSpellerTA_KeyDown(const QString& key);
    void txtD_GotFocus();
    bool txtD_MagicSpellerTA_KeyDown(const QString& key);
    void txtQuestion_GotFocus();
    bool txtQuestion_MagicSpellerTA_KeyDown(const QString& key);
    void cmdNew_Action();
    void cmdSave_Action();
    void cmdSave2_Action();
    void cmdDelete_Action();
    bool txtAnswer_KeyDown(const QString& key);
    void cmdSpell_Action();
    void cmdTeach_Action();
    void Timer2_Action();

    // Printing (src/printing/)
    void cmdReport_Action();
    void cmdReport2_Action();

    // Dormant commands (src/dormant/)
    void cmdPrint2_Action();
    void PushButton2_Action();
    void cmdResume_Action();
    void cmdPrint_Action();
    void cmdInput_Action();
    void cmdReview_Action();
    void cmdUpdate_Action();
    void cmdOldLoad_Action();
    // The questions of the whole bank whose notes carry the tag of new, updated or scenario
    // questions become the set, shown from its first; the chapter key stays (src/dormant/).
    void FindNew();
    void FindChange();
    void FindScene();

    // ---- Menu handlers: true when the command was handled

    // Question set and display (src/questionset/)
    bool QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action();
    bool QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action();
    bool QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action();
    bool QuestionsAllElephant_Action();
    bool QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action();
    bool QuestionsDisplayLevel1QuestionsOnly_Action();
    bool QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action();
    bool ClearElephantChapter_Action();
    bool ClearAllElephantMemory_Action();
    bool RandomMultiple_Action();
    bool RandomFromCurrent_Action();
    bool RandomAll_Action();
    bool QuestionsRamdomizeQuestions_Action();
    bool QuestionsOrderQuestions_Action();
    bool QuestionsDisplayLevel2QuestionsOnly_Action();
    bool QuestionsResetToDisplayBothLevels_Action();
    bool ClearMarkers_Action();

    // Answering, scoring and sessions (src/answering/)
    bool mnuBipassAnswerButton_Action();
    bool OptionsStartStopwatch_Action();
    bool mnuUserAnswerButton_Action();
    bool OptionsStopStopwatch_Action();
    bool OptionsResetStopwatch_Action();
    bool OptionsTurboAnswer_Action();
    bool OptionsDontTell_Action();
    bool HelpAboutQuorrel102_Action();
    bool HelpMarrowvaleWebsite_Action();
    bool FileExit_Action();
    bool OptionShowCorrect_Action();
    bool OptionsReviewMode_Action();
    bool Help_Videos_Action();
    bool HelpDownloadMarrowvaleUserGuide_Action();
    bool EditSelectAll_Action();

    // Appearance (src/appearance/)
    bool ChangeType_Action();

    // Authoring (src/authoring/)
    bool QuestionsUnlockQuestions_Action();
    bool QuestionsLockQuestions_Action();
    bool RenumberQuestions_Action();
    bool RenumberDatabase_Action();
    bool SpellCheck_Action();

    // ---- Methods
    // The skin in txtSkin: backdrop, card picture and label colours (src/appearance/).
    void CallWhite();
    void GetColors();
    void CallBlack();
    void CallGray();
    void CallMixColors();
    void StartStopWatch();
    void StopStopWatch();
    void UpdateStopWatch();
    // Only the correct choice's text shows, or all four when D is "all the above" (src/answering/).
    void CallAnswerShow();
    // After a judged choice: "Correct!", or "Incorrect!" with the correct letter and its text
    // (src/answering/).
    void CallSpeak();
    // Marks the position on screen as counted in this study run, through the Mark cursor, inside
    // the caller's change (storeAnswer); false when the position has no Mark row or the write
    // failed (src/answering/).
    bool UpDateMark();

    // The edit bar and the navigation while a question is typed into, and after it is stored
    // (src/authoring/).
    void LockStuff();
    void UnlockStuff();
    // A change to one of the eight question fields, typed or pasted: the editing step of the
    // state (src/authoring/).
    void questionFieldEdited();
    // Writes the displayed question into its row and shows it again, read afresh from the chapter
    // (the whole bank for "All"), with the position and the Mark cursor on it. False when it
    // refused or the write failed: the user has been told why and nothing was written or moved,
    // so a command that relies on it stops (src/authoring/).
    bool updateDisplayedQuestion();
    // Tells the person that a write or delete of the question on screen failed: that its row is
    // no longer the one read (another program changed or removed it), or else `failure`
    // (src/authoring/).
    void reportQuestionWriteFailure(const QString& failure);
    // Writes the texts into a question's row as one change through the lock wait: Retry writes
    // once, Cancel (Abandoned) writes nothing, and a failure is told as above (src/authoring/).
    [[nodiscard]] BankRead writeQuestionRow(questionset::CurrentRow& question, const BankRowTexts& texts,
                                            const QString& failure);
    // Every change of the bank by this window's commands, as changeBankAsked: one change through
    // the lock wait, a failure told by `reportFailure` or with `failure`. A try that is not stored
    // puts the set, its position and the Mark cursor back as they stood before the command, before
    // the person is asked, so that what a change's body moved of them (a walk, a set or Mark rows
    // read inside it) never outlives a change another program stopped (src/questionset/).
    BankRead changeStudyBank(const std::function<bool()>& change, const std::function<void()>& reportFailure);
    BankRead changeStudyBank(const std::function<bool()>& change, const QString& failure);
    BankRead changeStudyBank(const QList<BankChange>& changes, const QString& failure);
    // The one check of every command that judges the card or moves in, reorders, filters,
    // renumbers, walks or replaces the set under it: while a new question is typed, over any set,
    // an empty one's included, says that it must be saved first and gives true, and the command is
    // refused whole. The question set asks it before each such step, UpdateDisplay before it fills
    // the card, and the judge before it judges; a command that asks, writes or prints before its
    // first such step asks it first (src/authoring/).
    bool newQuestionOnCard() const;
    // The same for what only reads the set and replaces nothing (the print-outs, the review text,
    // Resume, which gives the new question up): a set without rows leaves the card as it is, so only
    // a set with rows is held (src/authoring/).
    bool newQuestionOverRows() const;
    // Whether the card shows the row the set stands on, as it was filled from it: false from New
    // until Save or the next fill, also after Lock has left a typed question on the card
    // (src/authoring/).
    bool cardShowsStoredRow() const;
    // The check of every command that writes, copies, deletes or judges the card's question as the
    // row the set stands on: while a new question is typed (newQuestionOnCard), or while the card
    // shows no row of the set, an empty set's card included, says why and gives true, and the
    // command writes nothing (src/authoring/).
    bool cardRefusedAsStoredRow();
    // A window just opened on an empty chapter has begun its first question with nothing typed:
    // it is given up and the card shows the empty set, for a launcher to hand its command over as
    // to any empty set; the empty chapter's question asks afterwards whether to begin it again
    // (src/questionset/).
    void setAsideUntypedQuestion();
    // Whether the teaching-text, picture and video editors may change the question on screen:
    // only while "Unlocked", on a stored question of the bank. If not, the user has been told why
    // (src/authoring/).
    bool displayedQuestionChangeable();
    // The teaching text of the question on screen becomes `text` and the question is updated; T
    // then shows exactly when the stored text has something to say. False as
    // updateDisplayedQuestion (src/authoring/).
    bool storeTeachingText(const QString& text);

    // Question set and display (src/questionset/)
    // The set's current question onto the card, unless a new question is typed there
    // (newQuestionOnCard).
    void UpdateDisplay();
    // The same whatever the card holds: the navigation buttons' own moves, which keep their own
    // rule (disabled at the first keystroke of a new question).
    void copyRowToCard();
    // The Mark cursor's row at the position: its session mark in lblX, its ID in txtKey.
    void showPositionMark();
    void ReloadChapter();
    void ReloadDatabase();
    void GetDataBaseNumber();
    // Replace the set by the number of questions in txtInput drawn at random from the chapter in
    // txtK (the whole bank for "All"), or from the whole bank, which then becomes the key.
    void CallRandomChapter();
    void CallRandomAll();
    // The number of questions typed for a random test, or nothing once the user has been told why
    // it is refused (src/questionset/).
    static std::optional<int> randomTestCount(const QString& typed);
    // The draw of a random test from the questions that `filter` (a WHERE clause or nothing)
    // leaves; its last value is the number of questions (src/questionset/).
    static QString randomDrawStatement(const QString& filter);

    // Appearance (src/appearance/)
    void CallFonts();
    // The card picture of the skin in force, stretched to the card's size now, as Canvas1's backdrop.
    void DrawMyCanvas();
    // The typeface in txtFont, the size txtFontSize reads as and the colour of recTextColor, on
    // the question, the four choices and the notes.
    void applyTextAppearance();
    // The font panel's Ok: its typeface, size and colour stored in the settings row, then the panel
    // hidden and the six areas in them. Abandoned when the person chose Cancel while another
    // program held the bank: the panel and the areas are as they were.
    BankRead storeTextAppearance();
    // The font panel's typeface, size and colour put into the settings row being written.
    void assignTextAppearance(fw::RecordSet& row) const;
    double shownTextSize = 0; // the size applyTextAppearance gave the six areas last

protected:
    // Construction (src/study/frmMain.cpp)
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;

    // The Open event and a click on the window's background (src/questionset/)
    void Event_Open() override;
    bool Event_MouseDown(int x, int y) override;
    // The editors of the question on screen close with the window (src/authoring/).
    void Event_Close() override;

    // The skin's window picture, the card picture at every resize, and the question text's size
    // put back after each pass of the resizing kit (src/appearance/)
    void Event_Paint(fw::Graphics& g) override;
    void Event_Resized() override;
    void Event_Resizing() override;
    void Event_ControlsScaled() override;

private:
    using Rows = std::vector<fw::DesignRow<frmMain>>;

    // The design tables, one per panel, each in its own file of src/study/. CreateControls
    // makes their rows in the window's creation order, which interleaves them.
    Rows statusBarRows();
    Rows scorePanelRows();
    Rows memoryPanelRows();
    Rows commandBarRows();
    Rows chapterBarRows();
    Rows stateFieldRows();
    Rows hiddenButtonRows();
    Rows notesPanelRows();
    Rows authoringPanelRows();
    Rows questionCardRows();
    Rows chooserRows();
    Rows navigationBarRows();
    Rows editBarRows();
    Rows answerRowRows();
    Rows pictureAndMovieRows();
    Rows fontPanelRows();
    Rows savedSessionsRows();
    Rows timerRows();

    // What opening does beyond the first steps: the skin, the chapter list, the stopwatch, the
    // question set and the answer mode (src/questionset/). False when the person chose Cancel
    // on a read while another program held the bank: the window is not to open.
    [[nodiscard]] bool openQuestionSet();
    // Over a chapter without questions: the edit fields writable and a new question begun in the
    // chapter key, as the window opens on it (src/questionset/).
    void beginEmptyChaptersQuestion();
    // The opening's last step: the session marks a past run left cleared and the Mark rows read
    // again, in one change with the text appearance stored; then the position's mark and the
    // appearance shown. Abandoned when the person chose Cancel: nothing was stored, and the
    // window is not to open (src/questionset/).
    [[nodiscard]] BankRead beginUncountedRun();
    // txtSqlCall: the number of questions in the bank (src/questionset/). Unless Done, the field
    // as it was.
    BankRead countBank();
    // The chapter of a key becomes the question set at position 1, or the whole bank for "All"
    // when `allMeansBank`; false as selectNewSet (src/questionset/).
    [[nodiscard]] bool selectChapterOrBank(const QString& key, bool allMeansBank,
                                           const QString& failure = "The questions could not be read.");
    // The rows of `statement` become the question set at position 1, waiting for another
    // program's lock and asking Retry/Cancel while it stays. False when the bank could not be
    // read (`failure` told, when there is one and the person did not choose Cancel): the set, its position
    // and the Mark cursor are then as they were (src/questionset/).
    [[nodiscard]] bool selectNewSet(const QString& statement, const QVariantList& params,
                                    const QString& failure = "The questions could not be read.");
    // The same two, telling Cancel (Abandoned) apart from a failure.
    [[nodiscard]] BankRead readChapterOrBank(const QString& key, bool allMeansBank, const QString& failure);
    [[nodiscard]] BankRead readNewSet(const QString& statement, const QVariantList& params,
                                      const QString& failure);
    // Clears the session mark XX of every Mark row through the lock wait, telling the user when
    // that fails, and reads the Mark rows again with it (src/questionset/).
    [[nodiscard]] BankRead clearSessionMarks();
    // A chapter pick's new session: the set of `chosen`, with the session marks cleared and read
    // again. False, the set, its marks and the bank as they were, when the set cannot be read or
    // the person chose Cancel (src/questionset/).
    [[nodiscard]] bool selectNewSession(const QString& chosen);
    // The random-test chooser's "Available Chapters" list filled with every chapter and the count
    // of included chapters at 0, once the chapters are read; false, both lists and the count as
    // they were, when they cannot be read (src/questionset/).
    bool loadAvailableChapters();
    // Puts the chapter pop-up back on the chapter of the set (its key; the prompt row when no row
    // names it) without that counting as a pick: a pick that was cancelled or refused is not left
    // showing, and that chapter can be picked again (src/questionset/).
    void showSetChapterInPopup();
    // P, V and T are shown for the question on screen when it has a picture, a video or a teaching
    // text (src/questionset/).
    void showAidButtons();
    // When the card has come to another question than UpdateDisplay showed before: the picture
    // hidden, a shown movie stopped and its player hidden, P, V and T as the question has them
    // (src/questionset/).
    void showAidsOfCardQuestion();
    // The picture hidden, a shown movie stopped once and its player hidden (src/questionset/).
    void putAwayCardAids();
    // The Renumber items for the whole bank or a chapter (src/questionset/).
    void showRenumberItems();
    // What every move ends with: the progress bar, the answer area cleared now or by Timer4, the
    // aids of the question, reading aloud (src/questionset/).
    void leaveQuestion();
    void navigationTail(bool next);
    // The answer area and the choices of the first question of a new set (src/questionset/).
    void showCardOfNewSet();
    // Every choice off, the correct letter and (unless kept) the result hidden (src/answering/).
    void clearAnswerArea(bool keepResult);
    // The one way back: the contents window shown, the study window closed, and after a recorded
    // session the record and its chapter's statistics shown there (src/answering/).
    void returnToContents(bool sessionRecorded = false);
    // Both exits' steps; only the Exit button hands over the score (src/answering/).
    void endSession(bool handOverScore);
    // The number an ending session records for the question the set stands on (src/answering/).
    QString sessionQuestionNumber() const;
    // A field of the question the set stands on, as the card shows it in `field` or the set's row
    // holds it in `column` (src/answering/).
    QString setQuestionText(const fw::TextField* field, const char* column) const;
    // The session's figures, with the chapter and the question's number it ends on, into the
    // last-session columns of the Settings1 row, read into `settings` (src/answering/).
    [[nodiscard]] bool recordLastSession(fw::RecordSet& settings, const QString& chapter,
                                         const QString& number);
    // Elapsed time 0, then start and stop (src/answering/).
    void resetStopWatch();
    // Moves the selected chapter of one chooser list to the end of the other and counts the move
    // (src/questionset/).
    void moveChapter(fw::Listbox* from, fw::Listbox* to, int step);
    // Shows the random-test count dialog, asking for the test of `mode` ("1" the chapter, "2" the
    // bank); false, told, when no test could replace the set (src/questionset/).
    bool askRandomTestCount(const QString& mode);
    // Makes the drawn questions the set at position 1; an empty or failed draw keeps the set as it
    // was and tells the user why, returning false (src/questionset/).
    [[nodiscard]] bool drawRandomTest(const QString& statement, const QVariantList& params);
    // The Answer and Cheat buttons, the score panel and the Options menu's mode items as the
    // answer mode in txtOption wants them; the four choices as it shows them (src/answering/).
    void setUpAnswerMode();
    void showChoices();
    // The Options menu's mode commands: stores the mode, then shows and hides as it wants
    // (src/answering/).
    void chooseAnswerMode(const QString& mode);
    // Judges the choice with `letter` and stores the question's memories (src/answering/).
    void judge(const QString& letter);
    // Stores an answer as one change through the lock wait: `update`, when given, as Update stores
    // the question on the card, with the set read again standing on it; the question's memories;
    // and, when `marked`, the position's mark. Nothing is shown; Cancel or a refused write (told)
    // stores nothing and leaves the set, the card and the fields as they were (src/answering/).
    [[nodiscard]] BankRead storeAnswer(const BankRowTexts& update, const QList<MemoryWrite>& memories,
                                       bool marked);
    // The Answer button's steps once the position's mark is stored: speech cut off, the mark
    // shown, then as `step` says the answer revealed, the position counted and scored, the move
    // on and the spoken verdict (src/answering/).
    void showAnswer(const AnswerStep& step);
    // The score of the session's counters into txtScore (src/answering/).
    void showScore();
    // What CallSpeak says for the question on screen (src/answering/).
    QStringList feedback() const;
    // A letter beside a choice, or a picture radio, pressed for choice 0 (A) to 3 (D)
    // (src/answering/).
    bool pickByLetter(int choice);
    bool pictureRadioPressed(int choice);
    void showPictureRadioOn(int choice);
    std::array<fw::RadioButton*, 4> choiceButtons() const;
    std::array<fw::Canvas*, 4> pictureRadios() const;
    // The saved-sessions panel with no row chosen: both fields empty, Load and Delete disabled
    // (src/answering/).
    void showNoSessionChosen();
    // The memory clears: ask, then run the statements as one change; true when they ran, a
    // failure told (src/answering/).
    [[nodiscard]] bool clearMemory(const QString& question, const QString& explanation,
                                   const QList<BankChange>& changes);

    // The Questions menu's drills and the hidden drills (src/questionset/). A new set starts at
    // position 1 with the Mark cursor on its first row, and is shown.
    bool showNewSet(const QString& statement, const QVariantList& params = {});
    // The questions whose `column` reads `value` in any letter case, of the chapter `key` or, for
    // "All", of the whole bank; none gives `emptyMessage` and the way back to the contents window.
    void showMarked(const char* column, const QString& value, const QString& key,
                    const QString& emptyMessage);
    // The chapter of `key` (the whole bank for "All"), in stored or in random order.
    bool showWholeChapter(const QString& key, bool randomOrder);
    // The first question of the set just selected on the card, with the answer area of a new set.
    void showFirstOfNewSet();
    // An empty set's way back: the message, the session marks cleared, the contents window shown.
    // False when the person chose Cancel while another program held the bank: this window stays
    // open, the session marks as they were, and no contents window is opened for it.
    [[nodiscard]] bool leaveEmptySet(const QString& message);
    // The way back with the session marks cleared, false as leaveEmptySet.
    [[nodiscard]] bool leaveWithMarksCleared();
    // The hidden drills' chapter: the whole bank when the contents window chose "All". Nothing when
    // a contents window made afresh for it did not open (Cancel while another program held the
    // bank): the drill then does nothing.
    std::optional<QString> drillKey();
    // The chapter clears: refused on "All"; asked, then the chapter's rows changed in one go and
    // the chapter shown again (src/questionset/).
    void clearChapter(const QString& memory, const QString& explanation, const QList<BankChange>& changes);
    // The font panel shown with the prompt in its typeface box (src/appearance/).
    void openFontPanel();
    // The edit lock's two ways: the eight fields writable or read-only, the edit bar and the
    // Questions menu's two items to match (src/authoring/).
    void unlockQuestions();
    void lockQuestions();
    // A new question begun (typed or not, left by Lock too) is given up with the editing: the
    // questions locked, nothing kept for Save. False when none was begun (src/authoring/).
    bool giveUpNewQuestion();
    // The answer letter and the level of the displayed question are ones the bank can hold; if
    // not, the user is told and the focus goes where to mend it (src/authoring/).
    bool questionFieldsAcceptable();
    // The question stored in the row with that rowid shown: the chapter (the whole bank for
    // "All") read again standing on it, or, where the chapter does not hold it, the set on screen
    // read again at its position (src/authoring/).
    void showStoredQuestion(std::optional<qint64> rowid);
    // While the questions are locked, the edit bar as it stands, for the authoring panel to put
    // back after it stored the question; nothing to put back otherwise (src/authoring/).
    std::function<void()> lockedEditBarKeeper();
    // The numbers New proposed for the new question, as the number fields show them; Save puts the
    // next numbers read again in their place while the fields still hold them (src/authoring/).
    QString proposedQNUM;
    QString proposedCall;
    // Whether the question on screen can be written at all: no new question is being typed and
    // it is a row of the bank, not of a saved session; if not, the user has been told why
    // (src/authoring/).
    bool displayedQuestionStorable();
    // Whatever Update would refuse for the question on screen: what `displayedQuestionStorable`
    // refuses, and an answer letter or a level the bank cannot hold; the user told why
    // (src/authoring/).
    bool displayedQuestionUpdatable();
    // The set on screen is a loaded saved session, whose rows are the session's copies
    // (src/authoring/).
    bool savedSessionOnScreen() const;
    // The chapter on screen has no question left: offers to add one, or goes back to the contents
    // window (src/authoring/).
    void offerQuestionForEmptyChapter();
    // Runs a renumbering as one change, then shows the key's set from its first question; a
    // failure is told with `failure` (src/authoring/).
    void renumber(const BankChange& numbering, const QString& failure);
    // The status field of the authoring panel (src/authoring/).
    void showPanelStatus(const QString& text, const QColor& back);
    // The last session's figures in rs2 into the score panel, with its question number and chapter
    // into txtQNUMLook and txtChapterLook (src/answering/).
    void showLastSession();
    // The last session recorded in Settings1 reopened at its question with its figures; false when
    // the record or its questions could not be read (told, unless the person chose Cancel), and
    // the set is then as it was (src/answering/).
    bool reopenLastSession();
    // The chapter (the whole bank for "All", which becomes the key) reopened as the set, standing
    // on its first question numbered `number` (the Call in the whole bank, the QNUM in a chapter),
    // or on its first question; false as selectNewSet (src/answering/).
    [[nodiscard]] bool reopenAtQuestion(const QString& chapter, const QString& number);
    // The texts of the displayed question's columns that every update writes, trimmed: the
    // question, its answer, numbers, choices, chapter and notes (src/authoring/).
    BankRowTexts displayedQuestionTexts() const;
    // Every text Update writes: those of displayedQuestionTexts, the teaching text, the session
    // mark (lblX's, or `sessionMark`), the picture's name and the level (src/authoring/).
    BankRowTexts updatedQuestionTexts() const;
    BankRowTexts updatedQuestionTexts(const QString& sessionMark) const;
    // The set read again standing on the question stored in the row with that rowid, as
    // showStoredQuestion reads it, the card left as it is (src/authoring/).
    void standOnStoredQuestion(std::optional<qint64> rowid);
    // Once Update has stored the question on the card and the set stands on it again: the card
    // shows it as stored, and the edit bar is as after any save (src/authoring/).
    void showUpdatedQuestion();
    // Writes `texts` into the row of the question on screen and finds it again as Update does;
    // false, told, when the write failed (src/authoring/).
    bool storeDisplayedQuestion(const BankRowTexts& texts);
    // A random test of `count` questions of the chapter in txtK, of the whole bank for "All"
    // (src/questionset/).
    bool drawFromCurrentChapter(int count);
    // The questions whose notes are like `pattern` become the set (src/dormant/).
    void findTagged(const QString& pattern);
    // The Question Memory questions of the chapter key (of the whole bank for "All") become the
    // set, shown from its first; false, told, when the bank could not be read (src/printing/).
    [[nodiscard]] bool showQuestionMemory();
};
