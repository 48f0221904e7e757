// The question set's commands on the study window's bars, and the hidden buttons the contents
// window pushes to find a question.
#include "app/NotAvailable.h"
#include "bank/BankJobs.h"
#include "bank/BankStatements.h"
#include "platform/Menu.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "study/frmMain.h"

#include <functional>
#include <utility>

// Every Mark row loses its session mark, not only the rows of the current set; a failure is told.
void frmMain::clearSessionMarks() {
    if (!changeBank(QR5D, {{bank::sql::ClearSessionMarks}}))
        reportBankFailure(QR5D, "The session marks could not be cleared.");
}

// A new session on the chosen chapter (or the whole bank for "All"): the session marks cleared,
// the counters at "0", the first question shown. Choosing the chapter already shown restarts it;
// the row "List Of Chapters" chooses nothing. The new set is read before anything changes, so a
// bank that cannot be read leaves the session, its marks and the card as they were, and the pop-up
// goes back to the set's chapter. A pick over a new question being typed is refused before anything
// changes, the pop-up back on the set's chapter too.
void frmMain::cmb1_Change() {
    const QString chosen = cmb1->Text();
    if (fw::textEquals(chosen, "List Of Chapters")) return;
    if (newQuestionOnCard()) return showSetChapterInPopup();
    if (!selectChapterOrBank(chosen, true)) return showSetChapterInPopup();
    txtAnswer->SetVisible(false);
    txtSA->SetVisible(false);
    clearSessionMarks();
    lblX->SetText("");
    questionSet.readMarks();
    txtK->SetText(chosen);
    countBank();
    UpdateDisplay();
    showCardOfNewSet();
    Item("QuestionsLockQuestions")->SetVisible(false);
    cmdSave2->SetVisible(false);
    for (fw::TextField* counter : {txtCount1, txtCorrect, txtIncorrect, txtScore})
        counter->SetText("0");
    ProgressBar1->SetMaximum(questionSet.count());
    showRenumberItems();
    CallFonts();
}

void frmMain::showSetChapterInPopup() {
    int row = 0;
    for (int i = 0; i < cmb1->ListCount(); ++i)
        if (fw::textEquals(cmb1->List(i), txtK->Text())) {
            row = i;
            break;
        }
    const std::function<void()> pick = std::exchange(cmb1->Change, nullptr);
    cmb1->SetListIndex(row);
    cmb1->Change = pick;
}
