// Ending study sessions, the answer modes and the Help menu.
#include "app/frmAbout.h"
#include "appearance/SettingsRow.h"
#include "bank/BankJobs.h"
#include "bank/BankStatements.h"
#include "bank/ChapterKey.h"
#include "contents/HelpPages.h"
#include "contents/frmContents.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "platform/WaitCursor.h"
#include "review/frmRead.h"
#include "study/frmMain.h"

// Only the Exit button hands a better score to the contents window.
void frmMain::cmdExit_Action() {
    endSession(true);
}

// The session is recorded as the Exit button records it, but the menu never changes a best score.
bool frmMain::FileExit_Action() {
    endSession(false);
    return false;
}

// Both exits: speech cut off, the session's marks cleared and the session recorded in Settings1,
// as one change; then the contents window shows that record and the statistics of its chapter.
// While another program holds the bank the person may try again or Cancel, which keeps this
// window and the session on screen with the marks and the record as they were, so nothing is
// lost unless the user leaves after being told. A change that failed otherwise is reported and
// the window closes all the same. The Exit button's best score is stored first, so that Cancel on
// it leaves everything as it was; Cancel on the session's change after it leaves the best score
// stored, which the next Exit finds beaten no more.
void frmMain::endSession(bool handOverScore) {
    fw::seam().Speak(" ", true);
    txtChapterLook->SetText(txtK->Text());
    txtQNUMLook->SetText(sessionQuestionNumber());
    if (handOverScore) {
        const fw::WaitCursor waiting;
        if (!handOverBestScore()) return;
    }
    const BankRead ended = readBank(
        QR5D,
        [this] {
            return changeBank(QR5D, [this] {
                return QR5D.SQLExecute(bank::sql::ClearSessionMarks) && recordLastSession();
            });
        },
        BankInUseCancelLeaves);
    if (ended == BankRead::Abandoned) return;
    if (ended == BankRead::Failed) reportBankFailure(QR5D, "The last session could not be recorded.");
    returnToContents(true);
}

QString frmMain::sessionQuestionNumber() const {
    const bool wholeBank = bank::isWholeBank(txtK->Text());
    return setQuestionText(wholeBank ? txtCall : txtQNUM, wholeBank ? "Call" : "QNUM");
}

// The card's text, unless the card shows no row of the set (a new question typed there, left by
// Lock too), whose proposed numbers no question carries.
QString frmMain::setQuestionText(const fw::TextField* field, const char* column) const {
    if (cardShowsStoredRow()) return field->Text();
    return questionSet.question().Field(column).StringValue();
}

// The figures as the screen shows them; Total is the question's number in the set's own
// numbering (its Call in the whole bank, its QNUM in a chapter), which Resume Test looks for.
// Run inside the session's change, which holds the bank by then: the read waits for no one.
bool frmMain::recordLastSession() {
    if (readSettings(QR5D, rs2) != BankRead::Done) return false;
    BankRowTexts columns = {
        {"Correct", txtCorrect->Text()},     {"Incorrect", txtIncorrect->Text()},
        {"Score", txtScore->Text()},         {"Count", txtCount1->Text()},
        {"balloon", txtTimer2->Text()},      {"Date1", lblDate->Text()},
        {"Time1", lblTime->Text()},          {"Total", txtQNUMLook->Text()},
        {"Chapter", txtChapterLook->Text()},
    };
    for (auto& [column, text] : columns)
        text = fw::Trim(text);
    return writeBankRow(QR5D, rs2, columns);
}

// The best score belongs to the chapter of the set on screen, which a chapter change may have made
// another than the one this window opened on (and whose best score it took then); SaveLastScore
// measures the score against that chapter's stored best. The whole bank keeps no best score.
bool frmMain::handOverBestScore() {
    if (bank::isWholeBank(txtK->Text())) return true;
    frmContents* contents = fw::Opened<frmContents>();
    if (!contents) return true;
    const QString key = contents->txtK->Text();
    const QString best = contents->txtLastScore->Text();
    contents->txtK->SetText(txtK->Text());
    contents->txtLastScore->SetText(txtScore->Text());
    if (contents->SaveLastScore() != BankRead::Abandoned) return true;
    contents->txtK->SetText(key);
    contents->txtLastScore->SetText(best);
    return false;
}

// Every way out of the study window hands back here. The contents window is shown before the
// study window closes, so a window stays shown; the next reference to the study window makes a
// fresh one. A recorded session is then shown there with the statistics of its chapter. A contents
// window made afresh here (its close box closed it) whose opening is cancelled while another
// program holds the bank does not open, and this window stays.
void frmMain::returnToContents(bool sessionRecorded) {
    frmContents* contents = fw::Opened<frmContents>();
    if (!contents) return;
    contents->Show();
    Close();
    if (!sessionRecorded) return;
    // Closing has only hidden this window; it goes once the handler that closed it has returned.
    // Cancel on the record's read leaves the statistics as they were too, asked no more.
    if (contents->GetScore() == BankRead::Abandoned) return;
    contents->cmdGet->Push();
}

bool frmMain::mnuUserAnswerButton_Action() {
    chooseAnswerMode("Use Answer Button");
    return false;
}

bool frmMain::mnuBipassAnswerButton_Action() {
    chooseAnswerMode("Bypass Answer Button");
    return false;
}

bool frmMain::OptionsTurboAnswer_Action() {
    chooseAnswerMode("Turbo-Answer");
    return false;
}

bool frmMain::OptionsDontTell_Action() {
    chooseAnswerMode("Don't Tell Me How I'm Doing");
    return false;
}

bool frmMain::OptionShowCorrect_Action() {
    chooseAnswerMode("Show Only Correct Answer");
    return false;
}

// Unlike the Review button, the menu item does not refuse the whole bank; the window's opening
// hides the item when the contents window's chapter is the whole bank.
bool frmMain::OptionsReviewMode_Action() {
    if (newQuestionOverRows()) return false;
    fw::Instance<frmRead>().Show();
    return false;
}

// The website item has always opened the user guide, as the next item does.
bool frmMain::HelpMarrowvaleWebsite_Action() {
    fw::seam().ShowURL(helpPages::UserGuide);
    return false;
}

bool frmMain::HelpDownloadMarrowvaleUserGuide_Action() {
    fw::seam().ShowURL(helpPages::UserGuide);
    return false;
}

bool frmMain::Help_Videos_Action() {
    fw::seam().ShowURL(helpPages::InstructionVideos);
    return false;
}

// An About window already open is brought to the front; there is never a second one.
bool frmMain::HelpAboutQuorrel102_Action() {
    fw::Instance<frmAbout>().Show();
    return false;
}

// The study window does nothing of its own for Select All and reports it handled. (With a text
// field or area in focus, the text is selected and this handler is not asked.)
bool frmMain::EditSelectAll_Action() {
    return true;
}

// Nothing arms these two timers; each would end the session as Exit does.
void frmMain::Timer6_Action() {
    cmdExit->Push();
}

void frmMain::Timer7_Action() {
    cmdExit->Push();
}
