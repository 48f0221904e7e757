// The chapter-review notes window: one narrative per chapter, kept in the Recall table (the title
// in Chapter, the narrative in Time), listed in table order, shown, read aloud and edited. Only the
// contents window's hidden "Try New Review Feature" button opens it. The design, the opening,
// browsing, Read and Exit live in frmReview.cpp; the editing commands in frmReview_editing.cpp,
// over the entry editing it shares with the terminology library (EntryEditor).
#pragma once

#include "platform/Database.h"
#include "platform/Window.h"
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

class frmReview : public fw::Window {
    Q_OBJECT
public:
    // Declared properties.
    fw::RecordSet rs;  // the narrative shown is its current row; no current row, none shown
    fw::Database QR5D; // the window's own connection, made afresh at every change of the selection

    // Controls, in the window's creation order.
    fw::Listbox* List1 = nullptr;
    fw::MagicSpellerTA* txtDef = nullptr;  // the narrative
    fw::MagicSpellerTA* txtTerm = nullptr; // its title
    fw::Label* StaticText1 = nullptr;
    fw::TextField* txtK = nullptr; // the title last chosen in the list
    fw::Canvas* Canvas1 = nullptr;
    fw::Label* lblTerm = nullptr;
    fw::Label* lblDef = nullptr;
    fw::GroupBox* GroupBox1 = nullptr;
    fw::PushButton* cmdUnlock = nullptr;
    fw::PushButton* cmdNew = nullptr;
    fw::PushButton* cmdSave = nullptr;
    fw::PushButton* cmdDelete = nullptr;
    fw::PushButton* PushButton1 = nullptr;
    fw::PushButton* cmdExit = nullptr;
    fw::TextField* txtLook = nullptr; // the editing state: "New" while a new narrative is typed
    fw::TextField* txtCount = nullptr;
    fw::PushButton* cmdRead = nullptr;
    fw::Label* StaticText2 = nullptr;
    fw::Label* StaticText3 = nullptr;

    // Copies the current row of rs into the fields and the card labels.
    void UpDateDisplay();

    // Browsing (frmReview.cpp).
    void List1_Change();
    void cmdRead_Action();
    void cmdExit_Action();

    // Editing (frmReview_editing.cpp).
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
    void Event_Close() override;

private:
    // Why the narrative shown may not be deleted, "", or nothing when that could not be read
    // (frmReview_editing.cpp).
    std::optional<QString> deleteRefusal();

    // Made once the controls are (CreateControls).
    std::optional<EntryEditor> editor_;
};
