// The contents window's chapter-authoring panel: adding a chapter, deleting one with its
// questions, and renaming, merging and copying a chapter into another. Every change of many rows
// is one change to the bank, whole or not at all; every name written is stored trimmed, and no
// command names a chapter with the whole bank's key.
#include "bank/BankConnection.h"
#include "bank/BankJobs.h"
#include "bank/ChapterKey.h"
#include "contents/frmContents.h"
#include "platform/Controls.h"
#include "platform/Listbox.h"
#include "platform/Seam.h"
#include "platform/Text.h"

#include <functional>
#include <optional>
#include <utility>

namespace {

const QString CR = QStringLiteral("\r");

const QString FindChapter = QStringLiteral("SELECT Chapter FROM Chapters WHERE UPPER(Chapter) = UPPER(?)");
const QString InsertChapter = QStringLiteral("INSERT INTO Chapters (Chapter) VALUES (?)");
const QString DeleteChapterQuestions =
    QStringLiteral("DELETE FROM Questions WHERE UPPER(Chapter) = UPPER(?)");
// Where two rows carry the name, the first stored goes (or is renamed) and the other stays. The row
// is found by its rowid: a bank written elsewhere may hold a NULL or repeated ID.
const QString DeleteChapterRow = QStringLiteral(
    "DELETE FROM Chapters WHERE rowid = (SELECT rowid FROM Chapters WHERE UPPER(Chapter) = UPPER(?) ORDER BY "
    "rowid LIMIT 1)");
const QString RenameChapterRow = QStringLiteral(
    "UPDATE Chapters SET Chapter = ? WHERE rowid = (SELECT rowid FROM Chapters WHERE UPPER(Chapter) = "
    "UPPER(?) ORDER BY rowid LIMIT 1)");
const QString MoveChapterQuestions =
    QStringLiteral("UPDATE Questions SET Chapter = ? WHERE UPPER(Chapter) = UPPER(?)");
// A copy keeps its numbers, level, notes, teaching text and Unanswered marker; it has no picture,
// video, memories or session mark. The source is read whole before the first copy is added, so a
// chapter copied into itself is doubled once; the copies follow the source's own order, by rowid.
const QString CopyChapterQuestions = QStringLiteral(
    "INSERT INTO Questions (Question, Answer, QNUM, Call, A, B, C, D, Memo, Remember, Teach, FF, Chapter) "
    "SELECT IFNULL(Question, ''), IFNULL(Answer, ''), IFNULL(QNUM, ''), IFNULL(Call, ''), IFNULL(A, ''), "
    "IFNULL(B, ''), IFNULL(C, ''), IFNULL(D, ''), IFNULL(Memo, ''), IFNULL(Remember, ''), IFNULL(Teach, ''), "
    "IFNULL(FF, ''), ? FROM Questions WHERE UPPER(Chapter) = UPPER(?) ORDER BY rowid");

const QString NoDestination = QStringLiteral("Please type your new chapter name in the box.");

// The whole bank's key is no chapter name: a chapter of that name could never be chosen on its own.
const QString WholeBankName = QStringLiteral(
    "\"%1\" is the name of the whole question bank and can not be a chapter's name.  Please type "
    "another name.");

} // namespace

// ---- Adding and deleting a chapter

void frmContents::cmdNew_Action() {
    txtNewChapter->SetText("");
    txtNewChapter->SetEnabled(true);
    cmdNew->SetEnabled(false);
    cmdSave->SetEnabled(true);
    cmdDelete->SetEnabled(false);
    txtNewChapter->SetFocus();
    lblSource->SetText("Enter New Chapter Name Below");
}

void frmContents::cmdSave_Action() {
    saveNewChapter();
}

// The window takes a fresh connection to the bank before it writes, as it always has; a bank held
// by another program, or one that cannot be opened, leaves the window as it was, on the connection
// it had. A refused or failed name leaves the panel as it was, Save still enabled, for the name to
// be mended.
bool frmContents::saveNewChapter() {
    const QString name = fw::Trim(txtNewChapter->Text());
    if (name.isEmpty()) {
        fw::seam().MsgBox("Please type the new chapter's name in the box.");
        txtNewChapter->SetFocus();
        return false;
    }
    if (!chapterNameAllowed(name, txtNewChapter)) return false;
    const std::optional<QString> existing = storedChapterName(name);
    if (!existing) return false;
    if (!existing->isEmpty()) {
        fw::seam().MsgBox("You have a chapter named " + *existing + " already.  Please type another name.");
        txtNewChapter->SetFocus();
        return false;
    }
    const QString failure = "The chapter " + name + " could not be added.";
    if (!reconnectBank(QR5D, failure)) return false;
    if (changeBankAsked(QR5D, {{InsertChapter, {name}}}, failure) != BankRead::Done) return false;
    // The list shows the name as stored, so that choosing it finds the chapter.
    List1->AddRow(name);
    cmdSave->SetEnabled(false);
    cmdNew->SetEnabled(true);
    cmdDelete->SetEnabled(true);
    return true;
}

