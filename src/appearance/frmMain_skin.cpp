// The study window's skin at opening: its backdrop, the question card's picture (at its own size)
// and the colours of its skin-coloured labels.
#include "appearance/SkinCatalogue.h"
#include "platform/Picture.h"
#include "study/frmMain.h"

namespace {

// The 36 skin-coloured labels, with the 13 that the Mixed scheme turns black.
std::vector<SkinLabel> skinLabels(const frmMain& w) {
    return {
        {w.lblChapter, false},
        {w.lblChapter1, false},
        {w.lblChapter2, false},
        {w.lblChapter3, false},
        {w.lblFont, false},
        {w.lblLevel, false},
        {w.lblCount, false},
        {w.lblTCount, false},
        {w.lblCorrect, false},
        {w.lblIncorrect, false},
        {w.lblCount2, false},
        {w.lblScore, false},
        {w.txtOption, true},
        {w.txtTimer2, true},
        {w.lbl2, true},
        {w.lblDate, true},
        {w.lblTime, true},
        {w.lblMarrowvale, true},
        {w.lblX, false},
        {w.lblState, true},
        {w.lblB, true},
        {w.txtSet, true},
        {w.sta11, false},
        {w.sta12, false},
        {w.lblSnoop, false},
        {w.lblQuizwright, false},
        {w.lblChapterName, false},
        {w.lblQuestionCount, true},
        {w.lblDatabaseCount, true},
        {w.staChap, false},
        {w.staI, false},
        {w.staC, false},
        {w.staQ, true},
        {w.staID, false},
        {w.sta15, false},
        {w.lblSpeak, true},
    };
}

} // namespace

void frmMain::CallWhite() {
    applyLabelScheme(skinLabels(*this), LabelScheme::White);
}

// The window keeps the skin it opened with until it is opened again. An empty or unknown name
// shows the designed night backdrop with the fallback skin's white labels (black ones would be
// lost on it), and leaves the card its designed picture.
void frmMain::GetColors() {
    const Skin& skin = shownSkin(txtSkin->Text());
    SetBackdrop(fw::ProjectPicture(skin.studyPicture));
    if (findSkin(txtSkin->Text())) Canvas1->SetBackdrop(fw::ProjectPicture(skin.cardPicture));
    runLabelScheme(*this, skin.schemeAtOpen);
}

void frmMain::CallBlack() {
    applyLabelScheme(skinLabels(*this), LabelScheme::Black);
}

// No skin uses it.
void frmMain::CallGray() {
    applyLabelScheme(skinLabels(*this), LabelScheme::Gray);
}

void frmMain::CallMixColors() {
    applyLabelScheme(skinLabels(*this), LabelScheme::Mixed);
}
