// The contents window, the program's home window: the chapter list, the question-bank statistics,
// the last session and best score, the skins, the chapter-authoring panel and the launchers of
// every study run. Its controls and design live in src/contents; each handler is defined in the
// folder of the subsystem it belongs to (skins in appearance/, the chapter panel in authoring/,
// the hidden finders in dormant/).
//
// State lives in the controls, not in variables: other windows read and write the hidden fields
// (txtK, txtSkin, txtDetect, txtLastScore, the statistics and last-session fields) and push cmdGet.
#pragma once

#include "bank/BankConnection.h"
#include "platform/Database.h"
#include "platform/ElasticWindow.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct BankChange;

namespace fw {
class CheckBox;
class Graphics;
class GroupBox;
class Label;
class Listbox;
class PopupMenu;
class PushButton;
class TextField;
class Timer;
template <class W> struct DesignRow;
} // namespace fw

class frmMain;

class frmContents : public fw::ElasticWindow {
    Q_OBJECT
public:
    // The designed title; the Open handler adds the window mode to it.
    static constexpr const char* DesignTitle = "Table Of Contents - Veltrane Version 2.0  -  Apple Version";
    // The title the window-mode commands write, followed by the mode. It differs from the
    // designed title in its blanks, as the program has always written it.
    static constexpr const char* ModeTitle = "Table Of Contents - Veltrane Version 2.0  - Apple Version  - ";

    // Declared properties.
    fw::RecordSet rs;  // the window's scratch record set
    fw::RecordSet cs;  // the chapter panel's selections
    fw::RecordSet GR;  // the statistics' chapter set (the counts are taken without it)
    fw::RecordSet rs2; // the Settings1 row the skin chooser writes
    fw::Database QR5D; // the window's own connection to the question bank

    // Controls, by panel; CreateControls makes them in the window's one creation order.

    // The question-bank statistics
    fw::GroupBox* GroupBox1 = nullptr;
    fw::Label* staCount = nullptr;
    fw::Label* lbl2 = nullptr;
    fw::PushButton* cmdReset = nullptr;
    fw::PushButton* cmdReport2 = nullptr;

    // The last session and the skin chooser
    fw::GroupBox* grp1 = nullptr;
    fw::Label* staScores = nullptr;
    fw::Label* staScores2 = nullptr;
    fw::CheckBox* chkQuestions = nullptr;
    fw::Label* lbl1 = nullptr;
    fw::PushButton* cmdReLoad = nullptr;
    fw::Label* lbl5 = nullptr;
    fw::PushButton* cmdPrint = nullptr;
    fw::Label* txtChk = nullptr;
    fw::PopupMenu* cmbSkin = nullptr;

    // Terminology and Exit
    fw::GroupBox* GroupBox2 = nullptr;
    fw::PushButton* cmdTerms = nullptr;
    fw::PushButton* cmdExit = nullptr;

    // The load buttons
    fw::GroupBox* GroupBox3 = nullptr;
    fw::PushButton* PushButton1 = nullptr;
    fw::PushButton* cmdLoadChapter = nullptr;
    fw::PushButton* cmdLoadAll = nullptr;
    fw::PushButton* PushButton2 = nullptr;

    // The list of incorrectly answered questions
    fw::GroupBox* GroupBox4 = nullptr;
    fw::Label* lbl3 = nullptr;
    fw::Listbox* List2 = nullptr;
    fw::PushButton* cmdMistakes = nullptr;

    // Chapter selection and the best score
    fw::GroupBox* GroupBox5 = nullptr;
    fw::TextField* txtChapter = nullptr;
    fw::Label* lblChapter = nullptr;
    fw::Listbox* List1 = nullptr;
    fw::Label* Reset = nullptr;
    fw::Label* txtLastScore = nullptr;
    fw::Label* lblScore = nullptr;
    fw::Label* lblPercent = nullptr;

    // The chapter-authoring panel
    fw::GroupBox* grpQuizwright = nullptr;
    fw::PushButton* cmdCancel = nullptr;
    fw::PushButton* cmdCopy = nullptr;
    fw::PushButton* cmdMerge = nullptr;
    fw::PushButton* cmdRename = nullptr;
    fw::PushButton* cmdSave = nullptr;
    fw::PushButton* cmdNew = nullptr;
    fw::Label* lbl4 = nullptr;
    fw::Label* lblSelect = nullptr;
    fw::Label* lblSource = nullptr;
    fw::TextField* txtNewChapter = nullptr;
    fw::Label* lblDes = nullptr;
    fw::TextField* txtRename = nullptr;
    fw::PushButton* cmdDelete = nullptr;
    fw::PushButton* cmdInput = nullptr;