// Every question of the name goes, in any letter case, with the chapter's row, as one change. The
// fields that named the chapter are emptied, so that no chapter is chosen; nothing else is
// refreshed here: the list's row goes without that counting as a choice.
void frmContents::cmdDelete_Action() {
    const QString name = txtChapter->Text();
    const int answer = fw::seam().MsgBox(
        "Do you really want to delete chapter " + name +
            "? This process will remove not only the chapter, but all the questions associated with this "
            "chapter.  This process cannot be undone.",
        36);
    if (answer != fw::MsgYes) return;
    if (changeBankAsked(QR5D, {{DeleteChapterQuestions, {name}}, {DeleteChapterRow, {name}}},
                        "The chapter " + name + " could not be deleted.") != BankRead::Done)
        return;
    int row = List1->ListIndex();
    if (row < 0 || !fw::textEquals(List1->List(row), name)) {
        row = -1;
        for (int i = 0; i < List1->ListCount() && row < 0; ++i)
            if (fw::textEquals(List1->List(i), name)) row = i;
    }
    if (row >= 0) changeListQuietly([this, row] { List1->RemoveRow(row); });
    followChapter(name, "");
    cmdDelete->SetEnabled(false);
}

// ---- Arming and disarming Rename, Merge and Copy

void frmContents::cmdInput_Action() {
    armChapterOperation("Rename");
}

void frmContents::cmdMerge_Action() {
    armChapterOperation("Merge");
}

void frmContents::cmdCopy_Action() {
    armChapterOperation("Copy");
}

// Arming tests nothing: the source and the destination are tested when Commit runs.
void frmContents::armChapterOperation(const QString& operation) {
    txtRename->SetVisible(true);
    txtRename->SetFocus();
    lblDes->SetVisible(true);
    for (fw::PushButton* button : {cmdDelete, cmdNew, cmdInput, cmdMerge, cmdCopy})
        button->SetEnabled(false);
    cmdRename->SetVisible(true);
    cmdRename->SetEnabled(true);
    lblSource->SetText("Source Chapter");
    lblSelect->SetText(operation);
}

void frmContents::cmdCancel_Action() {
    for (fw::PushButton* button : {cmdNew, cmdDelete, cmdInput, cmdMerge, cmdCopy})
        button->SetEnabled(true);
    txtRename->SetText("");
    txtRename->SetVisible(false);
    cmdRename->SetVisible(false);
    lblDes->SetVisible(false);
    lblSelect->SetText("");
    lblSource->SetText("Source");
    List1->SetFocus();
}

// ---- Commit: the armed operation

void frmContents::cmdRename_Action() {
    if (fw::textEquals(lblSelect->Text(), "Copy"))
        CallCopy();
    else if (fw::textEquals(lblSelect->Text(), "Rename"))
        renameChapter();
    else
        mergeChapter();
}

// The chapter's questions and then its row take the new name, as one change; the row keeps its ID
// and best score. A name some chapter has already, in any letter case and the chapter's own name
// included, is refused: that is a merge. The list is read again without that counting as a
// choice: the fields that named the chapter take its new name, and the statistics stay. Cancel
// while another program holds the bank, or a bank that cannot be read, leaves the panel armed with
// the name typed; so does a chapter field that names no chapter of the bank (typed there, or a
// chapter renamed or deleted since it was chosen), which is refused and stores nothing.
void frmContents::renameChapter() {
    if (!sourceChosen("Please select a chapter on the list to rename.")) return;
    if (!destinationTyped(NoDestination)) return;
    const int answer = fw::seam().MsgBox(
        "Do you really want to rename chapter " + txtChapter->Text() + " to " + txtRename->Text() + "? ", 36);
    if (answer != fw::MsgYes) {
        cmdCancel->Push();
        return;
    }
    for (fw::PushButton* button : {cmdDelete, cmdNew, cmdInput})
        button->SetEnabled(true);
    txtRename->SetVisible(false);
    cmdRename->SetVisible(false);
    if (!CheckList()) {
        armChapterOperation(lblSelect->Text());
        return;
    }
    if (!txtCheck->Text().isEmpty()) {
        fw::seam().MsgBox("You have a chapter named  " + txtCheck->Text() +
                          " If you would like to merge these chapters, please click on the Merge Button.");
        cmdCancel->Push();
        return;
    }
    const QString source = txtChapter->Text();
    const QString destination = fw::Trim(txtRename->Text());
    const BankRead renamed = changeSourceChapter(
        source, {{MoveChapterQuestions, {destination, source}}, {RenameChapterRow, {destination, source}}},
        "The chapter " + source + " could not be renamed.",
        "You have no chapter named " + source + ".  Please select a chapter on the list to rename.");
    if (renamed == BankRead::Abandoned) {
        armChapterOperation(lblSelect->Text());
        return;
    }
    if (renamed == BankRead::Done) {
        changeListQuietly([this] { LoadList(); });
        followChapter(source, destination);
    }
    cmdCancel->Push();
}

