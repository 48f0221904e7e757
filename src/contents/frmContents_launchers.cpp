// Chapter selection and the launchers that hand a chapter or a command to the study window, the
// terminology library and Exit.
#include "app/NotAvailable.h"
#include "bank/BankConnection.h"
#include "contents/frmContents.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "study/frmMain.h"

// Makes the clicked chapter the key and refreshes statistics and best score. A change that leaves
// no row selected (the list refilled) clears the key's texts in the same way.
void frmContents::List1_Change() {
    const QString chapter = List1->Text();
    txtChapter->SetText(chapter);
    txtNewChapter->SetText(chapter);
    cmdDelete->SetEnabled(!txtChapter->Text().isEmpty());
    cmdLoadChapter->SetEnabled(!fw::textEquals(txtChapter->Text(), "All"));
    txtK->SetText(chapter);
    cmdGet->Push();
    GetLastScore();
}

// Not built yet: opens the study window on the double-clicked chapter.
void frmContents::List1_DoubleClick() {
    notAvailableYet();
}

// Opens the study window on the chapter key: a new study window takes the key as it opens, one
// already open only takes it into txtK. The key is what the study window gets, so the key is what
// is checked: a chapter that is gone since the last session is no chapter selected. Text typed
// into the shown name is no selection either; only its emptiness counts.
void frmContents::cmdLoadChapter_Action() {
    bool chosen = !txtChapter->Text().isEmpty();
    if (chosen && !fw::textEquals(txtK->Text(), "All")) {
        fw::RecordSet chapter;
        const BankRead read = readBank(QR5D, [&] {
            chapter =
                QR5D.SQLSelect("SELECT ID FROM Chapters WHERE UPPER(Chapter) = UPPER(?)", {txtK->Text()});
            return !chapter.IsNull();
        });
        if (read == BankRead::Abandoned) return fw::seam().Quit();
        chosen = read == BankRead::Done && !chapter.AtEOF();
    }
    if (!chosen) {
        fw::seam().MsgBox("There is no chapter selected. Please create or select a chapter first.");
        return;
    }
    frmMain& study = fw::Instance<frmMain>();
    study.Show();
    study.txtK->SetText(txtK->Text());
    Hide();
}

// Not built yet: opens the study window on the whole bank.
void frmContents::cmdLoadAll_Action() {
    notAvailableYet();
}

// Not built yet: opens the study window on the unanswered questions.
void frmContents::PushButton1_Action() {
    notAvailableYet();
}

// Not built yet: opens the study window on the Elephant Memory.
void frmContents::PushButton2_Action() {
    notAvailableYet();
}

// Not built yet: opens the study window on the incorrectly answered questions.
void frmContents::cmdMistakes_Action() {
    notAvailableYet();
}

// Not built yet: resumes the last test in the study window.
void frmContents::cmdReLoad_Action() {
    notAvailableYet();
}

// Not built yet: prints the last test's results through the study window.
void frmContents::cmdPrint_Action() {
    notAvailableYet();
}

// Not built yet: prints the question-bank statistics through the study window.
void frmContents::cmdReport2_Action() {
    notAvailableYet();
}

// Not built yet: opens the study window on the double-clicked question.
void frmContents::List2_DoubleClick() {
    notAvailableYet();
}

// Not built yet: shows the terminology library.
void frmContents::cmdTerms_Action() {
    notAvailableYet();
}

// Quits at once, as File > Quit does: nothing is written (the study window's exits record the
// session).
void frmContents::cmdExit_Action() {
    fw::seam().Quit();
}
