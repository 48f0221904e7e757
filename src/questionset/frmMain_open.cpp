// Opening the study window: the steps its Open event takes, in order, from the window mode to the
// first question on screen; the empty chapter's question that follows it; and the contextual
// click on the window that steps on.
#include "appearance/SettingsRow.h"
#include "bank/BankConnection.h"
#include "bank/BankJobs.h"
#include "bank/BankStatements.h"
#include "bank/ChapterKey.h"
#include "contents/frmContents.h"
#include "platform/Control.h"
#include "platform/Menu.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "study/frmMain.h"

// The resizing kit has recorded the designed layout before this runs and scales it once after.
void frmMain::Event_Open() {
    ResizeMode(0);
    const frmContents* contents = fw::Existing<frmContents>();
    if (contents && fw::textEquals(contents->txtDetect->Text(), "Max"))
        Maximize();
    else
        Restore();
    recTextColor->SetHeight(0);
    recTextColor->SetWidth(0);
    mov1->SetWidth(0);
    mov1->SetHeight(0);
    if (!openBankConnectionOrQuit(QR5D, *this, BankOpening::FromWindow)) return;
    // Every read waits for another program's lock; Cancel on any of them ends the opening, the
    // window it was opened from staying as it was.
    txtCloneTell->SetText("");
    if (readBank(QR5D, [this] { return questionSet.readMarks(); }) == BankRead::Abandoned)
        return abandonOpening(*this, BankOpening::FromWindow);
    cmdTransfer->SetVisible(true);
    if (contents) txtSkin->SetText(contents->txtSkin->Text());
    GetColors();
    fw::RecordSet chapters;
    const BankRead chaptersRead = readChapterRows(QR5D, chapters);
    if (chaptersRead == BankRead::Abandoned) return abandonOpening(*this, BankOpening::FromWindow);
    for (; !chapters.AtEOF(); chapters.MoveNext())
        cmb1->AddRow(chapters.Field("Chapter").StringValue());
    // The chapter key the contents window chose; the question set is built from it.
    if (contents) txtK->SetText(contents->txtK->Text());
    cmb1->SetInitialValue(txtK->Text());
    // The stopwatch's clock runs from the window's creation. The reset stops it, reading against
    // no start yet, so "00:00" goes up after it, not before; the session's reading starts here.
    cmdReset->Push();
    txtTimer2->SetText("00:00");
    elapsedTime = 0;
    StartStopWatch();
    lblDate->SetText(fw::seam().LongDate());
    lblTime->SetText(fw::seam().LongTime());
    if (!openQuestionSet()) abandonOpening(*this, BankOpening::FromWindow);
}

// The question set of the key with its first question, then the counters, the stored text
// appearance, the answer mode and the edit state.
bool frmMain::openQuestionSet() {
    showRenumberItems();
    // The whole bank's set holds every question, so the set's count is the bank's: a large bank is
    // not read a second time just to count it.
    const bool setIsWholeBank = bank::isWholeBank(txtK->Text());
    if (!setIsWholeBank && countBank() == BankRead::Abandoned) return false;
    // Opening the connection has already told what the file lacks; the window opens on what it holds.
    const BankRead shown = readChapterOrBank(txtK->Text(), true, {});
    if (shown == BankRead::Abandoned) return false;
    if (setIsWholeBank && shown == BankRead::Done)
        txtSqlCall->SetText(fw::Format(questionSet.count(), "0"));
    else if (setIsWholeBank && countBank() == BankRead::Abandoned)
        return false;
    UpdateDisplay();
    mov1->SetVisible(false);
    showAidButtons();
    txtCount->SetText(fw::Format(questionSet.count(), "0"));
    Item("QuestionsLockQuestions")->SetVisible(false);
    cmdSave2->SetVisible(false);
    for (fw::TextField* counter : {txtCount1, txtCorrect, txtIncorrect, txtScore})
        counter->SetText("0");
    ProgressBar1->SetMaximum(fw::toInt32(fw::Val(txtCount->Text())));

    // A settings row that cannot be read leaves the appearance and the answer mode as designed.
    const BankRead settings = readSettings(QR5D, rs2);
    if (settings == BankRead::Abandoned) return false;
    if (settings == BankRead::Done) {
        recTextColor->SetFillColor(rs2.Field("backcolor").ColorValue());
        txtFont->SetText(rs2.Field("fontmain").StringValue());
        txtFontSize->SetText(rs2.Field("fontbold").StringValue());
        txtOption->SetText(rs2.Field("state").StringValue());
    }
    CallFonts();
    setUpAnswerMode();

    // An empty set is one without rows: a first question that merely lacks its chapter is shown.
    if (questionSet.count() == 0) {
        beginEmptyChaptersQuestion();
        Timer8->SetMode(fw::Timer::ModeSingle);
    }

    const frmContents* contents = fw::Existing<frmContents>();
    if (contents) txtLastScore->SetText(contents->txtLastScore->Text());
    showChoices();
    const bool wholeBank = contents && bank::isWholeBank(contents->txtChapter->Text());
    Item("bar3")->SetVisible(!wholeBank);
    Item("OptionsReviewMode")->SetVisible(!wholeBank);
    recTextColor->SetVisible(false);
    recTextColor->SetEnabled(false);
    // Cancel on the last change, which a bank held only for writes or by a reader reaches after
    // every read went through, opens nothing either.
    return beginUncountedRun() != BankRead::Abandoned;
}

