// The authoring panel's handlers: choosing the target chapter, copying the question on the card
// into it, and the panel's Cancel and Update Database.
#include "authoring/QuestionNumbers.h"
#include "bank/BankConnection.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "study/frmMain.h"

#include <QColor>

namespace {

const QColor ReadyGreen(0x40, 0x80, 0x00);
const QColor WorkingBlue(0x00, 0x80, 0xFF);

const QString FindChapter = QStringLiteral("SELECT Chapter FROM Chapters WHERE UPPER(Chapter) = UPPER(?)");
const QString InsertCopy = QStringLiteral(
    "INSERT INTO Questions (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Memo, FF, Teach, Remember) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'R')");

} // namespace

// Emptying the list on Transport leaves no row chosen: the last target stays.
void frmMain::List1_Change() {
    if (List1->ListIndex() < 0) return;
    showPanelStatus("Ready", ReadyGreen);
    txtSelectChapter->SetText(List1->Text());
    GetDataBaseNumber();
    cmdAdd->SetEnabled(true);
}

// The copy is a new question at the end of the target chapter, numbered after the chapter's and the
// bank's largest numbers, read in the same change as the insert; it takes the texts on screen
// (typed changes included, which the Update that follows stores into the question shown), no
// picture, video or memories, and is unanswered. Nothing is inserted for a target that is no
// chapter, nor for a question Update would refuse to store, nor while the bank is held and the
// person cancels, nor when the numbers can grow no further. The question shown is written in the
// same change as the copy, so that a question whose row another program changed or removed gets
// no copy either; the Update then finds it stored as it is and shows it again.
void frmMain::cmdAdd_Action() {
    const QString target = fw::Trim(txtSelectChapter->Text());
    if (target.isEmpty()) {
        fw::seam().MsgBox("Please choose the chapter to copy the question into from the list.");
        return;
    }
    bool known = false;
    const BankRead read = readBank(
        QR5D,
        [&] {
            const fw::RecordSet chapter = QR5D.SQLSelect(FindChapter, {target});
            known = !chapter.AtEOF();
            return !chapter.IsNull();
        },
        BankInUseCancelLeaves);
    if (read == BankRead::Abandoned) return;
    if (read == BankRead::Failed) {
        reportBankFailure(QR5D, "The chapters could not be read.");
        return;
    }
    if (!known) {
        fw::seam().MsgBox("There is no chapter named " + target +
                          ".  Please choose the chapter to copy the question into from the list.");
        return;
    }
    if (!displayedQuestionUpdatable()) return;
    const std::function<void()> putBackLock = lockedEditBarKeeper();
    questionset::CurrentRow question = questionSet.question();
    authoring::NextNumbers next;
    const bool copied =
        changeStudyBank(
            [&] {
                if (!authoring::readNextNumbers(QR5D, target, next)) return false;
                if (next.exhausted) return true;
                return QR5D.SQLExecute(InsertCopy,
                                       {fw::Trim(txtQuestion->Text()), fw::Trim(txtAnswer->Text()),
                                        QString::number(next.qnum), QString::number(next.call),
                                        fw::Trim(txtA->Text()), fw::Trim(txtB->Text()),
                                        fw::Trim(txtC->Text()), fw::Trim(txtD->Text()), target,
                                        fw::Trim(txtNotes->Text()), fw::Trim(txtLevel->Text()),
                                        fw::Trim(txtTeach->Text())}) &&
                       question.Write(QR5D, updatedQuestionTexts());
            },
            [&] { reportQuestionWriteFailure("The question could not be copied into " + target + "."); }) ==
        BankRead::Done;
    if (!copied) return;
    if (next.exhausted) {
        fw::seam().MsgBox(authoring::NumbersExhausted);
        return;
    }
    Timer2->SetMode(fw::Timer::ModeSingle);
    showPanelStatus("Working", WorkingBlue);
    txtAddChapter->SetText(QString::number(next.qnum));
    txtAddData->SetText(QString::number(next.call));
    GetDataBaseNumber();
    cmdSave2->Push();
    putBackLock();
}

// Nothing else of the panel is reset: the target, its counts and the status stay.
void frmMain::cmdCancel_Action() {
    grpQuizwright->SetVisible(false);
}

// A refused or failed update stays on the question it was about. While the questions are locked
// the edit bar is put back before Last, which then shows the aids of the question it ends on.
void frmMain::cmdUpdateDatabase_Action() {
    const std::function<void()> putBackLock = lockedEditBarKeeper();
    if (!updateDisplayedQuestion()) return;
    putBackLock();
    cmdLast->Push();
}

// Half a second after Add, once Add has returned.
void frmMain::Timer2_Action() {
    showPanelStatus("Ready", ReadyGreen);
}

void frmMain::showPanelStatus(const QString& text, const QColor& back) {
    txtMessage->SetText(text);
    txtMessage->SetBackColor(back);
}
