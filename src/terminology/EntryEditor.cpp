// The editing of a table of titled texts shared by the terminology library and the chapter-review
// notes window.
#include "terminology/EntryEditor.h"

#include "bank/BankJobs.h"
#include "platform/Controls.h"
#include "platform/Listbox.h"
#include "platform/MagicSpellerTA.h"
#include "platform/Seam.h"
#include "platform/Text.h"

namespace {

// Each write of an entry, one small function per job: true only when the write reached the file.
bool insertEntry(fw::Database& db, const EntryTable& table, const QString& title, const QString& text) {
    fw::DatabaseRecord row;
    row.Column(table.titleColumn, title);
    row.Column(table.textColumn, text);
    return changeBank(db, [&] { return db.InsertRecord(table.table, row); });
}

bool writeEntry(fw::Database& db, fw::RecordSet& row, const EntryTable& table, const QString& title,
                const QString& text) {
    return writeBankRow(db, row, {{table.titleColumn, title}, {table.textColumn, text}});
}

bool deleteEntry(fw::Database& db, fw::RecordSet& row) {
    return changeBank(db, [&] { return row.DeleteRecord(); });
}

} // namespace

EntryEditor::EntryEditor(const EntryTable& table, const EntryControls& controls)
    : table_(table), c_(controls) {}

bool EntryEditor::listAll(const QString& listing) {
    c_.text->SetReadOnly(false);
    c_.title->SetReadOnly(false);
    if (!read(c_.rs, listing)) return false;
    QStringList titles;
    QVariantList ids;
    for (; !c_.rs.AtEOF(); c_.rs.MoveNext()) {
        titles << c_.rs.Field(table_.titleColumn).StringValue();
        ids << c_.rs.Field("ID").Value();
    }
    c_.list->AddRows(titles, ids);
    c_.rs.MoveFirst();
    display();
    return true;
}

void EntryEditor::select() {
    if (!openBankConnectionOrQuit(c_.db, c_.window)) return;
    c_.chosen->SetText(c_.list->Text());
    showFound(QString("SELECT * FROM %1 WHERE UPPER(%2) = UPPER(?)").arg(table_.table, table_.titleColumn),
              c_.chosen->Text());
    setEditButtons(addAsked_, updateAsked_, true);
}

void EntryEditor::showFound(const QString& sql, const QString& text) {
    if (!read(c_.rs, sql, {text})) c_.rs = {};
    if (showsRow()) c_.mode->SetText(EditingState);
    display();
}

void EntryEditor::display() {
    if (!showsRow()) return;
    const QString title = c_.rs.Field(table_.titleColumn).StringValue();
    const QString text = c_.rs.Field(table_.textColumn).StringValue();
    c_.title->SetText(title);
    c_.text->SetText(text);
    c_.cardTitle->SetText(title);
    c_.cardText->SetText(text);
}

bool EntryEditor::read(fw::RecordSet& into, const QString& sql, const QVariantList& params) {
    fw::RecordSet found;
    const BankRead result = readBank(c_.db, [&] {
        found = c_.db.SQLSelect(sql, params);
        return !found.IsNull();
    });
    if (result == BankRead::Done) {
        into = found;
        return true;
    }
    if (result == BankRead::Abandoned)
        fw::seam().Quit();
    else
        reportBankFailure(c_.db, table_.readFailure);
    return false;
}

void EntryEditor::unlockOrLock() {
    const bool unlock = fw::textEquals(c_.unlock->Caption(), "Unlock");
    c_.title->SetReadOnly(!unlock);
    c_.text->SetReadOnly(!unlock);
    c_.unlock->SetCaption(unlock ? "Lock" : "Unlock");
    setEditButtons(unlock, unlock, unlock);
}

void EntryEditor::titleKeyUp() {
    c_.cardTitle->SetText(c_.title->Text());
}

void EntryEditor::textKeyUp() {
    c_.cardText->SetText(c_.text->Text());
    setEditButtons(false, true, false);
}

