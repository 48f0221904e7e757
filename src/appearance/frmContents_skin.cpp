// The contents window's skin: the skin chooser, the label colour schemes and the list row colours.
#include "appearance/SettingsRow.h"
#include "appearance/SkinCatalogue.h"
#include "contents/frmContents.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/Listbox.h"
#include "platform/Picture.h"
#include "platform/Text.h"

#include <functional>
#include <utility>

namespace {

// The seventeen skin-coloured labels; the chapter-authoring panel's four turn black when mixed.
std::vector<SkinLabel> skinLabels(const frmContents& w) {
    return {
        {w.lblChapter, false}, {w.lblScore, false},   {w.txtLastScore, false}, {w.lblPercent, false},
        {w.Reset, false},      {w.lbl2, false},       {w.staCount, false},     {w.lbl1, false},
        {w.staScores, false},  {w.staScores2, false}, {w.lbl5, false},         {w.txtChk, false},
        {w.lbl3, false},       {w.lbl4, true},        {w.lblSelect, true},     {w.lblSource, true},
        {w.lblDes, true},
    };
}

// A row's background in the skin's fills. The fallback skin stands in for an unknown name, so the
// white text never lands on the list's white ground. Where the selected row would look like the
// others (Marrowvale 1 has no fills at all), it is outlined in the text colour so it stays visible.
bool paintSkinRow(const frmContents& w, const fw::Listbox& list, fw::Graphics& g, int row) {
    const Skin& skin = shownSkin(w.txtSkin->Text());
    const bool selected = row == list.ListIndex();
    if (skin.rowColour) {
        g.ForeColor = QColor(selected && skin.selectedRowColour ? *skin.selectedRowColour : *skin.rowColour);
        g.FillRect(0, 0, g.Width(), g.Height());
    }
    if (selected && (!skin.selectedRowColour || skin.selectedRowColour == skin.rowColour)) {
        g.ForeColor = QColor(skin.rowTextColour);
        g.DrawRect(0, 0, g.Width() - 1, g.Height() - 1);
    }
    return true;
}

// Every row's text, the selected row's included, in the skin's text colour; the list draws it.
bool colourSkinText(const frmContents& w, fw::Graphics& g) {
    g.ForeColor = QColor(shownSkin(w.txtSkin->Text()).rowTextColour);
    return false;
}

} // namespace

void frmContents::Event_Paint(fw::Graphics& g) {
    paintSkinPicture(g, currentSkinName(), &Skin::contentsPicture);
}

// The painted skin picture follows the window's size at every step of a drag and once it ends.
void frmContents::Event_Resized() {
    Refresh(true);
}

void frmContents::Event_Resizing() {
    Refresh(true);
}

// txtSkin names the chosen skin before the lists repaint, since they paint their rows in the colours
// it names and the window's repaint at the end does not paint the rows again: rows repainted while
// it still named the previous skin kept that skin's colours until a row was clicked. The choice is
// stored first: Cancel while another program holds the bank leaves the skin and the pop-up as they
// were.
void frmContents::cmbSkin_Change() {
    if (fw::textEquals(cmbSkin->Text(), "Available Skins")) {
        skinRowShown_ = cmbSkin->ListIndex();
        return;
    }
    if (storeSkin(cmbSkin->Text()) == BankRead::Abandoned) {
        const std::function<void()> pick = std::exchange(cmbSkin->Change, nullptr);
        cmbSkin->SetListIndex(skinRowShown_);
        cmbSkin->Change = pick;
        return;
    }
    skinRowShown_ = cmbSkin->ListIndex();
    txtSkin->SetText(cmbSkin->Text());
    if (const Skin* skin = findSkin(cmbSkin->Text())) {
        SetBackdrop(fw::ProjectPicture(skin->contentsPicture));
        runLabelScheme(*this, skin->schemeChosen);
        for (fw::Listbox* list : {List1, List2}) {
            list->Refresh();
            list->InvalidateCell(-1, -1);
            UpdateNow();
        }
    }
    List1->Refresh();
    List2->Refresh();
    List1->InvalidateCell(-1, -1);
    List2->InvalidateCell(-1, -1);
    UpdateNow();
    Refresh(true);
}

// The choice is kept for the next start; it stands for this run even when it cannot be stored.
BankRead frmContents::storeSkin(const QString& name) {
    return storeSettings(QR5D, rs2, "The skin",
                         [&name](fw::RecordSet& row) { row.Field("skin").SetStringValue(fw::Trim(name)); });
}

void frmContents::CallWhite() {
    applyLabelScheme(skinLabels(*this), LabelScheme::White);
}

void frmContents::CallBlack() {
    applyLabelScheme(skinLabels(*this), LabelScheme::Black);
}

// No skin uses it.
void frmContents::CallGray() {
    applyLabelScheme(skinLabels(*this), LabelScheme::Gray);
}

void frmContents::CallMixColors() {
    applyLabelScheme(skinLabels(*this), LabelScheme::Mixed);
}

bool frmContents::List1_CellBackgroundPaint(fw::Graphics& g, int row, int) {
    return paintSkinRow(*this, *List1, g, row);
}

bool frmContents::List1_CellTextPaint(fw::Graphics& g, int, int, int, int) {
    return colourSkinText(*this, g);
}

bool frmContents::List2_CellBackgroundPaint(fw::Graphics& g, int row, int) {
    return paintSkinRow(*this, *List2, g, row);
}

bool frmContents::List2_CellTextPaint(fw::Graphics& g, int, int, int, int) {
    return colourSkinText(*this, g);
}
