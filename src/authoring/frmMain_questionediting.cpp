// Editing the question on the card: the edit bar, the keys typed into the question's text areas
// and its answer letter, and the editors of its teaching text, picture and video.
#include "app/NotAvailable.h"
#include "authoring/QuestionNumbers.h"
#include "authoring/frmImage.h"
#include "authoring/frmTeach.h"
#include "bank/BankConnection.h"
#include "bank/BankStatements.h"
#include "bank/ChapterKey.h"
#include "contents/frmContents.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "platform/WaitCursor.h"
#include "study/frmMain.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace {

const QString InsertQuestion = QStringLiteral(
    "INSERT INTO Questions (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Memo, FF, Remember) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString InsertedRow = QStringLiteral("SELECT last_insert_rowid()");

const QString NotStored = "The question on screen is not stored.  Please move to a stored question first.";

const QString NumbersInUse =
    "The question bank is in use by another program.  Choose Retry once that program "
    "has let it go, or Cancel to leave the question on screen as it is.";

} // namespace

// The numbers are read from the bank as New runs, not counted from the set on screen (a drill or
// a filter of the chapter) nor from a count of the bank taken earlier; Save reads them again.
// New leaves the chapter field alone, with one exception: over a chapter without questions (the
// chapter pop-up shows one with an empty chapter field) the new question takes the chapter key,
// as Open and the empty chapter's Yes give it; stored in no chapter, it would be lost to its own.
void frmMain::cmdNew_Action() {
    const bool intoKey = questionSet.count() == 0 && !bank::isWholeBank(txtK->Text()) &&
                         fw::Trim(txtChapter->Text()).isEmpty();
    const QString chapter = fw::Trim(intoKey ? txtK->Text() : txtChapter->Text());
    authoring::NextNumbers next;
    const BankRead read = readBank(
        QR5D, [&] { return authoring::readNextNumbers(QR5D, chapter, next); }, NumbersInUse);
    if (read == BankRead::Abandoned) return;
    // A bank that cannot be read (a file without the bank's tables, already reported when it was
    // opened) is counted as empty, as the bank's count is; a question typed there is refused by
    // Save, which reports it.
    if (read == BankRead::Failed) next = {};
    if (next.exhausted) {
        fw::seam().MsgBox(authoring::NumbersExhausted);
        return;
    }
    // The bank's count too is read before the card changes: Cancel leaves the card as it was.
    if (countBank() == BankRead::Abandoned) return;
    if (intoKey) txtChapter->SetText(txtK->Text());
    lblState->SetText("New");
    // The card now holds no row: nothing may take it for the question the set stands on, and the
    // aids of the question left go with it (P and V stay as they were).
    cardPlace = {};
    putAwayCardAids();
    cmdTeach->SetVisible(false);
    cmdTeach2->SetVisible(false);
    AddMode = true;
    cmdNew->SetEnabled(false);
    cmdSave->SetVisible(true);
    cmdSave->SetEnabled(true);
    cmdDelete->SetEnabled(false);
    cmdSave2->SetVisible(false);
    for (fw::TextArea* area : {txtQuestion, txtA, txtC, txtD, txtB})
        area->SetText("");
    txtAnswer->SetText("");
    txtRemember->SetText("R");
    txtLevel->SetText("2");
    CallFonts();
    txtNotes->SetText(txtTemp->Text());
    txtAnswer->SetVisible(true);
    txtCount->SetText(fw::Format(questionSet.count(), "0"));
    proposedQNUM = QString::number(next.qnum);
    proposedCall = QString::number(next.call);
    txtQNUM->SetText(proposedQNUM);
    txtCall->SetText(proposedCall);
    txtQuestion->SetFocus();
    if (cmdCopy->Visible()) cmdCopy->SetEnabled(false);
}

