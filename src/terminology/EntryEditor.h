// The editing of a table of titled texts, one row an entry (a term and its definition, a chapter's
// review and its narrative), as the terminology library and the chapter-review notes window both
// do it: the list of titles, the title and text fields with the card labels that follow them key
// by key, Unlock and Lock, New, Update, Delete, Read, and the state of the editing buttons.
//
// Update and Delete work on the row shown, the current row of the window's record set, addressed
// by its rowid while that still holds the ID and the texts read with it (one that does not is
// told, and nothing is written); while no stored row is shown (after a Delete, or a lookup that
// found nothing) they are unavailable, so that nothing overwrites or removes a row the user does
// not see. After New and Update the stored row is the row shown and the fields go back to editing
// it. Every write is reported when it fails and changes nothing else then; the count changes only
// when a row is stored or deleted. Each list row carries its stored row's rowid, so that a pick
// shows the row of the list row picked, also among rows of one title, and Update and Delete reach
// the list row of the row they wrote whatever its text.
//
// Every read and write after opening waits for another program's lock and, while it stays, asks
// Retry/Cancel before anything changes; Cancel leaves the window, its fields and the bank as they
// were before the command, and never quits. Each write runs whole in one change, the count it
// shows read inside it, so that Retry stores it once.
#pragma once

#include "bank/BankConnection.h"
#include "bank/ListedRows.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

namespace fw {
class Database;
class Label;
class Listbox;
class MagicSpellerTA;
class PushButton;
class RecordSet;
class TextField;
class Window;
} // namespace fw

// The table an editor works on: its name, its title and text columns, and what the user is told
// when a read or a write fails.
struct EntryTable {
    const char* table;
    const char* titleColumn;
    const char* textColumn;
    const char* readFailure;
    const char* saveFailure;
    const char* deleteFailure;
};

// The window's state and controls the editor works through, all owned by the window.
struct EntryControls {
    fw::Window& window;
    fw::Database& db;  // the window's connection, made afresh at every selection
    fw::RecordSet& rs; // its current row is the row shown; always read through db
    fw::Listbox* list;
    fw::MagicSpellerTA* title;
    fw::MagicSpellerTA* text;
    fw::Label* cardTitle;
    fw::Label* cardText;
    fw::TextField* chosen; // the text of the last selected list row
    fw::TextField* mode;   // EntryEditor::EditingState, or "New" while a new entry is typed
    fw::TextField* count;
    fw::PushButton* unlock;
    fw::PushButton* add;
    fw::PushButton* save;
    fw::PushButton* remove;
};

class EntryEditor {
public:
    // The mode field's text while the fields edit the row shown, as at opening.
    static constexpr const char* EditingState = "txtLook";

    EntryEditor(const EntryTable& table, const EntryControls& controls);

    // Why the row shown may not be deleted, "" when it may, or nothing when that could not be read
    // (told already, or Cancel chosen); the window's own rule, asked before the question. A
    // refusal is said in a message box; either way nothing is deleted.
    std::function<std::optional<QString>()> deleteRefusal;

    // Opening, after the window's connection is made: the fields editable, the rows of `listing`
    // in the list in its order, each tagged with its rowid, and the first of them shown. False when
    // the rows could not be read (the user told, or Cancel chosen while another program holds the
    // bank): the window then closes again, so that it does not open.
    bool listAll(const QString& listing);
    // A selection: a fresh connection, the row of the list row picked (found by the rowid it
    // carries and the ID and texts read with it) shown, and Delete offered for it, locked or not. A
    // row no longer found is told, and no row is shown. A selection that cannot be read (Cancel
    // while another program holds the bank among them) keeps the connection, the row shown and the
    // buttons as they were.
    void select();
    // Makes the first row that the select finds for `key` the row shown. A row found is the one
    // Update and Delete then work on, so a new entry not yet stored is given up for it. Nothing
    // found shows no row: the fields and the card keep their texts, but no stored row stands
    // behind them any more. A failed read keeps the row shown.
    void showFound(const QString& sql, const QVariant& key);
    // Copies the row shown into the fields and the card; with none they keep what they show.
    void display();
    // Reads a select into `into`, waiting for another program's lock. False when the read failed
    // (said in a message box) or the person chose Cancel; `into` is then left as it was.
    bool read(fw::RecordSet& into, const QString& sql, const QVariantList& params = {});

    // The editing commands and keys.
    void unlockOrLock();
    void titleKeyUp();
    void textKeyUp();
    void startNew();
    void save();
    void deleteShown();
    // The fields as they stand, stored or not: what was being spoken stops first.
    void readAloud();
    // New, Update and Delete shown as last asked, where each can work now (after a lookup).
    void showEditButtons();

private:
    bool showsRow() const;
    bool typingNew() const;
    void setEditButtons(bool add, bool update, bool remove);
    int listRowOf(const QVariant& tag) const;
    void show(const fw::RecordSet& found);
    // Runs `change` as one change, waiting for another program's lock; a failure is told with
    // `failure`. True when it was stored.
    bool store(const std::function<bool()>& change, const char* failure);
    // The table's rows counted, inside a change.
    bool countInto(int& total);
    void showCount(int total);
    void storeNew();
    void storeShown();

    EntryTable table_;
    EntryControls c_;
    ListedRows listed_; // the rows the list shows
    bool addAsked_ = false, updateAsked_ = false, removeAsked_ = false;
};
