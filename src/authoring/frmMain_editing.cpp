// The edit lock and the authoring commands reached from the study window's bars and menus.
#include "app/NotAvailable.h"
#include "authoring/QuestionNumbers.h"
#include "bank/BankConnection.h"
#include "bank/BankStatements.h"
#include "bank/ChapterKey.h"
#include "platform/Menu.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "platform/WaitCursor.h"
#include "study/frmMain.h"

namespace {

const QString kWholeBankRefused =
    "You can not unlock the questions when displaying all the questions in the "
    "database.  Please select a single chapter to edit add or delete questions.";

// The eight fields the lock governs, in the order it treats them.
void setQuestionFieldsReadOnly(frmMain& w, bool readOnly) {
    for (fw::TextArea* area : {w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD})
        area->SetReadOnly(readOnly);
    w.txtAnswer->SetReadOnly(readOnly);
    w.txtNotes->SetReadOnly(readOnly);
    w.txtLevel->SetReadOnly(readOnly);
}

} // namespace

// Editing is refused while the whole bank is shown, whatever the state, so the label cannot lock
// there either; in the "New" state the click does nothing.
bool frmMain::lblState_MouseDown(int, int) {
    if (bank::isWholeBank(txtK->Text())) {
        fw::seam().MsgBox(kWholeBankRefused);
        return false;
    }
    if (fw::textEquals(lblState->Text(), "Locked"))
        unlockQuestions();
    else if (fw::textEquals(lblState->Text(), "Unlocked"))
        lockQuestions();
    return false;
}

void frmMain::unlockQuestions() {
    setQuestionFieldsReadOnly(*this, false);
    Item("QuestionsUnlockQuestions")->SetVisible(false);
    Item("QuestionsLockQuestions")->SetVisible(true);
    txtAnswer->SetVisible(true);
    cmdSave->SetEnabled(false);
    cmdSave2->SetVisible(false);
    cmdDelete->SetEnabled(true);
    cmdNew->SetEnabled(true);
    lblState->SetText("Unlocked");
    for (fw::PushButton* button : {cmdTeach, cmdSpell, cmdImage})
        button->SetVisible(true);
    if (txtNotes->Visible()) cmdCopy->SetVisible(true);
}

// Lock saves nothing and leaves what was typed on screen. It brings back the navigation and Exit
// that a key press took away: with Update hidden they would otherwise stay off until the user
// unlocked, typed and updated.
void frmMain::lockQuestions() {
    setQuestionFieldsReadOnly(*this, true);
    Item("QuestionsUnlockQuestions")->SetVisible(true);
    Item("QuestionsLockQuestions")->SetVisible(false);
    cmdSave->SetEnabled(false);
    cmdSave2->SetVisible(false);
    cmdDelete->SetEnabled(false);
    cmdNew->SetEnabled(false);
    lblState->SetText("Locked");
    for (fw::PushButton* button : {cmdTeach, cmdSpell, cmdImage})
        button->SetVisible(false);
    if (txtNotes->Visible()) cmdCopy->SetVisible(false);
    for (fw::PushButton* button : {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdExit})
        button->SetEnabled(true);
    cmdNext->SetVisible(true);
}

bool frmMain::giveUpNewQuestion() {
    if (!AddMode) return false;
    lockQuestions();
    AddMode = false;
    return true;
}

// The state stays "Unlocked": the question on screen is being changed and must be updated before
// the window moves on or is left.
void frmMain::LockStuff() {
    cmdNew->SetEnabled(false);
    cmdSave->SetVisible(false);
    cmdDelete->SetEnabled(false);
    cmdSave2->SetVisible(true);
    cmdSave2->SetEnabled(true);
    cmdExit->SetEnabled(false);
    cmdFirst->SetEnabled(false);
    cmdPrevious->SetEnabled(false);
    cmdNext->SetVisible(false);
    cmdLast->SetEnabled(false);
}

