// Opening the contents window: its own connection to the question bank, the chapter list, the
// last session and statistics, the skin chooser and stored skin, the best score and the window
// mode, in the order the window has always taken them. Also the chapter list's refill and cursor.
#include "contents/frmContents.h"

#include "appearance/SkinCatalogue.h"
#include "bank/BankConnection.h"
#include "bank/BankStatements.h"
#include "platform/Controls.h"
#include "platform/Listbox.h"
#include "platform/Picture.h"
#include "platform/Text.h"

void frmContents::Event_Open() {
    ResizeMode(0);

    if (!openBankConnectionOrQuit(QR5D, *this)) return;

    grpQuizwright->SetVisible(true);
    addChapterRows();
    GetScore();
    cmdGet->Push();
    for (const Skin& skin : skinCatalogue())
        cmbSkin->AddRow(skin.name);
    applyStoredSkin();
    GetLastScore();
    takeStoredWindowMode();
}

// The chapters in the order the table gives them, duplicates kept, none selected.
void frmContents::addChapterRows() {
    rs = QR5D.SQLSelect(bank::sql::ChapterList);
    while (!rs.AtEOF()) {
        List1->AddRow(rs.Field("Chapter").StringValue());
        rs.MoveNext();
    }
}

void frmContents::LoadList() {
    List1->DeleteAllRows();
    addChapterRows();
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