// A refused Save stores nothing and leaves the state "New" with Save enabled; a failed or
// cancelled one leaves the window as it was, the typed question still on screen. The numbers New
// proposed are read again inside the insert's change, so that a question another program added
// meanwhile is not numbered twice; numbers the person typed over them are kept.
void frmMain::cmdSave_Action() {
    if (!questionFieldsAcceptable()) return;
    const QVariantList typed{
        fw::Trim(txtQuestion->Text()), fw::Trim(txtAnswer->Text()), fw::Trim(txtQNUM->Text()),
        fw::Trim(txtCall->Text()),     fw::Trim(txtA->Text()),      fw::Trim(txtB->Text()),
        fw::Trim(txtC->Text()),        fw::Trim(txtD->Text()),      fw::Trim(txtChapter->Text()),
        fw::Trim(txtNotes->Text()),    fw::Trim(txtLevel->Text()),  fw::Trim(txtRemember->Text())};
    constexpr int QNUMValue = 2, CallValue = 3, ChapterValue = 8;
    authoring::NextNumbers next;
    std::optional<qint64> inserted;
    const bool stored = changeStudyBank(
                            [&] {
                                if (!authoring::readNextNumbers(QR5D, typed[ChapterValue].toString(), next))
                                    return false;
                                if (next.exhausted) return true;
                                QVariantList values = typed;
                                if (values[QNUMValue] == proposedQNUM)
                                    values[QNUMValue] = QString::number(next.qnum);
                                if (values[CallValue] == proposedCall)
                                    values[CallValue] = QString::number(next.call);
                                if (!QR5D.SQLExecute(InsertQuestion, values)) return false;
                                const fw::RecordSet id = QR5D.SQLSelect(InsertedRow);
                                inserted = id.IdxField(1).StringValue().toLongLong();
                                return !id.IsNull();
                            },
                            "The new question could not be saved.") == BankRead::Done;
    if (!stored) return;
    if (next.exhausted) {
        fw::seam().MsgBox(authoring::NumbersExhausted);
        return;
    }
    txtTemp->SetText(txtNotes->Text());
    lblState->SetText("Unlocked");
    cmdTeach->SetVisible(true);
    cmdSpell->SetVisible(true);
    showStoredQuestion(inserted);
    countBank();
    UnlockStuff();
    AddMode = false;
    if (cmdCopy->Visible()) cmdCopy->SetEnabled(true);
}

// Found again by its rowid: a question number may repeat in a chapter, and an ID in a bank written
// elsewhere. Whatever set was on screen (a drill, a filter), the chapter is shown whole afterwards
// when it holds the question; a question it does not hold (a search hit or a drill over the whole
// bank) stays on the card in the set that was on screen, and a new one stored in another chapter
// joins that set at its end and is shown there. A saved session's set is read again from its own
// table and takes no question of the bank: the session's rows stay on screen as they were.
void frmMain::showStoredQuestion(std::optional<qint64> rowid) {
    const fw::WaitCursor wait;
    standOnStoredQuestion(rowid);
    UpdateDisplay();
}

void frmMain::standOnStoredQuestion(std::optional<qint64> rowid) {
    const questionset::QuestionSetCursor::Kept shown = questionSet.keep();
    const auto isStored = [rowid](const questionset::CurrentRow& question) {
        return question.IsStoredQuestion(rowid);
    };
    if (!selectChapterOrBank(txtK->Text(), true) || questionSet.findRow(isStored)) return;
    questionSet.restore(shown);
    const BankRead read = readBank(
        QR5D, [&] { return questionSet.rereadQuestions(rowid); }, BankInUseCancelLeaves);
    if (read == BankRead::Failed) reportBankFailure(QR5D, "The questions on screen could not be read again.");
    if (read == BankRead::Done) questionSet.findRow(isStored);
}

// The answer must be a letter of a choice and the level one the study window can filter by.
bool frmMain::questionFieldsAcceptable() {
    const QString answer = fw::Trim(txtAnswer->Text()).toUpper();
    if (answer.size() != 1 || !QStringLiteral("ABCD").contains(answer)) {
        fw::seam().MsgBox("Please enter a letter answer in the answer box.");
        txtAnswer->SetFocus();
        return false;
    }
    const QString level = fw::Trim(txtLevel->Text());
    if (level != "1" && level != "2") {
        fw::seam().MsgBox("You must enter a level of either 1 or 2.");
        txtLevel->SetFocus();
        return false;
    }
    return true;
}

