// Chapter selection and the launchers that hand a chapter or a command to the study window, the
// terminology library and Exit.
#include "bank/BankConnection.h"
#include "bank/ChapterKey.h"
#include "contents/frmContents.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "platform/WaitCursor.h"
#include "study/frmMain.h"
#include "terminology/frmTerms.h"

#include <optional>

// Makes the clicked chapter the key and refreshes statistics and best score. A change that leaves
// no row selected (the list refilled) clears the key's texts in the same way. Cancel while another
// program holds the bank takes the choice back: the chapter shown, its statistics and its best
// score stay those of the chapter chosen before.
void frmContents::List1_Change() {
    const ChapterChoice before = chapterChoice();
    const QString chapter = List1->Text();
    txtChapter->SetText(chapter);
    txtNewChapter->SetText(chapter);
    cmdDelete->SetEnabled(!txtChapter->Text().isEmpty());
    cmdLoadChapter->SetEnabled(!bank::isWholeBank(txtChapter->Text()));
    txtK->SetText(chapter);
    // The best score is read before the statistics change the window, so that Cancel on either
    // read leaves the window on the chapter chosen before.
    fw::RecordSet best;
    if (readBestScore(best, BankInUseCancelLeaves) == BankRead::Abandoned ||
        showStatistics(BankInUseCancelLeaves) == BankRead::Abandoned)
        return restoreChapterChoice(before);
    chosenRow_ = List1->ListIndex();
    if (!best.IsNull()) showBestScore(best);
}

// The study window opens on the key the selection left; the row itself is not looked at.
void frmContents::List1_DoubleClick() {
    launchStudy({.stepAside = true});
}

// Opens the study window on the chapter key: a new study window takes the key as it opens, one
// already open only takes it into txtK. The key is what the study window gets, so the key is what
// is checked: a chapter that is gone since the last session is no chapter selected. Text typed
// into the shown name is no selection either; only its emptiness counts.
void frmContents::cmdLoadChapter_Action() {
    bool chosen = !txtChapter->Text().isEmpty();
    if (chosen && !bank::isWholeBank(txtK->Text())) {
        fw::RecordSet chapter;
        const BankRead read = readBank(QR5D, [&] {
            chapter =
                QR5D.SQLSelect("SELECT ID FROM Chapters WHERE UPPER(Chapter) = UPPER(?)", {txtK->Text()});
            return !chapter.IsNull();
        });
        if (read == BankRead::Abandoned) return;
        chosen = read == BankRead::Done && !chapter.AtEOF();
    }
    if (!chosen) {
        fw::seam().MsgBox("There is no chapter selected. Please create or select a chapter first.");
        return;
    }
    launchStudy({.giveKey = true, .stepAside = true});
}

// The key becomes the whole bank's and the statistics follow it even when an empty bank is refused;
// Cancel while another program holds the bank leaves the chosen chapter as it was and loads
// nothing. Counting and loading the whole bank takes a while on a large one: the wait cursor shows
// for all of it but the message.
void frmContents::cmdLoadAll_Action() {
    std::optional<fw::WaitCursor> waiting(std::in_place);
    const ChapterChoice before = chapterChoice();
    cmdLoadChapter->SetEnabled(false);
    txtK->SetText(bank::wholeBankKey());
    txtChapter->SetText(bank::wholeBankKey());
    if (showStatistics(BankInUseCancelLeaves) == BankRead::Abandoned) return restoreChapterChoice(before);
    if (LastBankCount() == 0) {
        waiting.reset();
        fw::seam().MsgBox(
            "Does not appear to be any questions available.  Please make sure you have created a "
            "chapter and have added questions.");
        return;
    }
    // The statistics were read, but the study window's opening may still meet Cancel.
    if (!launchStudy({.stepAside = true})) restoreChapterChoice(before);
}

// txtUn is the count of the last statistics run, not a fresh one. Finding the unanswered questions
// reads the whole chapter or bank, under the wait cursor.
void frmContents::PushButton1_Action() {
    if (txtUn->Text() == "0") {
        fw::seam().MsgBox("There are no unanswered questions for " + txtK->Text() + " .");
        return;
    }
    const fw::WaitCursor waiting;
    launchStudy({.button = &frmMain::cmdUnanswered, .stepAside = true});
}

