// The question set's commands on the study window's bars, and the hidden buttons the contents
// window pushes to find a question.
#include "app/NotAvailable.h"
#include "bank/BankJobs.h"
#include "bank/BankStatements.h"
#include "platform/Menu.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "study/frmMain.h"

// Every Mark row loses its session mark, not only the rows of the current set, and the Mark rows
// are read again in the same change; a failure is told.
BankRead frmMain::clearSessionMarks() {
    return changeStudyBank(
        [this] { return QR5D.SQLExecute(bank::sql::ClearSessionMarks) && questionSet.readMarks(); },
        "The session marks could not be cleared.");
}

BankRead frmMain::changeStudyBank(const std::function<bool()>& change,
                                  const std::function<void()>& reportFailure) {
    const questionset::QuestionSetCursor::Kept before = questionSet.keep();
    return changeBankAsked(QR5D, change, reportFailure, [&] { questionSet.restore(before); });
}

BankRead frmMain::changeStudyBank(const std::function<bool()>& change, const QString& failure) {
    return changeStudyBank(change, [&] { reportBankFailure(QR5D, failure); });
}

BankRead frmMain::changeStudyBank(const QList<BankChange>& changes, const QString& failure) {
    return changeStudyBank([&] { return changeBank(QR5D, changes); }, failure);
}

// The set on screen stands while the marks are cleared, so that nothing has moved while the person
// is asked whether to try again: Cancel on the clear leaves it with its marks; the chosen set, read
// first, takes its place with the marks read in the clear. A clear that failed otherwise is told
// and the new session goes on.
bool frmMain::selectNewSession(const QString& chosen) {
    const questionset::QuestionSetCursor::Kept previous = questionSet.keep();
    if (!selectChapterOrBank(chosen, true)) return false;
    questionset::QuestionSetCursor::Kept session = questionSet.keep();
    questionSet.restore(previous);
    if (clearSessionMarks() == BankRead::Abandoned) return false;
    session.marks = questionSet.keep().marks;
    questionSet.restore(session);
    return true;
}

// A new session on the chosen chapter (or the whole bank for "All"): the session marks cleared,
// the counters at "0", the first question shown. Choosing the chapter already shown restarts it;
// the row "List Of Chapters" chooses nothing. The new set is read and the marks cleared before
// anything changes, so a bank that cannot be read leaves the session, its marks and the card as
// they were, and the pop-up goes back to the set's chapter. A pick over a new question being typed
// is refused before anything changes, the pop-up back on the set's chapter too.
void frmMain::cmb1_Change() {
    const QString chosen = cmb1->Text();
    if (fw::textEquals(chosen, "List Of Chapters")) return;
    if (newQuestionOnCard()) return showSetChapterInPopup();
    if (!selectNewSession(chosen)) return showSetChapterInPopup();
    txtAnswer->SetVisible(false);
    txtSA->SetVisible(false);
    lblX->SetText("");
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
    fw::changeQuietly(cmb1->Change, [this, row] { cmb1->SetListIndex(row); });
}
