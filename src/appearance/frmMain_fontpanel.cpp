// The question text's appearance (typeface, size and colour of the question, the four choices and
// the notes) as the settings row holds it, and the font panel that changes it.
#include "appearance/SettingsRow.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "study/frmMain.h"

#include <array>

namespace {

const QString kPrompt = QStringLiteral("Select A New Type Face");

// In the order the appearance is always applied.
std::array<fw::MagicSpellerTA*, 6> textAreas(const frmMain& w) {
    return {w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD, w.txtNotes};
}

bool isReturnOrEnter(const QString& key) {
    return key == fw::Chr(13) || key == fw::Chr(3);
}

} // namespace

// Every display shows the stored appearance again. Without the settings row, or when it cannot be
// read (while another program holds the bank among them), the areas keep the appearance they show;
// opening has said what the bank lacks.
void frmMain::CallFonts() {
    if (refreshSettings(QR5D, rs2) == BankRead::Done && !rs2.AtEOF()) {
        recTextColor->SetFillColor(rs2.Field("backcolor").ColorValue());
        txtFont->SetText(rs2.Field("fontmain").StringValue());
        txtFontSize->SetText(rs2.Field("fontbold").StringValue());
    }
    applyTextAppearance();
}

void frmMain::applyTextAppearance() {
    for (fw::MagicSpellerTA* area : textAreas(*this))
        area->SetTextFont(txtFont->Text());
    shownTextSize = textSizeFromText(txtFontSize->Text());
    for (fw::MagicSpellerTA* area : textAreas(*this))
        area->SetTextSize(shownTextSize);
    for (fw::MagicSpellerTA* area : textAreas(*this))
        area->SetTextColor(recTextColor->FillColor());
}

// The resizing kit puts the areas back at their designed size; the user's size stands instead.
void frmMain::Event_ControlsScaled() {
    for (fw::MagicSpellerTA* area : textAreas(*this))
        area->SetTextSize(shownTextSize);
}

void frmMain::openFontPanel() {
    canFont->SetVisible(true);
    cmb2->SetText(kPrompt);
}

bool frmMain::lblFont_MouseDown(int, int) {
    openFontPanel();
    return false;
}

bool frmMain::ChangeType_Action() {
    openFontPanel();
    return false;
}

// Return and Enter are taken here: passed on, they would also push the window's default button,
// Next, and move off the question whose text was just resized.
bool frmMain::txtFontSize_KeyDown(const QString& key) {
    if (!isReturnOrEnter(key)) return false;
    cmdOk->Push();
    return true;
}

// Taken for the same reason; a typeface is stored as it is picked, so they confirm nothing more.
bool frmMain::cmb2_KeyDown(const QString& key) {
    return isReturnOrEnter(key);
}

bool frmMain::recTextColor_MouseDown(int, int) {
    cmdColor->Push();
    return false;
}

// Stored before it is applied: Cancel while another program holds the bank leaves the panel open
// and the areas as they were. A write that fails otherwise is told, and the choice still applies
// for this run.
void frmMain::cmdOk_Action() {
    storeTextAppearance();
}

BankRead frmMain::storeTextAppearance() {
    const BankRead stored =
        storeSettings(QR5D, rs2, "The type face", [this](fw::RecordSet& row) { assignTextAppearance(row); });
    if (stored == BankRead::Abandoned) return stored;
    canFont->SetVisible(false);
    applyTextAppearance();
    return stored;
}

void frmMain::assignTextAppearance(fw::RecordSet& row) const {
    row.Field("fontmain").SetStringValue(txtFont->Text());
    row.Field("fontbold").SetStringValue(txtFontSize->Text());
    row.Field("backcolor").SetColorValue(recTextColor->FillColor());
}

// The printer's size goes back to 10 with the rest; the print-out's title colour stays. The
// defaults take hold only once stored: a failed write leaves the colour, the fields and the areas
// as they were, so that the next Ok stores what is shown (and Ok would only fail again at the same
// write and say so a second time).
void frmMain::cmdDefaults_Action() {
    const QColor black(0, 0, 0);
    const BankRead stored = storeSettings(QR5D, rs2, "The type face", [&black](fw::RecordSet& row) {
        row.Field("backcolor").SetColorValue(black);
        row.Field("fontmain").SetStringValue("System");
        row.Field("fontbold").SetStringValue("0");
        row.Field("fontItal").SetStringValue("10");
    });
    if (stored != BankRead::Done) return;
    recTextColor->SetFillColor(black);
    txtFont->SetText("System");
    txtFontSize->SetText("0");
    cmdOk->Push();
}

void frmMain::cmdColor_Action() {
    QColor chosen(0, 0, 0);
    if (!fw::seam().SelectColor(chosen, "Choose a color")) return;
    // Cancel while another program holds the bank leaves the colour shown as it was.
    const BankRead stored = storeSettings(QR5D, rs2, "The type face", [&chosen](fw::RecordSet& row) {
        row.Field("backcolor").SetColorValue(chosen);
    });
    if (stored != BankRead::Abandoned) recTextColor->SetFillColor(chosen);
}

void frmMain::cmb2_Open() {
    cmb2->AddRows(fw::seam().Fonts());
}

// Opening the panel puts the prompt into the box, which is no typeface to keep. A pick cancelled
// while another program holds the bank leaves the typeface field as it was and puts the prompt
// back, so that the same typeface picked again is a pick.
void frmMain::cmb2_Change() {
    if (fw::textEquals(cmb2->Text(), kPrompt)) return;
    const QString picked = cmb2->Text();
    if (storeSettings(QR5D, rs2, "The type face", [&](fw::RecordSet& row) {
            row.Field("fontmain").SetStringValue(picked);
            row.Field("fontbold").SetStringValue(txtFontSize->Text());
        }) == BankRead::Abandoned) {
        cmb2->SetText(kPrompt);
        return;
    }
    txtFont->SetText(picked);
}