    // Hidden state fields and the window-mode timer
    fw::TextField* txtN = nullptr;
    fw::TextField* txtSkin = nullptr;
    fw::TextField* txtQNUMLook = nullptr;
    fw::TextField* txtTC = nullptr;
    fw::TextField* txtDate = nullptr;
    fw::TextField* txtIncorrect = nullptr;
    fw::TextField* txtK = nullptr;
    fw::TextField* txtCount = nullptr;
    fw::TextField* txtTime2 = nullptr;
    fw::TextField* txtScore = nullptr;
    fw::TextField* txtQuestion = nullptr;
    fw::TextField* txtUser = nullptr;
    fw::TextField* txtTime = nullptr;
    fw::TextField* txtChapterLook = nullptr;
    fw::TextField* txtCC = nullptr;
    fw::TextField* txtXX = nullptr;
    fw::TextField* txtCorrect = nullptr;
    fw::TextField* txtCheck = nullptr;
    fw::TextField* txtUn = nullptr;
    fw::TextField* txtDetect = nullptr;
    fw::Timer* Timer2 = nullptr;

    // Hidden buttons
    fw::PushButton* cmdGet = nullptr;
    fw::PushButton* cmdReview = nullptr;
    fw::PushButton* cmdFindNew = nullptr;
    fw::PushButton* cmdChange = nullptr;
    fw::PushButton* cmdScene = nullptr;
    fw::PushButton* cmdSkill = nullptr;
    fw::PushButton* cmdNR = nullptr;

    // Methods other windows call.
    // The reads give what became of them (Abandoned: Cancel while another program held the bank,
    // and the fields stay as they were); `inUse` is what the person is told meanwhile.
    [[nodiscard]] BankRead GetScore(const QString& inUse = BankInUseCancelLeaves);
    BankRead GetLastScore(const QString& inUse = BankInUseCancelLeaves);
    // Abandoned leaves the best score stored and txtLastScore as the caller set them.
    BankRead SaveLastScore();
    // A session's score against the best score of `chapter`, as a change of the bank stores it:
    // the chapter's row as read (the first of its name, in any letter case; none for a key that
    // names no chapter) and whether the score beat it and was written there.
    struct BestScore {
        fw::RecordSet row;
        bool beaten = false;
    };
    // Stores the trimmed `score` as the best score of `chapter` when it beats the one stored (an
    // empty one counts as 0), on `db`, inside the caller's change, so that the stored score is read
    // in the change that writes it. False when the read or the write failed.
    [[nodiscard]] static bool storeBestScore(fw::Database& db, const QString& chapter, const QString& score,
                                             BestScore& stored);
    // Shows what storeBestScore stored once its change is: "New High Score --> " beside `score`,
    // as the caller gave it, for a beaten score, else the best score stored.
    void showStoredBestScore(const BestScore& stored, const QString& score);
    void LoadList();
    void CallWhite();
    void CallBlack();
    void CallGray();
    void CallMixColors();
    // The destination typed for Rename, Merge or Copy looked up: txtCheck takes the chapter's name
    // as stored, or nothing; false when the bank could not be read (the user told).
    bool CheckList();
    // The armed Copy: true when the questions were copied (src/authoring/).
    bool CallCopy();
    void CallMessage();

    // The whole bank's question count found by the last statistics run ("Load All Chapters"
    // refuses an empty bank by it); -1 when that run could not read the bank.
    int LastBankCount() const { return lastBankCount_; }

    // Menu handlers, bound by item name; each returns False, as the window has always done.
    bool Quit_Action();
    bool AboutC_Action();
    bool AccessC_Action();
    bool ClearClearChpterScoreMemory_Action();
    bool HelpAccessInstructionVideos_Action();
    bool Help_User_Guide_Action();
    bool mnuMax_Action();
    bool mnuNormal_Action();
    bool FileQuit_Action();
    bool FileEnd_Action();
    bool Options_Upgrade_Action();
    bool HelpAboutWexmoor_Action();