void frmMain::cmdSave2_Action() {
    updateDisplayedQuestion();
}

// A loaded saved session's rows are copies kept for the session: updating one would write into the
// copy and then show the chapter's own question unchanged. A new question is not stored yet, also
// once Lock has left it on the card: updating would write it over the question the set still
// stands on. Over an empty set no stored question is on the card, whatever it holds.
bool frmMain::displayedQuestionStorable() {
    if (cardRefusedAsStoredRow()) return false;
    if (savedSessionOnScreen()) {
        fw::seam().MsgBox(
            "A question of a saved session can not be updated.  Please open its chapter to edit it.");
        return false;
    }
    return true;
}

bool frmMain::displayedQuestionUpdatable() {
    return displayedQuestionStorable() && questionFieldsAcceptable();
}

// A new question on the card is in no set: whatever judged the card or showed another row there
// would lose it, and Save would store what was shown instead. So the set under it is held and the
// card kept until Save (which sets "Unlocked" before it shows the stored question) or Lock. An
// empty set is held too: a chapter opened empty begins in "New", and a search or another chapter
// read over it would take the typed question's place.
bool frmMain::newQuestionOnCard() const {
    if (!fw::textEquals(lblState->Text(), "New")) return false;
    fw::seam().MsgBox("The new question is not saved yet.  Please press Save to store it first.");
    return true;
}

bool frmMain::newQuestionOverRows() const {
    return questionSet.count() > 0 && newQuestionOnCard();
}

// The state label does not tell it: Lock leaves a typed question on the card under "Locked".
bool frmMain::cardShowsStoredRow() const {
    return cardPlace != questionset::QuestionSetCursor::Place{} && cardPlace == questionSet.place();
}

// An empty set is no exception: a card over it shows no stored row whatever it holds (a question
// typed there and left by Lock too), and the set's cursor would still find a Mark row to write.
bool frmMain::cardRefusedAsStoredRow() {
    if (newQuestionOnCard()) return true;
    if (cardShowsStoredRow()) return false;
    fw::seam().MsgBox(NotStored);
    return true;
}

// The authoring panel stores the question through Update, which turns the edit bar on; while the
// questions are locked the bar is put back as it was, button by button.
std::function<void()> frmMain::lockedEditBarKeeper() {
    if (!fw::textEquals(lblState->Text(), "Locked")) return [] {};
    std::vector<std::tuple<fw::PushButton*, bool, bool>> kept;
    for (fw::PushButton* button : {cmdNew, cmdSave, cmdSave2, cmdDelete, cmdFirst, cmdPrevious, cmdNext,
                                   cmdLast, cmdExit, cmdTeach, cmdTeach2, cmdSpell, cmdImage, cmdCopy})
        kept.emplace_back(button, button->Visible(), button->Enabled());
    return [kept] {
        for (const auto& [button, visible, enabled] : kept) {
            button->SetVisible(visible);
            button->SetEnabled(enabled);
        }
    };
}

// By the table the card's row was read from: a saved session stored elsewhere may carry a NULL or
// empty number.
bool frmMain::savedSessionOnScreen() const {
    return questionSet.question().IsSavedSessionRow();
}

bool frmMain::updateDisplayedQuestion() {
    if (!displayedQuestionUpdatable()) return false;
    const QString notes = txtNotes->Text();
    if (!storeDisplayedQuestion(updatedQuestionTexts())) return false;
    txtTemp->SetText(notes);
    return true;
}

BankRowTexts frmMain::updatedQuestionTexts() const {
    return updatedQuestionTexts(lblX->Text());
}

BankRowTexts frmMain::updatedQuestionTexts(const QString& sessionMark) const {
    BankRowTexts texts = displayedQuestionTexts();
    texts.insert(texts.end(), {{"Teach", fw::Trim(txtTeach->Text())},
                               {"XX", fw::Trim(sessionMark)},
                               {"Picture", fw::Trim(txtImage->Text())},
                               {"FF", fw::Trim(txtLevel->Text())}});
    return texts;
}

