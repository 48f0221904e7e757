// Editing the chapter reviews: Unlock and Lock, New, Update (a new narrative or the one shown),
// Delete, Paste, and the card labels following the fields key by key, all as the entry editor
// does them (EntryEditor.h), but for the table's first row, which Delete keeps.
#include "dormant/frmReview.h"

#include "bank/ListedRows.h"
#include "platform/MagicSpellerTA.h"

void frmReview::cmdUnlock_Action() {
    editor_->unlockOrLock();
}

void frmReview::txtTerm_KeyUp(const QString&) {
    editor_->titleKeyUp();
}

void frmReview::txtDef_KeyUp(const QString&) {
    editor_->textKeyUp();
}

// The count changes only when the narrative is stored.
void frmReview::cmdNew_Action() {
    editor_->startNew();
}

void frmReview::cmdSave_Action() {
    editor_->save();
}

void frmReview::cmdDelete_Action() {
    editor_->deleteShown();
}

// The first row of Recall also holds the contents window's window mode, which the contents window
// reads from the table's first row: deleting it would hand that role to another narrative. The
// first row is the first stored, by rowid: in a bank another tool wrote, its ID may be NULL or
// larger than another row's. A first row that cannot be read (told, or Cancel chosen while another
// program holds the bank) deletes nothing and says no more.
std::optional<QString> frmReview::deleteRefusal() {
    fw::RecordSet first;
    if (!editor_->read(first, "SELECT MIN(rowid) AS First FROM Recall")) return std::nullopt;
    if (ListedRows::tagOf(rs) != QVariant(first.Field("First").StringValue().toLongLong())) return QString();
    return "This chapter review cannot be deleted: its row also keeps the size of the Table Of Contents "
           "window.";
}

void frmReview::PushButton1_Action() {
    txtDef->paste();
}

bool frmReview::GroupBox1_KeyDown(const QString&) {
    return false;
}