    // Control event handlers.
    void cmdReset_Action();
    void cmdReport2_Action();
    void cmdReLoad_Action();
    void cmdPrint_Action();
    void cmbSkin_Change();
    void cmdTerms_Action();
    void cmdExit_Action();
    void PushButton1_Action();
    void cmdLoadChapter_Action();
    void cmdLoadAll_Action();
    void PushButton2_Action();
    void List2_Open();
    bool List2_CellTextPaint(fw::Graphics& g, int row, int column, int x, int y);
    void List2_DoubleClick();
    bool List2_CellBackgroundPaint(fw::Graphics& g, int row, int column);
    void List1_Change();
    void List1_MouseEnter();
    bool List1_CellTextPaint(fw::Graphics& g, int row, int column, int x, int y);
    void List1_DoubleClick();
    bool List1_CellBackgroundPaint(fw::Graphics& g, int row, int column);
    bool Reset_KeyDown(const QString& key);
    bool Reset_MouseDown(int x, int y);
    void cmdGet_Action();
    void cmdReview_Action();
    void cmdFindNew_Action();
    void cmdCancel_Action();
    void cmdCopy_Action();
    void cmdMerge_Action();
    void cmdRename_Action();
    void cmdSave_Action();
    void cmdNew_Action();
    void cmdDelete_Action();
    void cmdInput_Action();
    void Timer2_Action();
    void cmdMistakes_Action();
    void cmdChange_Action();
    void cmdScene_Action();
    void cmdSkill_Action();
    void cmdNR_Action();

protected:
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;
    void Event_Open() override;
    void Event_Paint(fw::Graphics& g) override;
    void Event_Resized() override;
    void Event_Resizing() override;

private:
    using Rows = std::vector<fw::DesignRow<frmContents>>;

    // The design tables, one per panel (src/contents/frmContents_design.cpp).
    Rows statisticsRows();
    Rows lastSessionRows();
    Rows exitBarRows();
    Rows loadButtonRows();
    Rows incorrectListRows();
    Rows chapterPanelRows();
    Rows authoringPanelRows();
    Rows stateFieldRows();
    Rows hiddenButtonRows();

    // Steps shared by several handlers.
    bool openingAtStartUp() const;
    void addChapterRows(fw::RecordSet chapters);
    [[nodiscard]] BankRead readBestScore(fw::RecordSet& row, const QString& inUse);
    void showBestScore(const fw::RecordSet& row);
    // The statistics of the key (cmdGet's work), `inUse` told while another program holds the bank.
    BankRead showStatistics(const QString& inUse);
    void showUnreadableStatistics();
    // What a choice of chapter changes, its statistics included, kept so that a command cancelled
    // under another program's lock can put it back.
    struct ChapterChoice {
        QString chapter, source, key;
        int row = -1;
        bool canDelete = false, canLoadChapter = false;
        QStringList figures, incorrect; // txtCC, txtXX, txtTC, txtN, txtUn, staCount; List2's rows
        int bankCount = 0;
    };
    ChapterChoice chapterChoice() const;
    void restoreChapterChoice(const ChapterChoice& choice);
    void applyStoredSkin();
    [[nodiscard]] BankRead storeSkin(const QString& name);
    [[nodiscard]] BankRead takeStoredWindowMode(const QString& inUse);
    bool setWindowMode(const QString& mode);
    void enableModeItems(bool maxItem, bool normalItem);
    // How a launcher hands work to the study window (src/contents/frmContents_launchers.cpp).
    struct StudyLaunch {
        bool show = true;                           // the study window is brought forward
        bool giveKey = false;                       // it takes this window's chapter key
        fw::PushButton* frmMain::*button = nullptr; // its hidden button to push
        void (frmMain::*find)() = nullptr;          // or its finder to run
        bool stepAside = false;                     // this window hides, while a study window is open
    };
    // False when the launch did not go through: refused by a study window where a new question is
    // typed, or the person chose Cancel while another program held the bank, at the study
    // window's opening or in the command handed to it. Nothing was handed over or left open.
    bool launchStudy(const StudyLaunch& launch);

    // The chapter panel (src/authoring/frmContents_chapters.cpp). Each returns false when it
    // refused or failed, the user told why.
    bool saveNewChapter();
    void armChapterOperation(const QString& operation);
    void renameChapter();
    bool mergeChapter();
    bool creationWanted();
    [[nodiscard]] BankRead changeIntoDestination(const QString& source, bool create,
                                                 const QString& destination, const QList<BankChange>& changes,
                                                 const QString& failure, const QString& noSource);
    [[nodiscard]] BankRead changeSourceChapter(const QString& source, const QList<BankChange>& changes,
                                               const QString& failure, const QString& noSource);
    void followChapter(const QString& chapter, const QString& becomes);
    void changeListQuietly(const std::function<void()>& change);
    std::optional<QString> storedChapterName(const QString& name);
    bool chapterNameAllowed(const QString& name, fw::TextField* typedIn);
    bool sourceChosen(const QString& refusal);
    bool destinationTyped(const QString& refusal);

    int lastBankCount_ = 0;
    // The chapter list's row of the choice the window shows (-1: none), which a pick cancelled
    // while another program holds the bank selects again.
    int chosenRow_ = -1;
    // The skin pop-up's row as the window shows it (0: its prompt), which a pick cancelled while
    // another program holds the bank shows again.
    int skinRowShown_ = 0;
};