BankRowTexts frmMain::displayedQuestionTexts() const {
    return {
        {"Question", fw::Trim(txtQuestion->Text())},
        {"Answer", fw::Trim(txtAnswer->Text())},
        {"QNUM", fw::Trim(txtQNUM->Text())},
        {"Call", fw::Trim(txtCall->Text())},
        {"A", fw::Trim(txtA->Text())},
        {"B", fw::Trim(txtB->Text())},
        {"C", fw::Trim(txtC->Text())},
        {"D", fw::Trim(txtD->Text())},
        {"Chapter", fw::Trim(txtChapter->Text())},
        {"Memo", fw::Trim(txtNotes->Text())},
    };
}

// Found again by the row's rowid, not by its number: a number typed as 07 is stored so and would
// not be found as 7, and a number may repeat in a chapter.
bool frmMain::storeDisplayedQuestion(const BankRowTexts& texts) {
    questionset::CurrentRow question = questionSet.question();
    const std::optional<qint64> rowid = question.RowID();
    if (writeQuestionRow(question, texts, "The question could not be updated.") != BankRead::Done)
        return false;
    {
        const fw::WaitCursor wait;
        standOnStoredQuestion(rowid);
    }
    showUpdatedQuestion();
    return true;
}

void frmMain::showUpdatedQuestion() {
    lblB->SetText(fw::Format(fw::toInt32(fw::Val(txtQNUM->Text())), "0"));
    {
        const fw::WaitCursor wait;
        UpdateDisplay();
    }
    UnlockStuff();
    cmdSave2->SetEnabled(false);
    cmdNext->SetVisible(true);
}

// The row on the card is written only while it is still the one read with the set: in a bank whose
// ID is not its key, another program's VACUUM gives the rowids to other questions, and the write
// would change another chapter's question. Nothing is then written, and the chapter must be read
// afresh.
void frmMain::reportQuestionWriteFailure(const QString& failure) {
    if (QR5D.RowGone())
        fw::seam().MsgBox("The question on screen was changed or removed by another program.  Please open "
                          "its chapter again.");
    else
        reportBankFailure(QR5D, failure);
}

BankRead frmMain::writeQuestionRow(questionset::CurrentRow& question, const BankRowTexts& texts,
                                   const QString& failure) {
    return changeStudyBank([&] { return question.Write(QR5D, texts); },
                           [&] { reportQuestionWriteFailure(failure); });
}

// The question goes and its chapter's question numbers close up, as one change. Call keeps its
// gap: other chapters' questions carry the bank's numbers, and Resume Test and the saved sessions
// find questions by them, until Renumber Database numbers the bank again. Afterwards the whole
// chapter is shown at the deleted question's position, or at its last question when that was the
// last. A card that shows no row of the set (a question typed after New and left there by Lock,
// or nothing over an empty set) deletes nothing: the row behind it would go.
void frmMain::cmdDelete_Action() {
    if (cardRefusedAsStoredRow()) return;
    questionset::CurrentRow question = questionSet.question();
    if (savedSessionOnScreen()) {
        fw::seam().MsgBox(
            "A question of a saved session can not be deleted.  Please open its chapter to delete it.");
        return;
    }
    if (fw::seam().MsgBox("Do you really want to delete this question? ", 36) != fw::MsgYes) return;
    const int position = questionSet.position();
    const BankChange numbering = authoring::numberChapterQNUM(question.Field("Chapter").StringValue());
    bool deleted = false;
    {
        const fw::WaitCursor wait;
        // By the set's row: a bank written elsewhere may hold two rows under one ID.
        deleted = changeStudyBank(
                      [&] { return question.Delete() && QR5D.SQLExecute(numbering.sql, numbering.params); },
                      [this] { reportQuestionWriteFailure("The question could not be deleted."); }) ==
                  BankRead::Done;
    }
    if (!deleted) return;
    lblB->SetText(QString::number(position));
    if (!selectChapterOrBank(txtK->Text(), true)) return;
    const int shown = std::min(position, questionSet.count());
    int row = 0;
    questionSet.goToFirstRowWhere([&row, shown](const questionset::CurrentRow&) { return ++row == shown; });
    UpdateDisplay();
    showAidButtons();
    if (questionSet.count() == 0) offerQuestionForEmptyChapter();
}

