// The contents window's skin: backdrop painting, label colour schemes, list row colours and the
// skin chooser. Until the skins are built the window keeps its designed colours.
#include "app/NotAvailable.h"
#include "contents/frmContents.h"

// Not built yet: draws the skin's window picture over the whole window.
void frmContents::Event_Paint(fw::Graphics&) {}

// Not built yet: refreshes the window after the resizing kit's pass.
void frmContents::Event_Resized() {}

// Not built yet: refreshes the window after the resizing kit's pass.
void frmContents::Event_Resizing() {}

// Not built yet: applies and stores the chosen skin.
void frmContents::cmbSkin_Change() {
    notAvailableYet();
}

// Not built yet: colours the skin-coloured labels white.
void frmContents::CallWhite() {}

// Not built yet: colours the skin-coloured labels black.
void frmContents::CallBlack() {}

// Not built yet: colours the skin-coloured labels gray; no skin uses it.
void frmContents::CallGray() {}

// Not built yet: colours the skin-coloured labels white, four of them black.
void frmContents::CallMixColors() {}

// Not built yet: fills a chapter row with the skin's row or selection colour.
bool frmContents::List1_CellBackgroundPaint(fw::Graphics&, int, int) {
    return false;
}

// Not built yet: sets the skin's text colour for a chapter row.
bool frmContents::List1_CellTextPaint(fw::Graphics&, int, int, int, int) {
    return false;
}

// Not built yet: fills a question row with the skin's row or selection colour.
bool frmContents::List2_CellBackgroundPaint(fw::Graphics&, int, int) {
    return false;
}

// Not built yet: sets the skin's text colour for a question row.
bool frmContents::List2_CellTextPaint(fw::Graphics&, int, int, int, int) {
    return false;
}
