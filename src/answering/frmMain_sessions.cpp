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

#include <optional>

// Only the Exit button hands a better score to the contents window.
void frmMain::cmdExit_Action() {
    endSession(true);
}

// The session is recorded as the Exit button records it, but the menu never changes a best score.
bool frmMain::FileExit_Action() {
    endSession(false);
    return false;
}

// Both exits: speech cut off, then one change of the bank: the session's marks cleared, the
// session recorded in Settings1 and, for the Exit button, a better score stored as its chapter's
// best. While another program holds the bank the person may try again or Cancel, which keeps this
// window and the session on screen with the marks, the record and the best score as they were, so
// nothing is lost unless the user leaves after being told. A change that failed otherwise is
// reported and the window closes all the same. Only a stored change shows in the contents window:
// the record, and "New High Score" beside a beaten score.
void frmMain::endSession(bool handOverScore) {
    fw::seam().Speak(" ", true);
    const QString chapter = txtK->Text();
    const QString number = sessionQuestionNumber();
    // The best score belongs to the chapter of the set on screen, which a chapter change may have
    // made another than the one this window opened on (and whose best score it took then); the
    // score is measured against that chapter's stored best. The whole bank keeps no best score.
    const bool scored = handOverScore && !bank::isWholeBank(chapter);
    fw::RecordSet settings;
    frmContents::BestScore best;
    std::optional<fw::WaitCursor> waiting(std::in_place);
    const BankRead ended = changeStudyBank(
        [&] {
            return QR5D.SQLExecute(bank::sql::ClearSessionMarks) &&
                   recordLastSession(settings, chapter, number) &&
                   (!scored || frmContents::storeBestScore(QR5D, chapter, txtScore->Text(), best));
        },
        [] {});
    waiting.reset();
    if (ended == BankRead::Abandoned) return;
    if (ended == BankRead::Failed) reportBankFailure(QR5D, "The last session could not be recorded.");
    txtChapterLook->SetText(chapter);
    txtQNUMLook->SetText(number);
    if (ended == BankRead::Done) rs2 = settings;
    returnToContents(true);
    if (ended != BankRead::Done || !scored) return;
    if (frmContents* contents = fw::Existing<frmContents>())
        contents->showStoredBestScore(best, txtScore->Text());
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
bool frmMain::recordLastSession(fw::RecordSet& settings, const QString& chapter, const QString& number) {
    if (readSettings(QR5D, settings) != BankRead::Done) return false;
    BankRowTexts columns = {
        {"Correct", txtCorrect->Text()},
        {"Incorrect", txtIncorrect->Text()},
        {"Score", txtScore->Text()},
        {"Count", txtCount1->Text()},
        {"balloon", txtTimer2->Text()},
        {"Date1", lblDate->Text()},
        {"Time1", lblTime->Text()},
        {"Total", number},
        {"Chapter", chapter},
    };
    for (auto& [column, text] : columns)
        text = fw::Trim(text);
    return writeBankRow(QR5D, settings, columns);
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
