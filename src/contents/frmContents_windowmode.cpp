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
// disabled. A text other than "Max" and "Normal" (or no Recall row at all) leaves both enabled. A
// mode that cannot be read leaves the title and both items as designed.
BankRead frmContents::takeStoredWindowMode(const QString& inUse) {
    fw::RecordSet recall;
    const BankRead read = readBankRowsTold(QR5D, recall, bank::sql::RecallRows, {}, inUse,
                                           "The window mode could not be read.", "Recall");
    if (read != BankRead::Done) return read;
    txtDetect->SetText(recall.Field("Count").StringValue());
    SetTitle(Title() + " - " + txtDetect->Text());
    if (fw::textEquals(txtDetect->Text(), "Max"))
        enableModeItems(false, true);
    else if (fw::textEquals(txtDetect->Text(), "Normal"))
        enableModeItems(true, false);
    return read;
}

void frmContents::Timer2_Action() {
    if (fw::textEquals(txtDetect->Text(), "Max")) Maximize();
}

bool frmContents::mnuMax_Action() {
    if (!setWindowMode("Max")) return false;
    Maximize();
    Refresh(true);
    enableModeItems(false, true);
    return false;
}

bool frmContents::mnuNormal_Action() {
    if (!setWindowMode("Normal")) return false;
    Restore();
    Refresh(true);
    enableModeItems(true, false);
    return false;
}

// Stores the mode in the first Recall row and takes it for this run. When it cannot be stored
// (no Recall row, a failed write) the run keeps the choice and the user is told it will not last.
// Cancel while another program holds the bank changes nothing: false, and the window, its title
// and the items stay as they were.
bool frmContents::setWindowMode(const QString& mode) {
    const BankRead stored = changeBankAsked(
        QR5D,
        [&] {
            fw::RecordSet recall = QR5D.SQLSelect(bank::sql::RecallRows);
            return writeBankRow(QR5D, recall, {{"Count", mode}});
        },
        "The window mode could not be saved; it applies until the program ends.");
    if (stored == BankRead::Abandoned) return false;
    txtDetect->SetText(mode);
    SetTitle(ModeTitle + txtDetect->Text());
    return true;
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
