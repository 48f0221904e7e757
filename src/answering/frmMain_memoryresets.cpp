// The memory panel's three Clear buttons: each resets one memory for the whole question bank
// after a Yes. The screen is not refreshed; the closing notice asks the user to leave the chapter.
// Also the one way every memory clear asks and changes the bank.
#include "answering/MemoryTexts.h"
#include "bank/BankJobs.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "platform/WaitCursor.h"
#include "study/frmMain.h"

void frmMain::cmdClearSnoop_Action() {
    if (clearMemory("Are you sure you want to reset the Snoop Memory? ",
                    "The Snoop Memory keeps track of your answer choices for each question.",
                    {{"UPDATE Questions SET Snoop = ?", {""}}}))
        fw::seam().MsgBox(memorytexts::TakesEffectLater);
}

// Besides the Question Memory this empties every chapter's best score and marks every question
// unanswered.
void frmMain::cmdClearMemory_Action() {
    if (clearMemory("Are you sure you want to delete the Question Memory For The Entire Database? ",
                    memorytexts::QuestionMemory,
                    {{"UPDATE Questions SET X = ?", {""}},
                     {"UPDATE Chapters SET Line = ?", {""}},
                     {"UPDATE Questions SET Remember = ?", {"R"}}}))
        fw::seam().MsgBox(memorytexts::TakesEffectLater);
}

void frmMain::cmdClearElephant_Action() {
    if (clearMemory("Are you sure you want to delete the Elephant Memory For The Entire Database? ",
                    memorytexts::ElephantMemory, {{"UPDATE Questions SET Elephant = ?", {""}}}))
        fw::seam().MsgBox(memorytexts::TakesEffectLater);
}

// A failure is reported in place of the notice that the clear took place; Cancel while another
// program holds the bank clears nothing and says nothing more.
bool frmMain::clearMemory(const QString& question, const QString& explanation,
                          const QList<BankChange>& changes) {
    if (fw::seam().MsgBox(question + fw::CR + fw::CR + explanation, 36, "") != fw::MsgYes) return false;
    const fw::WaitCursor waiting;
    return changeStudyBank(changes, memorytexts::NotCleared) == BankRead::Done;
}
