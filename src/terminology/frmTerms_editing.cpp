// Editing the Terms table from the terminology library: Unlock and Lock, New, Update (a new term
// or the row shown), Delete, and the card following the edit fields key by key, all as the entry
// editor does them (EntryEditor.h).
#include "platform/MagicSpellerTA.h"
#include "terminology/frmTerms.h"

void frmTerms::cmdUnlock_Action() {
    editor_->unlockOrLock();
}

void frmTerms::txtTerm_KeyUp(const QString&) {
    editor_->titleKeyUp();
}

void frmTerms::txtDef_KeyUp(const QString&) {
    editor_->textKeyUp();
}

// The count changes only when the term is stored.
void frmTerms::cmdNew_Action() {
    editor_->startNew();
}

void frmTerms::cmdSave_Action() {
    editor_->save();
}

void frmTerms::cmdDelete_Action() {
    editor_->deleteShown();
}

void frmTerms::PushButton1_Action() {
    txtDef->paste();
}

bool frmTerms::GroupBox1_KeyDown(const QString&) {
    return false;
}