// A run that did not end through this window's exits (a quit from the contents window, a logout, a
// crash) leaves its session marks in the bank; every run starts with every position uncounted all
// the same. The clear goes with the write of the appearance read above, which the font panel's Ok
// would store, so the opening is one change: stored whole, or, on Cancel, nothing stored and no
// window. A bank without the Mark table or the settings table, told of when it was opened, has
// its part of the change left out; a settings table without its row is told, as Ok tells it.
BankRead frmMain::beginUncountedRun() {
    QString failure;
    bool noSettingsRow = false;
    fw::RecordSet settings;
    const BankRead stored = changeStudyBank(
        [&] {
            failure = "The session marks could not be cleared.";
            if (!bankLacksTable(QR5D, "Mark") &&
                !(QR5D.SQLExecute(bank::sql::ClearSessionMarks) && questionSet.readMarks()))
                return false;
            failure = "The type face could not be saved.";
            if (bankLacksTable(QR5D, "Settings1")) return true;
            settings = QR5D.SQLSelect(bank::sql::Settings);
            if (settings.IsNull()) return false;
            noSettingsRow = settings.AtEOF();
            return noSettingsRow ||
                   writeBankRow(QR5D, settings, [this](fw::RecordSet& row) { assignTextAppearance(row); });
        },
        [&] { reportBankFailure(QR5D, failure); });
    if (stored == BankRead::Abandoned) return stored;
    if (stored == BankRead::Done && noSettingsRow) reportNoSettingsRow(QR5D, "The type face");
    if (stored == BankRead::Done && !noSettingsRow && !settings.IsNull()) rs2 = settings;
    showPositionMark();
    canFont->SetVisible(false);
    applyTextAppearance();
    return stored;
}

// The questions unlocked and the chapter's first question begun, to be typed into the chapter key.
void frmMain::beginEmptyChaptersQuestion() {
    cmdNew->SetEnabled(true);
    txtChapter->SetText(txtK->Text());
    txtQuestion->SetFocus();
    for (fw::TextArea* area : {txtQuestion, txtA, txtB, txtC, txtD})
        area->SetReadOnly(false);
    txtAnswer->SetReadOnly(false);
    txtNotes->SetReadOnly(false);
    txtLevel->SetReadOnly(false);
    Item("QuestionsUnlockQuestions")->SetVisible(false);
    Item("QuestionsLockQuestions")->SetVisible(true);
    txtAnswer->SetVisible(true);
    lblState->SetText("Unlocked");
    cmdNew->Push();
}

// A command a launcher hands to the window it has just opened runs as over any empty set, with
// the card showing the empty set; the empty chapter's question comes after it.
void frmMain::setAsideUntypedQuestion() {
    if (!giveUpNewQuestion()) return;
    UpdateDisplay();
}

// The empty chapter's question, once the open has finished and New has begun the first question:
// Yes leaves it on the card to be typed; No goes back to the contents window. Where a launcher's
// command set the question aside, Yes begins it again; where the command showed a set with rows,
// the chapter is no longer on screen and nothing is asked.
void frmMain::Timer8_Action() {
    if (questionSet.count() > 0) return;
    const int answer = fw::seam().MsgBox(
        "There are no questions in Chapter " + txtK->Text() + ", would you like to add some?", 36);
    if (answer == fw::MsgNo) return returnToContents();
    if (!fw::textEquals(lblState->Text(), "New")) beginEmptyChaptersQuestion();
}

// A contextual click on the window's background steps on while the questions are locked.
bool frmMain::Event_MouseDown(int, int) {
    if (fw::textEquals(lblState->Text(), "Locked") && fw::IsContextualClick()) cmdNext->Push();
    return false;
}
