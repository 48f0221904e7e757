// The contents window's skin: backdrop painting, label colour schemes, list row colours and the
// skin chooser. Named stubs until the skins are built; the window keeps its designed colours.
#include "contents/frmContents.h"

// Draws the skin's window picture over the whole window.
void frmContents::Event_Paint(fw::Graphics&) {}
// Refreshes the window after the resizing kit's pass.
void frmContents::Event_Resized() {}
// Refreshes the window after the resizing kit's pass.
void frmContents::Event_Resizing() {}
// Applies and stores the chosen skin.
void frmContents::cmbSkin_Change() {}
// Colours the skin-coloured labels white.
void frmContents::CallWhite() {}
// Colours the skin-coloured labels black.
void frmContents::CallBlack() {}
// Colours the skin-coloured labels gray; no skin uses it.
void frmContents::CallGray() {}
// Colours the skin-coloured labels white, four of them black.
void frmContents::CallMixColors() {}
// Fills a chapter row with the skin's row or selection colour.
bool frmContents::List1_CellBackgroundPaint(fw::Graphics&, int, int) {
    return false;
}
// Sets the skin's text colour for a chapter row.
bool frmContents::List1_CellTextPaint(fw::Graphics&, int, int, int, int) {
    return false;
}
// Fills a question row with the skin's row or selection colour.
bool frmContents::List2_CellBackgroundPaint(fw::Graphics&, int, int) {
    return false;
}
// Sets the skin's text colour for a question row.
bool frmContents::List2_CellTextPaint(fw::Graphics&, int, int, int, int) {
    return false;
}