// The source's questions move into the destination with their numbers, as one change; the
// source's row stays, without questions. A destination that is no chapter is created when the
// person wants it, in the same change as the move (alone when the merge is then declined), so that
// the bank never holds the new chapter without the questions asked for; declining the creation
// changes nothing and leaves the panel armed, so that a mistyped name can be mended, as Cancel
// while another program holds the bank does. True when questions moved.
bool frmContents::mergeChapter() {
    if (!sourceChosen("Please select a chapter from the list to move questions from")) return false;
    if (!destinationTyped(NoDestination)) return false;
    if (!CheckList()) return false;
    const bool create = txtCheck->Text().isEmpty();
    if (create && !creationWanted()) return false;
    const QString source = txtChapter->Text();
    const QString destination = fw::Trim(txtRename->Text());
    const bool wanted = fw::seam().MsgBox("Do you really want to merge chapter " + source + " with " +
                                              txtRename->Text() + "? ",
                                          36) == fw::MsgYes;
    QList<BankChange> changes;
    if (wanted) changes << BankChange{MoveChapterQuestions, {destination, source}};
    const BankRead result = changeIntoDestination(
        source, create, destination, changes, "The questions of " + source + " could not be moved.",
        "You have no chapter named " + source + ".  Please select a chapter on the list to merge.");
    if (result == BankRead::Abandoned) return false;
    const bool changed = result == BankRead::Done;
    if (changed && create)
        fw::seam().MsgBox(
            " Chapter " + destination + " has been created." + CR +
            (wanted ? "All " + source + " questions have been merged with " + destination + " questions."
                    : QStringLiteral("No questions were merged into it.")));
    cmdCancel->Push();
    return changed && wanted;
}

// Every refusal and every No leaves the panel armed, for the names to be mended. A destination
// that is no chapter is created when the person wants it, and the copy is then asked for again;
// the chapter and the copies are one change (the chapter alone when the copy is declined). True
// when the questions were copied.
bool frmContents::CallCopy() {
    const QString source = txtChapter->Text();
    const QString destination = fw::Trim(txtRename->Text());
    const QString copyQuestion =
        "Are you sure you want to copy the questions from " + source + " to " + txtRename->Text() + "?";
    if (fw::seam().MsgBox(copyQuestion, 36) != fw::MsgYes) return false;
    if (!sourceChosen("Please select a chapter on the list to copy.")) return false;
    if (!destinationTyped("Please type in your detination chapter.")) return false;
    if (!CheckList()) return false;
    const bool create = txtCheck->Text().isEmpty();
    if (create && !creationWanted()) return false;
    const bool wanted = !create || fw::seam().MsgBox(copyQuestion, 36) == fw::MsgYes;
    QList<BankChange> changes;
    if (wanted) changes << BankChange{CopyChapterQuestions, {destination, source}};
    if (changeIntoDestination(source, create, destination, changes,
                              "The questions of " + source + " could not be copied.",
                              "You have no chapter named " + source +
                                  ".  Please select a chapter on the list to copy.") != BankRead::Done)
        return false;
    if (wanted) {
        fw::seam().MsgBox("Mission Accomplished" + CR + "All questions have been copied from " + source +
                          " to " + txtRename->Text() + ".");
        cmdCancel->Push();
    }
    if (create)
        fw::seam().MsgBox(" Chapter " + destination + " has been created." + CR +
                          (wanted ? "All " + source + " questions have been copied to " + destination
                                  : QStringLiteral("No questions were copied into it.")));
    return wanted;
}

// txtCheck takes the stored name of the chapter the destination names, trimmed and in any letter
// case, or nothing. False, told, when the bank could not be read: no answer is taken from a failed
// read.
bool frmContents::CheckList() {
    const std::optional<QString> stored = storedChapterName(fw::Trim(txtRename->Text()));
    if (!stored) return false;
    txtCheck->SetText(*stored);
    return true;
}

