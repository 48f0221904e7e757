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

// Inserts an entry and reads its new row back into `stored`: true only when both reached the file.
bool insertEntry(fw::Database& db, const EntryTable& table, const QString& title, const QString& text,
                 fw::RecordSet& stored) {
    fw::DatabaseRecord row;
    row.Column(table.titleColumn, title);
    row.Column(table.textColumn, text);
    if (!db.InsertRecord(table.table, row)) return false;
    // By its rowid: where ID is a plain column the new row's ID is NULL, and another row's ID may
    // equal the new rowid.
    stored = db.SQLSelect(QString("SELECT * FROM %1 WHERE rowid = last_insert_rowid()").arg(table.table));
    return !stored.IsNull();
}

const char* const kEntryChanged =
    "The entry on screen was changed or removed by another program.  Please pick it again from the list.";
const char* const kPickedGone = "The entry picked was changed or removed by another program.  Please close "
                                "this window and open it again to list the entries as they are now.";

} // namespace

EntryEditor::EntryEditor(const EntryTable& table, const EntryControls& controls)
    : table_(table), c_(controls) {}

bool EntryEditor::listAll(const QString& listing) {
    c_.text->SetReadOnly(false);
    c_.title->SetReadOnly(false);
    if (!read(c_.rs, listing, {})) return false;
    QStringList titles;
    QVariantList tags;
    for (; !c_.rs.AtEOF(); c_.rs.MoveNext()) {
        titles << c_.rs.Field(table_.titleColumn).StringValue();
        tags << listed_.add(c_.rs);
    }
    c_.list->AddRows(titles, tags);
    c_.rs.MoveFirst();
    display();
    return true;
}

// The fresh connection and the read wait for another program's lock together, so a pick asks at
// most once; the window takes the connection only with the row read through it, which Update and
// Delete then write through it. The row is read by its rowid and the ID and texts read with it, so
// that a rowid another program's VACUUM gave to another row shows nothing, also where IDs are NULL
// or repeated; the person is told, and the fields and the card keep what they showed, with no
// stored row behind them. A list row without a tag (none is, once listed) is looked up by its
// title, the first stored in any letter case.
void EntryEditor::select() {
    const QString text = c_.list->Text();
    const int picked = c_.list->ListIndex();
    const QVariant tag = picked >= 0 ? c_.list->RowTag(picked) : QVariant();
    fw::Database fresh;
    fw::RecordSet found;
    const BankRead result = readBank(
        fresh,
        [&] {
            if (!fresh.IsConnected()) fresh = openBankConnection();
            if (!fresh.IsConnected()) return false;
            found = tag.isValid()
                        ? fresh.SQLSelect(
                              QString("SELECT * FROM %1 WHERE %2").arg(table_.table, listed_.where(tag)),
                              listed_.values(tag))
                        : fresh.SQLSelect(QString("SELECT * FROM %1 WHERE UPPER(%2) = UPPER(?)")
                                              .arg(table_.table, table_.titleColumn),
                                          {text});
            return !found.IsNull();
        },
        BankInUseCancelLeaves);
    if (result == BankRead::Failed) reportBankFailure(fresh, table_.readFailure);
    if (result != BankRead::Done) return;
    c_.db = fresh;
    c_.chosen->SetText(text);
    show(found);
    setEditButtons(addAsked_, updateAsked_, true);
    if (picked >= 0 && !showsRow()) fw::seam().MsgBox(kPickedGone);
}

void EntryEditor::showFound(const QString& sql, const QVariant& key) {
    fw::RecordSet found;
    if (read(found, sql, {key})) show(found);
}

void EntryEditor::show(const fw::RecordSet& found) {
    c_.rs = found;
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
    const BankRead result = readBankRows(c_.db, into, sql, params, BankInUseCancelLeaves);
    if (result == BankRead::Failed) reportBankFailure(c_.db, table_.readFailure);
    return result == BankRead::Done;
}

// A row written or deleted only while its rowid still holds the ID read with it: where it does not
// (another program removed it, or its VACUUM gave the rowid to another row) nothing is written.
bool EntryEditor::store(const std::function<bool()>& change, const char* failure) {
    return changeBankAsked(c_.db, change, [&] {
               if (c_.db.RowGone())
                   fw::seam().MsgBox(kEntryChanged);
               else
                   reportBankFailure(c_.db, failure);
           }) == BankRead::Done;
}

bool EntryEditor::countInto(int& total) {
    const fw::RecordSet counted =
        c_.db.SQLSelect(QString("SELECT COUNT(*) AS Total FROM %1").arg(table_.table));
    total = int(fw::Val(counted.Field("Total").StringValue()));
    return !counted.IsNull();
}

void EntryEditor::showCount(int total) {
    c_.count->SetText(fw::Format(total, "0"));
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
    fw::RecordSet stored;
    int total = 0;
    if (!store(
            [&] {
                return insertEntry(c_.db, table_, fw::Trim(c_.title->Text()), fw::Trim(c_.text->Text()),
                                   stored) &&
                       countInto(total);
            },
            table_.saveFailure))
        return;
    c_.rs = stored;
    c_.mode->SetText(EditingState);
    c_.list->AddRow(c_.title->Text());
    c_.list->SetRowTag(c_.list->LastIndex(), listed_.add(c_.rs));
    showCount(total);
    setEditButtons(true, false, true);
}

// The list row of the changed entry shows its title as stored, and keeps the row as written, so
// that selecting it finds it.
void EntryEditor::storeShown() {
    const QString title = fw::Trim(c_.title->Text());
    const BankRowTexts texts = {{table_.titleColumn, title}, {table_.textColumn, fw::Trim(c_.text->Text())}};
    if (!store([&] { return writeBankRow(c_.db, c_.rs, texts); }, table_.saveFailure)) return;
    const int row = listRowOf(listed_.add(c_.rs));
    if (row >= 0) c_.list->SetCell(row, 0, title);
    setEditButtons(true, false, true);
}

// The question names the stored title, the one that goes, also when the field has been changed
// since. The fields and the card keep their texts, but no stored row stands behind them any more.
void EntryEditor::deleteShown() {
    if (!showsRow() || typingNew()) return;
    if (deleteRefusal) {
        const std::optional<QString> refusal = deleteRefusal();
        if (!refusal) return;
        if (!refusal->isEmpty()) {
            fw::seam().MsgBox(*refusal);
            return;
        }
    }
    const QString title = c_.rs.Field(table_.titleColumn).StringValue();
    if (fw::seam().MsgBox("Do you really want to delete definition " + title + "? ", 36, "") != fw::MsgYes)
        return;
    const QVariant tag = ListedRows::tagOf(c_.rs);
    int total = 0;
    if (!store([&] { return c_.rs.DeleteRecord() && countInto(total); }, table_.deleteFailure)) return;
    c_.list->RemoveRow(listRowOf(tag));
    listed_.remove(tag);
    c_.rs = {};
    showCount(total);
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

int EntryEditor::listRowOf(const QVariant& tag) const {
    for (int row = 0; row < c_.list->ListCount(); ++row)
        if (c_.list->RowTag(row) == tag) return row;
    return -1;
}