void frmContents::PushButton2_Action() {
    launchStudy({.button = &frmMain::cmdElephant, .stepAside = true});
}

// Every launcher hands over in the same order: the study window made (its Open takes the key) or
// found, shown, given the key, its hidden button pushed; only then does this window step aside,
// and only while a study window is still open, since the pushed command (or a failed open) may
// have closed it: a window must stay shown. A study window already open keeps its own key unless
// the launcher gives it this one. Every launch into an open study window where a new question is
// being typed, over an empty chapter too, is refused there before it takes the key or a command,
// and this window stays. A study window opened now holds nothing typed: on an empty chapter it has
// begun its first question itself, which it sets aside for a command handed over, so that the
// command runs as over any empty set and the empty chapter's question follows it. A study window
// whose opening was cancelled while another program held the bank is handed nothing, and this
// window stays as it was. A refused or cancelled launch is false, so that the launcher puts back
// what it changed before launching.
// So it does when the command handed over meets Cancel at any of its steps: a study window opened
// for the command goes again, and one open before stays as the command's Cancel left it, as it was.
bool frmContents::launchStudy(const StudyLaunch& launch) {
    const bool wasOpen = fw::Existing<frmMain>() != nullptr;
    frmMain* opened = fw::Opened<frmMain>();
    if (!opened) return false;
    frmMain& study = *opened;
    if (launch.show) study.Show();
    if (wasOpen && study.newQuestionOnCard()) return false;
    if (!wasOpen && (launch.button || launch.find)) study.setAsideUntypedQuestion();
    if (launch.giveKey) study.txtK->SetText(txtK->Text());
    const int cancels = bankCancelsChosen();
    if (launch.button) (study.*launch.button)->Push();
    if (launch.find) (study.*launch.find)();
    if (bankCancelsChosen() != cancels) {
        if (!wasOpen) study.Close();
        return false;
    }
    if (launch.stepAside && fw::Existing<frmMain>()) Hide();
    return true;
}

// This window stays shown beside the study window.
void frmContents::cmdMistakes_Action() {
    launchStudy({.button = &frmMain::cmdResume3});
}

void frmContents::cmdReLoad_Action() {
    launchStudy({.button = &frmMain::cmdResume2});
}

// The report is of the last session's chapter; the shown name, the selection and the statistics
// stay on the selected chapter. With no missed question there is none to list. A report that does
// not go through leaves the key and the tick as they were.
void frmContents::cmdPrint_Action() {
    const QString key = txtK->Text();
    const bool included = chkQuestions->Value();
    if (txtN->Text() == "0") chkQuestions->SetValue(false);
    txtK->SetText(txtChapterLook->Text());
    if (launchStudy({.button = &frmMain::cmdReport})) return;
    txtK->SetText(key);
    chkQuestions->SetValue(included);
}

// The study window is made for the print but not brought forward. One made only for the report
// goes with it, so that the next launcher opens a fresh study window on its own key rather than
// the report's set.
void frmContents::cmdReport2_Action() {
    const QString key = txtK->Text();
    txtK->SetText(bank::isWholeBank(txtK->Text()) ? bank::wholeBankKey() : txtChapter->Text());
    const bool studyOpen = fw::Existing<frmMain>() != nullptr;
    if (!launchStudy({.show = false, .giveKey = true, .button = &frmMain::cmdReport2})) txtK->SetText(key);
    if (frmMain* study = fw::Existing<frmMain>(); study && !studyOpen) study->Close();
}

// The empty rows between the questions choose nothing.
void frmContents::List2_DoubleClick() {
    const QString question = List2->Text();
    if (question.isEmpty()) return;
    const QString before = txtQuestion->Text();
    txtQuestion->SetText(question);
    if (!launchStudy({.button = &frmMain::cmdFindFast})) txtQuestion->SetText(before);
}

// The library opens beside this window, which stays shown.
void frmContents::cmdTerms_Action() {
    fw::Instance<frmTerms>().Show();
}

// Quits at once, as File > Quit does: nothing is written (the study window's exits record the
// session).
void frmContents::cmdExit_Action() {
    fw::seam().Quit();
}
