// The font panel over the card's upper right: the typeface box and field, the size, the colour
// swatch and Ok and Defaults; also a hidden Update button of the dormant commands and two hidden
// fields of the print-outs that only lie here.
#include "study/frmMain.h"

// The captions are white on every skin, over the panel's own picture.
frmMain::Rows frmMain::fontPanelRows() {
    using D = fw::Design<frmMain>;
    const QColor white(0xFF, 0xFF, 0xFF);
    // clang-format off
    return {
        D::canvas   (&frmMain::canFont,      "canFont",      558,  58, 383, 231).hidden().backdrop("Beach3").tabIndex(154),
        D::button   (&frmMain::cmdUpdate,    "cmdUpdate",    806, 269,  69,  20, "Update").in("canFont").hidden().tabIndex(129).on(&frmMain::cmdUpdate_Action),
        D::group    (&frmMain::GroupBox16,   "GroupBox16",   572,  64, 359, 210).in("canFont").tabIndex(130),
        D::label    (&frmMain::StaticText16, "StaticText16", 585,  75,  96,  16, "Type Face").in("GroupBox16").labelFor("txtFont").textColor(white).tabIndex(0),
        D::field    (&frmMain::txtFont,      "txtFont",      587,  98, 240,  20).in("GroupBox16").tabIndex(1),
        D::label    (&frmMain::StaticText17, "StaticText17", 860,  80,  51,  15, "Size").in("GroupBox16").labelFor("txtFontSize").align(1).textColor(white).tabIndex(2),
        D::field    (&frmMain::txtFontSize,  "txtFontSize",  861,  97,  50,  20).in("GroupBox16").align(3).tabIndex(3).onKeyDown(&frmMain::txtFontSize_KeyDown),
        D::label    (&frmMain::StaticText18, "StaticText18", 840, 125,  80,  14, "Font Color").in("GroupBox16").align(2).textColor(white).tabIndex(4),
        D::rectangle(&frmMain::recTextColor, "recTextColor", 868, 148,  37,  37).in("GroupBox16").tabIndex(5).onMouseDown(&frmMain::recTextColor_MouseDown),
        D::button   (&frmMain::cmdOk,        "cmdOk",        852, 245,  68,  20, "Ok").in("GroupBox16").tabIndex(6).on(&frmMain::cmdOk_Action),
        D::button   (&frmMain::cmdDefaults,  "cmdDefaults",  582, 245,  78,  20, "Defaults").in("GroupBox16").tabIndex(7).on(&frmMain::cmdDefaults_Action),
        D::field    (&frmMain::txtColor,     "txtColor",     783,  64,  79,  15).in("GroupBox16").hidden().tabIndex(8),
        D::button   (&frmMain::cmdColor,     "cmdColor",     779, 202, 117,  15, "Untitled").in("GroupBox16").hidden().tabIndex(9).on(&frmMain::cmdColor_Action),
        D::combo    (&frmMain::cmb2,         "cmb2",         587, 129, 240,  21).in("GroupBox16").accessibleName("Type Faces").tabIndex(10).onOpen(&frmMain::cmb2_Open).onChange(&frmMain::cmb2_Change).onKeyDown(&frmMain::cmb2_KeyDown),
        D::field    (&frmMain::txtP,         "txtP",         859, 234,  37,  21, "txtP").in("GroupBox16").hidden().tabIndex(68),
        D::field    (&frmMain::txtE,         "txtE",         796, 234,  64,  23, "txtE").in("GroupBox16").hidden().tabIndex(98),
    };
    // clang-format on
}