// Next is only enabled here: the update shows it again itself.
void frmMain::UnlockStuff() {
    cmdNew->SetEnabled(true);
    cmdSave->SetVisible(false);
    cmdSave->SetEnabled(false);
    cmdDelete->SetEnabled(true);
    cmdSave2->SetVisible(true);
    for (fw::PushButton* button : {cmdFirst, cmdPrevious, cmdNext, cmdLast})
        button->SetEnabled(true);
    cmdSave2->SetEnabled(true);
    cmdExit->SetEnabled(true);
}

// Each press reads the chapters afresh, whether it shows the panel or hides it. The panel changes
// only once they are read: Cancel while another program holds the bank, or a failed read, leaves
// it shown or hidden with its list as it was.
void frmMain::cmdTransfer_Action() {
    QStringList chapters;
    const BankRead read = readBank(
        QR5D,
        [&] {
            chapters.clear();
            fw::RecordSet rows = QR5D.SQLSelect(bank::sql::ChapterList);
            for (; !rows.AtEOF(); rows.MoveNext())
                chapters << rows.Field("Chapter").StringValue();
            return !rows.IsNull();
        },
        BankInUseCancelLeaves);
    if (read == BankRead::Failed) reportBankFailure(QR5D, "The chapters could not be read.");
    if (read != BankRead::Done) return;
    List1->DeleteAllRows();
    grpQuizwright->SetVisible(!grpQuizwright->Visible());
    for (const QString& chapter : chapters)
        List1->AddRow(chapter);
}

// The selected words of the notes become the whole teaching text, through the clipboard, which
// keeps them. With nothing selected the clipboard would give whatever it held before: refused.
void frmMain::cmdCopy_Action() {
    if (!displayedQuestionChangeable()) return;
    if (txtNotes->SelLength() == 0) {
        fw::seam().MsgBox("Please select the words of the notes that are to become the teaching text.");
        return;
    }
    txtNotes->copy();
    storeTeachingText(txtNotes->SelText());
}

bool frmMain::QuestionsUnlockQuestions_Action() {
    if (bank::isWholeBank(txtK->Text()))
        fw::seam().MsgBox(kWholeBankRefused);
    else
        unlockQuestions();
    return false;
}

// Locking has no whole-bank test: it only takes editing away.
bool frmMain::QuestionsLockQuestions_Action() {
    lockQuestions();
    return false;
}

// The whole chapter of the key is numbered, whatever set is on screen: numbering a drill, a search,
// a random test or a saved session would repeat the numbers of the chapter's other questions.
// Question numbers count within a chapter, so the whole bank has none to number.
bool frmMain::RenumberQuestions_Action() {
    if (bank::isWholeBank(txtK->Text())) {
        fw::seam().MsgBox("Question numbers are counted within a chapter.  Please select a single chapter to "
                          "renumber its questions.");
        return false;
    }
    renumber(authoring::numberChapterQNUM(txtK->Text()), "The question numbers could not be renumbered.");
    return false;
}

// The whole bank is numbered, whatever set is on screen.
bool frmMain::RenumberDatabase_Action() {
    renumber(authoring::numberBankCall(), "The database numbers could not be renumbered.");
    return false;
}

// One change, through the lock wait; afterwards the set of the key (the whole bank for "All") is
// shown from its first question, with the new numbers. The editing state and the edit fields stay
// as they were. A new question typed on the card refuses it before anything is numbered; Cancel
// numbers nothing and leaves the set on screen.
void frmMain::renumber(const BankChange& numbering, const QString& failure) {
    if (newQuestionOnCard()) return;
    BankRead numbered = BankRead::Failed;
    {
        const fw::WaitCursor wait;
        numbered = changeStudyBank({numbering}, failure);
    }
    if (numbered != BankRead::Done) return;
    if (showWholeChapter(txtK->Text(), false)) showAidButtons();
}

// The same check as the Spell button, also while "Locked" and on the whole bank, where the
// corrections change the screen only.
bool frmMain::SpellCheck_Action() {
    cmdSpell_Action();
    return false;
}
