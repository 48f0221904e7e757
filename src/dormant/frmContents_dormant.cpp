// The contents window's hidden buttons, which nothing shows or pushes: the Question Memory reset,
// the openers of the chapter-review notes, the skill-sheet viewer and the practice-exam launcher,
// and the finders of tagged questions.
#include "answering/MemoryTexts.h"
#include "bank/BankJobs.h"
#include "bank/ChapterKey.h"
#include "contents/frmContents.h"
#include "dormant/frmNR.h"
#include "dormant/frmReview.h"
#include "dormant/frmSkill.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "platform/WaitCursor.h"
#include "study/frmMain.h"

// The Question Memory and the unanswered markers of the chapter key (every question for the whole
// bank) reset in one change, after a Yes. An open study window shows the questions as they were;
// its session ends as File > Exit ends it (recorded, the window closed), unless the person keeps
// it open when the bank is busy. The statistics are recomputed whatever the answer; No writes
// nothing and closes nothing.
void frmContents::cmdReset_Action() {
    const QString key = txtK->Text();
    const bool wholeBank = bank::isWholeBank(key);
    const QString question =
        wholeBank ? "Are you sure you want to delete the Question Memory For The Entire Database? "
                  : "Are you sure you want to delete the Question Memory For This Chapter? ";
    if (fw::seam().MsgBox(question + fw::CR + fw::CR + memorytexts::QuestionMemory, 36, "") == fw::MsgYes) {
        const BankChange reset =
            wholeBank ? BankChange{"UPDATE Questions SET X = ?, Remember = ?", {"", "R"}}
                      : BankChange{"UPDATE Questions SET X = ?, Remember = ? WHERE UPPER(Chapter) = UPPER(?)",
                                   {"", "R", key}};
        BankRead result;
        {
            const fw::WaitCursor waiting;
            result = readBank(
                QR5D, [&] { return changeBank(QR5D, {reset}); }, BankInUseCancelLeaves);
        }
        if (result == BankRead::Failed) reportBankFailure(QR5D, memorytexts::NotCleared);
        if (result == BankRead::Done) {
            if (frmMain* study = fw::Existing<frmMain>()) study->FileExit_Action();
        }
    }
    cmdGet->Push();
}

// This window steps aside while the notes window is open, which brings it back when it closes.
void frmContents::cmdReview_Action() {
    fw::Instance<frmReview>().Show();
    if (fw::Existing<frmReview>()) Hide();
}

// The finders open the study window on the chapter key (or bring it forward) and replace its set by
// the tagged questions of the whole bank; this window stays shown beside it.
void frmContents::cmdFindNew_Action() {
    launchStudy({.find = &frmMain::FindNew});
}

void frmContents::cmdChange_Action() {
    launchStudy({.find = &frmMain::FindChange});
}

void frmContents::cmdScene_Action() {
    launchStudy({.find = &frmMain::FindScene});
}

// The viewer opens beside this window, which stays shown.
void frmContents::cmdSkill_Action() {
    fw::Instance<frmSkill>().Show();
}

// The launcher opens beside this window, which stays shown.
void frmContents::cmdNR_Action() {
    fw::Instance<frmNR>().Show();
}
