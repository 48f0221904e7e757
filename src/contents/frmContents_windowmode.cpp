// The window mode, "Max" or "Normal": kept in the first Recall row's Count, shown at the end of
// the title, applied by Timer2 right after opening and switched by the two Options items. The
// study window and the printing centre read it from txtDetect when they open.
#include "contents/frmContents.h"

#include "bank/BankJobs.h"
#include "bank/BankStatements.h"
#include "platform/Controls.h"
#include "platform/Menu.h"
#include "platform/Text.h"

// At open: the stored mode into txtDetect and the title, and the item that would change nothing
// disabled. A text other than "Max" and "Normal" (or no Recall row at all) leaves both enabled.
void frmContents::takeStoredWindowMode() {
    fw::RecordSet recall = QR5D.SQLSelect(bank::sql::RecallRows);
    txtDetect->SetText(recall.Field("Count").StringValue());
    SetTitle(Title() + " - " + txtDetect->Text());
    if (fw::textEquals(txtDetect->Text(), "Max"))
        enableModeItems(false, true);
    else if (fw::textEquals(txtDetect->Text(), "Normal"))
        enableModeItems(true, false);
}

void frmContents::Timer2_Action() {
    if (fw::textEquals(txtDetect->Text(), "Max")) Maximize();
}

bool frmContents::mnuMax_Action() {
    setWindowMode("Max");
    Maximize();
    Refresh(true);
    enableModeItems(false, true);
    return false;
}

bool frmContents::mnuNormal_Action() {
    setWindowMode("Normal");
    Restore();
    Refresh(true);
    enableModeItems(true, false);
    return false;
}

// Stores the mode in the first Recall row and takes it for this run. When it cannot be stored
// (no Recall row, a failed write) the run keeps the choice and the user is told it will not last.
void frmContents::setWindowMode(const QString& mode) {
    fw::RecordSet recall = QR5D.SQLSelect(bank::sql::RecallRows);
    const bool stored = writeBankRow(QR5D, recall, {{"Count", mode}});
    txtDetect->SetText(mode);
    SetTitle(ModeTitle + txtDetect->Text());
    if (!stored)
        reportBankFailure(QR5D, "The window mode could not be saved; it applies until the program ends.");
}

// AutoEnable as the window has always switched it; with no code that enables menu items, an item
// whose AutoEnable is off stays disabled.
void frmContents::enableModeItems(bool maxItem, bool normalItem) {
    for (auto [name, on] : {std::pair{"mnuMax", maxItem}, std::pair{"mnuNormal", normalItem}})
        if (fw::MenuItem* item = Item(name)) {
            item->SetAutoEnable(on);
            item->SetEnabled(on);
        }
}