// Deliberately empty: the window has always carried this method, but nothing calls it and it has
// no work to do.
void frmContents::CallMessage() {}

// ---- Steps the operations share

// The chapter of that name as the bank stores it, "" when there is none; nothing, told, when the
// bank could not be read.
std::optional<QString> frmContents::storedChapterName(const QString& name) {
    QString stored;
    const BankRead read = readBank(
        QR5D,
        [&] {
            const fw::RecordSet chapter = QR5D.SQLSelect(FindChapter, {name});
            stored = chapter.Field("Chapter").StringValue();
            return !chapter.IsNull();
        },
        BankInUseCancelLeaves);
    if (read == BankRead::Done) return stored;
    if (read == BankRead::Failed) reportBankFailure(QR5D, "The chapters could not be read.");
    return std::nullopt;
}

// "All" in any letter case is the whole bank's key, never a chapter's name.
bool frmContents::chapterNameAllowed(const QString& name, fw::TextField* typedIn) {
    if (!bank::isWholeBank(name)) return true;
    fw::seam().MsgBox(WholeBankName.arg(name));
    typedIn->SetFocus();
    return false;
}

// A source is chosen once a list row has been picked, and it is a chapter: the whole bank, chosen
// by Find All or Load All Chapters, is none.
bool frmContents::sourceChosen(const QString& refusal) {
    if (!txtNewChapter->Text().isEmpty() && !bank::isWholeBank(txtChapter->Text())) return true;
    fw::seam().MsgBox(refusal);
    return false;
}

// A destination of blanks is none.
bool frmContents::destinationTyped(const QString& refusal) {
    if (fw::Trim(txtRename->Text()).isEmpty()) {
        fw::seam().MsgBox(refusal);
        txtRename->SetFocus();
        return false;
    }
    return chapterNameAllowed(fw::Trim(txtRename->Text()), txtRename);
}

// Asked when the destination typed is no chapter.
bool frmContents::creationWanted() {
    return fw::seam().MsgBox("You have no chapter named " + txtRename->Text() + "." + CR +
                                 "Would you like me to create it for you?",
                             36) == fw::MsgYes;
}

// The questions' move or copy from source into the destination, with the destination's row first
// when it is to be created, as one change; the list then shows the new chapter. A failure is told,
// and nothing is changed; so is a source that is no chapter (changeSourceChapter).
BankRead frmContents::changeIntoDestination(const QString& source, bool create, const QString& destination,
                                            const QList<BankChange>& questions, const QString& failure,
                                            const QString& noSource) {
    QList<BankChange> changes = questions;
    if (create) changes.prepend({InsertChapter, {destination}});
    if (changes.isEmpty()) return BankRead::Done;
    const BankRead result = changeSourceChapter(
        source, changes,
        questions.isEmpty() ? "The chapter " + destination + " could not be added." : failure, noSource);
    if (result == BankRead::Done && create) List1->AddRow(destination);
    return result;
}

// `changes` as one change, made only while `source` is one of the bank's chapters, looked up inside
// the same change (again on every try while another program holds the bank). A source that is
// none (a chapter renamed or deleted since it was chosen, or a name typed that never was one) is
// refused with `noSource`, nothing is stored, and the result is Abandoned, so that the panel is
// left armed for another chapter to be chosen. A failure is told with `failure`.
BankRead frmContents::changeSourceChapter(const QString& source, const QList<BankChange>& changes,
                                          const QString& failure, const QString& noSource) {
    bool sourceFound = false;
    const BankRead result = changeBankAsked(
        QR5D,
        [&] {
            const fw::RecordSet chapter = QR5D.SQLSelect(FindChapter, {source});
            if (chapter.IsNull()) return false;
            sourceFound = !chapter.AtEOF();
            return !sourceFound || changeBank(QR5D, changes);
        },
        failure);
    if (result != BankRead::Done) return result;
    if (!sourceFound) {
        fw::seam().MsgBox(noSource);
        return BankRead::Abandoned;
    }
    return result;
}

// The chapter field, the Source field and the key, wherever they name `chapter` (in any letter
// case), take `becomes`: none of them is left naming a chapter that is gone.
void frmContents::followChapter(const QString& chapter, const QString& becomes) {
    for (fw::TextField* field : {txtChapter, txtNewChapter, txtK})
        if (fw::textEquals(field->Text(), chapter)) field->SetText(becomes);
}

// The list's own change, a refill or a row taken away, is not the person choosing a chapter: the
// chapter field, the key, Load Chapter, the best score and the statistics stay as they were.
void frmContents::changeListQuietly(const std::function<void()>& change) {
    fw::changeQuietly(List1->Change, change);
    chosenRow_ = List1->ListIndex();
}