void EntryEditor::startNew() {
    c_.title->SetFocus();
    c_.title->SetText("");
    c_.text->SetText("");
    c_.cardTitle->SetText("");
    c_.cardText->SetText("");
    c_.mode->SetText("New");
    setEditButtons(false, true, false);
}

void EntryEditor::save() {
    if (typingNew())
        storeNew();
    else if (showsRow())
        storeShown();
}

// The stored texts are trimmed; the list's new last row shows the title as typed. The new row
// becomes the row shown, and the fields go back to editing it, so a second Update changes it.
void EntryEditor::storeNew() {
    if (!insertEntry(c_.db, table_, fw::Trim(c_.title->Text()), fw::Trim(c_.text->Text()))) {
        reportBankFailure(c_.db, table_.saveFailure);
        return;
    }
    if (!read(c_.rs, QString("SELECT * FROM %1 WHERE ID = last_insert_rowid()").arg(table_.table)))
        c_.rs = {};
    c_.mode->SetText(EditingState);
    c_.list->AddRow(c_.title->Text());
    c_.list->SetRowTag(c_.list->LastIndex(), c_.rs.Field("ID").Value());
    countRows();
    setEditButtons(true, false, true);
}

// The list row of the changed entry shows its title as stored, so that selecting it finds it.
void EntryEditor::storeShown() {
    const QString title = fw::Trim(c_.title->Text());
    if (!writeEntry(c_.db, c_.rs, table_, title, fw::Trim(c_.text->Text()))) {
        reportBankFailure(c_.db, table_.saveFailure);
        return;
    }
    const int row = listRowOf(c_.rs.Field("ID").Value());
    if (row >= 0) c_.list->SetCell(row, 0, title);
    setEditButtons(true, false, true);
}

// The question names the stored title, the one that goes, also when the field has been changed
// since. The fields and the card keep their texts, but no stored row stands behind them any more.
void EntryEditor::deleteShown() {
    if (!showsRow() || typingNew()) return;
    if (deleteRefusal) {
        if (const QString refusal = deleteRefusal(); !refusal.isEmpty()) {
            fw::seam().MsgBox(refusal);
            return;
        }
    }
    const QString title = c_.rs.Field(table_.titleColumn).StringValue();
    if (fw::seam().MsgBox("Do you really want to delete definition " + title + "? ", 36, "") != fw::MsgYes)
        return;
    const QVariant id = c_.rs.Field("ID").Value();
    if (!deleteEntry(c_.db, c_.rs)) {
        reportBankFailure(c_.db, table_.deleteFailure);
        return;
    }
    c_.list->RemoveRow(listRowOf(id));
    c_.rs = {};
    countRows();
    setEditButtons(addAsked_, updateAsked_, false);
}

void EntryEditor::readAloud() {
    fw::seam().Speak(" ", true);
    fw::seam().Speak(c_.title->Text() + " !", false);
    fw::seam().Speak(c_.text->Text() + " .", false);
}

void EntryEditor::setEditButtons(bool add, bool update, bool remove) {
    addAsked_ = add;
    updateAsked_ = update;
    removeAsked_ = remove;
    showEditButtons();
}

void EntryEditor::showEditButtons() {
    c_.add->SetEnabled(addAsked_);
    c_.save->SetEnabled(updateAsked_ && (typingNew() || showsRow()));
    c_.remove->SetEnabled(removeAsked_ && showsRow() && !typingNew());
}

bool EntryEditor::showsRow() const {
    return !c_.rs.AtEOF() && !c_.rs.AtBOF();
}

bool EntryEditor::typingNew() const {
    return fw::textEquals(c_.mode->Text(), "New");
}

int EntryEditor::listRowOf(const QVariant& id) const {
    for (int row = 0; row < c_.list->ListCount(); ++row)
        if (c_.list->RowTag(row) == id) return row;
    return -1;
}

void EntryEditor::countRows() {
    fw::RecordSet counted;
    if (read(counted, QString("SELECT COUNT(*) AS Total FROM %1").arg(table_.table)))
        c_.count->SetText(fw::Format(fw::Val(counted.Field("Total").StringValue()), "0"));
}
