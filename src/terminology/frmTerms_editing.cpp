// Editing the Terms table from the terminology library: Unlock and Lock, New, Update (a new term
// or the row shown), Delete, the card following the edit fields key by key, and the state of the
// editing buttons.
//
// Update and Delete work on the row the card shows, the current row of rs, addressed by its ID;
// when no stored row is shown (after a Delete, or a search or selection that found nothing) they
// are unavailable, so that nothing overwrites or removes a row the user does not see. Every write
// is reported when it fails and changes nothing else then.
#include "bank/BankJobs.h"
#include "platform/Controls.h"
#include "platform/Listbox.h"
#include "platform/MagicSpellerTA.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "terminology/frmTerms.h"

namespace {

// Each write of a term, one small function per job: true only when the write reached the file.
bool insertTerm(fw::Database& db, const QString& term, const QString& definition) {
    fw::DatabaseRecord row;
    row.Column("Terms", term);
    row.Column("Def", definition);
    return changeBank(db, [&] { return db.InsertRecord("Terms", row); });
}

bool writeTerm(fw::Database& db, fw::RecordSet& row, const QString& term, const QString& definition) {
    return writeBankRow(db, row, {{"Terms", term}, {"Def", definition}});
}

bool deleteTerm(fw::Database& db, fw::RecordSet& row) {
    return changeBank(db, [&] { return row.DeleteRecord(); });
}

// The row a new term was stored in: the last one this connection inserted.
const char* const kInsertedTerm = "SELECT * FROM Terms WHERE ID = last_insert_rowid()";
const char* const kTermCount = "SELECT COUNT(*) AS Total FROM Terms";

} // namespace

void frmTerms::cmdUnlock_Action() {
    const bool unlock = fw::textEquals(cmdUnlock->Caption(), "Unlock");
    txtTerm->SetReadOnly(!unlock);
    txtDef->SetReadOnly(!unlock);
    cmdUnlock->SetCaption(unlock ? "Lock" : "Unlock");
    setEditButtons(unlock, unlock, unlock);
}

void frmTerms::txtTerm_KeyUp(const QString&) {
    lblTerm->SetText(txtTerm->Text());
}

void frmTerms::txtDef_KeyUp(const QString&) {
    lblDef->SetText(txtDef->Text());
    setEditButtons(false, true, false);
}

// The count changes only when the term is stored.
void frmTerms::cmdNew_Action() {
    txtTerm->SetFocus();
    txtTerm->SetText("");
    txtDef->SetText("");
    lblTerm->SetText("");
    lblDef->SetText("");
    txtLook->SetText("New");
    setEditButtons(false, true, false);
}

void frmTerms::cmdSave_Action() {
    if (typingNew())
        storeNewTerm();
    else if (showsRow())
        storeShownTerm();
}

// The stored texts are trimmed; the list's new last row shows the term as typed, unsorted. The new
// row becomes the row shown, and the fields go back to editing it, so a second Update changes it.
void frmTerms::storeNewTerm() {
    if (!insertTerm(QR5D, fw::Trim(txtTerm->Text()), fw::Trim(txtDef->Text()))) {
        reportBankFailure(QR5D, "The term could not be saved.");
        return;
    }
    if (!readTerms(rs, kInsertedTerm)) rs = {};
    txtLook->SetText(EditingState);
    List1->AddRow(txtTerm->Text());
    List1->SetRowTag(List1->LastIndex(), rs.Field("ID").Value());
    countTerms();
    setEditButtons(true, false, true);
}

// The list row of the changed term shows its text as stored, so that selecting it finds it.
void frmTerms::storeShownTerm() {
    const QString term = fw::Trim(txtTerm->Text());
    if (!writeTerm(QR5D, rs, term, fw::Trim(txtDef->Text()))) {
        reportBankFailure(QR5D, "The term could not be saved.");
        return;
    }
    const int row = listRowOf(rs.Field("ID").Value());
    if (row >= 0) List1->SetCell(row, 0, term);
    setEditButtons(true, false, true);
}

// The question names the stored term, the one that goes, also when the field has been changed
// since. The fields and the card keep their texts, but no stored row stands behind them any more.
void frmTerms::cmdDelete_Action() {
    if (!showsRow() || typingNew()) return;
    const QString term = rs.Field("terms").StringValue();
    if (fw::seam().MsgBox("Do you really want to delete definition " + term + "? ", 36, "") != fw::MsgYes)
        return;
    const QVariant id = rs.Field("ID").Value();
    if (!deleteTerm(QR5D, rs)) {
        reportBankFailure(QR5D, "The term could not be deleted.");
        return;
    }
    List1->RemoveRow(listRowOf(id));
    rs = {};
    countTerms();
    setEditButtons(newAsked_, updateAsked_, false);
}

void frmTerms::PushButton1_Action() {
    txtDef->paste();
}

bool frmTerms::GroupBox1_KeyDown(const QString&) {
    return false;
}

void frmTerms::setEditButtons(bool newTerm, bool update, bool remove) {
    newAsked_ = newTerm;
    updateAsked_ = update;
    deleteAsked_ = remove;
    showEditButtons();
}

void frmTerms::showEditButtons() {
    cmdNew->SetEnabled(newAsked_);
    cmdSave->SetEnabled(updateAsked_ && (typingNew() || showsRow()));
    cmdDelete->SetEnabled(deleteAsked_ && showsRow() && !typingNew());
}

int frmTerms::listRowOf(const QVariant& id) const {
    for (int row = 0; row < List1->ListCount(); ++row)
        if (List1->RowTag(row) == id) return row;
    return -1;
}

void frmTerms::countTerms() {
    fw::RecordSet counted;
    if (readTerms(counted, kTermCount))
        txtCount->SetText(fw::Format(fw::Val(counted.Field("Total").StringValue()), "0"));
}
