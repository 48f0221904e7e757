// Opening the contents window: its own connection to the question bank, the chapter list, the
// last session and statistics, the skin chooser and stored skin, the best score and the window
// mode, in the order the window has always taken them. Also the chapter list's refill and cursor.
#include "contents/frmContents.h"

#include "app/frmSplash.h"
#include "appearance/SkinCatalogue.h"
#include "bank/BankConnection.h"
#include "bank/BankJobs.h"
#include "bank/BankStatements.h"
#include "platform/Controls.h"
#include "platform/Listbox.h"
#include "platform/Picture.h"
#include "platform/Text.h"

#include <algorithm>

void frmContents::Event_Open() {
    ResizeMode(0);

    const BankOpening opening = openingAtStartUp() ? BankOpening::StartUp : BankOpening::FromWindow;
    if (!openBankConnectionOrQuit(QR5D, *this, opening)) return;

    // Every read waits for another program's lock; Cancel on any of them ends the opening.
    const QString inUse = bankInUseAt(opening);
    grpQuizwright->SetVisible(true);
    fw::RecordSet chapters;
    const BankRead chaptersRead = readChapterRows(QR5D, chapters, inUse);
    if (chaptersRead == BankRead::Abandoned) return abandonOpening(*this, opening);
    addChapterRows(chapters);
    if (GetScore(inUse) == BankRead::Abandoned || showStatistics(inUse) == BankRead::Abandoned)
        return abandonOpening(*this, opening);
    for (const Skin& skin : skinCatalogue())
        cmbSkin->AddRow(skin.name);
    applyStoredSkin();
    if (GetLastScore(inUse) == BankRead::Abandoned || takeStoredWindowMode(inUse) == BankRead::Abandoned)
        return abandonOpening(*this, opening);
}

// At start-up nothing of the program is open but the splash window, which only hands over to this
// one: Cancel on another program's lock then has nothing to go back to and quits. Opened again
// later (its close box closed it beside another window), this window leaves that one shown.
bool frmContents::openingAtStartUp() const {
    return std::ranges::all_of(fw::AllWindows(), [this](const fw::Window* window) {
        return window == this || window->IsClosed() || qobject_cast<const frmSplash*>(window);
    });
}

// The chapters read, in the order the table gives them, duplicates kept, none selected; a set that
// could not be read adds none.
void frmContents::addChapterRows(fw::RecordSet chapters) {
    for (; !chapters.AtEOF(); chapters.MoveNext())
        List1->AddRow(chapters.Field("Chapter").StringValue());
}

// A list that cannot be read again keeps the rows it shows, never shown emptied.
void frmContents::LoadList() {
    fw::RecordSet chapters;
    if (readChapterRows(QR5D, chapters) != BankRead::Done) return;
    List1->DeleteAllRows();
    addChapterRows(chapters);
}

// The backdrop and label scheme of the skin named in txtSkin, or of the fallback skin when the name
// is none of the skins; txtSkin and the stored row keep the name as stored.
void frmContents::applyStoredSkin() {
    const Skin& skin = shownSkin(txtSkin->Text());
    SetBackdrop(fw::ProjectPicture(skin.contentsPicture));
    runLabelScheme(*this, skin.schemeAtOpen);
}

void frmContents::List1_MouseEnter() {
    List1->SetMouseCursor(fw::Cursor::Finger);
}

// The list needs nothing when it opens; the statistics fill it.
void frmContents::List2_Open() {}
