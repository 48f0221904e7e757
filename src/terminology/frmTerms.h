// The terminology library: every stored term in an alphabetical list, a card with the chosen term
// and its definition, a search that looks a term up as it is typed, Read, and the editing of the
// Terms table (Unlock and Lock, New, Update, Delete). The window's design, its opening, browsing
// and search live in frmTerms.cpp; the editing commands in frmTerms_editing.cpp.
#pragma once

#include "platform/Database.h"
#include "platform/ElasticWindow.h"
#include "terminology/EntryEditor.h"

#include <optional>

namespace fw {
class Canvas;
class GroupBox;
class Label;
class Listbox;
class MagicSpellerTA;
class PushButton;
class TextField;
} // namespace fw

class frmTerms : public fw::ElasticWindow {
    Q_OBJECT
public:
    // txtLook's text while the fields edit the row shown, as at opening; "New" while they hold a
    // new term.
    static constexpr const char* EditingState = EntryEditor::EditingState;

    // Declared properties.
    fw::RecordSet rs;  // the row the card shows is its current row; no current row, no row shown
    fw::Database QR5D; // the window's own connection, made afresh at every change of the selection

    // Controls, in the window's creation order.
    fw::Listbox* List1 = nullptr;
    fw::MagicSpellerTA* txtDef = nullptr;
    fw::MagicSpellerTA* txtTerm = nullptr;
    fw::PushButton* cmdExit = nullptr;
    fw::TextField* txtK = nullptr; // the text of the last selected list row
    fw::Canvas* Canvas1 = nullptr;
    fw::PushButton* cmdRead = nullptr;
    fw::Label* lblTerm = nullptr;
    fw::Label* lblDef = nullptr;
    fw::GroupBox* GroupBox1 = nullptr;
    fw::PushButton* cmdUnlock = nullptr;
    fw::PushButton* cmdNew = nullptr;
    fw::PushButton* cmdSave = nullptr;
    fw::PushButton* cmdDelete = nullptr;
    fw::TextField* txtLook = nullptr; // the editing state: "New" while a new term is being typed
    fw::Canvas* Canvas2 = nullptr;
    fw::PushButton* cmdCreate = nullptr;
    fw::TextField* txtCount = nullptr;
    fw::Label* StaticText1 = nullptr;
    fw::PushButton* PushButton1 = nullptr;
    fw::TextField* txtSearch = nullptr;
    fw::Label* lblSearch = nullptr;

    // Copies the current row of rs into the edit fields and the card.
    void UpDateDisplay();

    // Browsing (frmTerms.cpp).
    void List1_Change();
    void txtSearch_KeyUp(const QString& key);
    bool lblSearch_MouseDown(int x, int y);
    void cmdRead_Action();
    void cmdCreate_Action();
    void cmdExit_Action();

    // Editing (frmTerms_editing.cpp).
    void cmdUnlock_Action();
    void cmdNew_Action();
    void cmdSave_Action();
    void cmdDelete_Action();
    void PushButton1_Action();
    void txtTerm_KeyUp(const QString& key);
    void txtDef_KeyUp(const QString& key);
    bool GroupBox1_KeyDown(const QString& key);

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;

private:
    // Made once the controls are (CreateControls).
    std::optional<EntryEditor> editor_;
};