// Yes begins the chapter's first question; No goes back to the contents window as an emptied
// drill does, the session's marks cleared, and there the statistics are counted again, since the
// bank has lost a question. Cancel on the clear keeps this window open on the emptied chapter.
void frmMain::offerQuestionForEmptyChapter() {
    const int answer = fw::seam().MsgBox(
        "There are no questions in Chapter " + txtK->Text() + ", would you like to add some?", 36);
    if (answer == fw::MsgYes) {
        txtChapter->SetText(txtK->Text());
        cmdNew->Push();
        txtQuestion->SetFocus();
        return;
    }
    if (!leaveWithMarksCleared()) return;
    if (frmContents* contents = fw::Existing<frmContents>()) contents->cmdGet->Push();
}

// Every key counts, one that changes no text too.
bool frmMain::txtA_MagicSpellerTA_KeyDown(const QString&) {
    questionFieldEdited();
    return false;
}

bool frmMain::txtB_MagicSpellerTA_KeyDown(const QString&) {
    questionFieldEdited();
    return false;
}

bool frmMain::txtC_MagicSpellerTA_KeyDown(const QString&) {
    questionFieldEdited();
    return false;
}

bool frmMain::txtD_MagicSpellerTA_KeyDown(const QString&) {
    questionFieldEdited();
    return false;
}

bool frmMain::txtQuestion_MagicSpellerTA_KeyDown(const QString&) {
    questionFieldEdited();
    return false;
}

bool frmMain::txtNotes_MagicSpellerTA_KeyDown(const QString&) {
    questionFieldEdited();
    return false;
}

bool frmMain::txtAnswer_KeyDown(const QString&) {
    questionFieldEdited();
    return false;
}

// In "Unlocked" the question on screen is being changed, so Update comes up and the window waits
// for it; in "New" Save does. Locked fields take no change.
void frmMain::questionFieldEdited() {
    if (fw::textEquals(lblState->Text(), "Unlocked")) LockStuff();
    if (fw::textEquals(lblState->Text(), "New")) {
        for (fw::PushButton* button : {cmdFirst, cmdNext, cmdPrevious, cmdLast})
            button->SetEnabled(false);
        cmdExit->SetEnabled(false);
        cmdSave->SetVisible(true);
        cmdSave->SetEnabled(true);
        cmdSave2->SetVisible(false);
    }
}

// The editors write into the question at once and then update it, which would also store what
// was typed on screen. While "Locked" nothing on screen is meant to be stored, and the update
// would turn on the edit bar's New and Delete there.
bool frmMain::displayedQuestionChangeable() {
    if (fw::textEquals(lblState->Text(), "Locked")) {
        fw::seam().MsgBox("The questions are locked.  Please unlock them to change this question.");
        return false;
    }
    return displayedQuestionStorable();
}

// The text is set after the editor is shown, so that an editor already open starts again from
// the question's text and loses what was typed in it unsaved.
void frmMain::cmdTeach_Action() {
    if (!displayedQuestionChangeable()) return;
    frmTeach& teach = fw::Instance<frmTeach>();
    teach.Show();
    teach.txtTeach->SetText(txtTeach->Text());
}

// The update stores the text trimmed and shows the question again as stored, so T is set from
// what is stored: a text of blanks gives T nothing to say.
bool frmMain::storeTeachingText(const QString& text) {
    txtTeach->SetText(text);
    cmdSave2->SetVisible(true);
    cmdSave2->SetEnabled(true);
    if (!updateDisplayedQuestion()) return false;
    cmdTeach2->SetVisible(!txtTeach->Text().isEmpty());
    return true;
}

// An editor left open would otherwise act on a study window made afresh by its reference.
void frmMain::Event_Close() {
    if (frmTeach* teach = fw::Existing<frmTeach>()) teach->Close();
    if (frmImage* image = fw::Existing<frmImage>()) image->Close();
}
