// Opening the font panel from the chapter bar's "Type" label and the Options menu.
#include "app/NotAvailable.h"
#include "study/frmMain.h"

// Not built yet: shows the font panel with "Select A New Type Face" in its typeface box.
bool frmMain::lblFont_MouseDown(int, int) {
    notAvailableYet();
    return false;
}

// Not built yet: as a click on "Type".
bool frmMain::ChangeType_Action() {
    notAvailableYet();
    return false;
}

// Not built yet: Return or Enter in the size pushes Ok.
bool frmMain::txtFontSize_KeyDown(const QString&) {
    return false;
}

// Not built yet: a click on the colour swatch pushes cmdColor.
bool frmMain::recTextColor_MouseDown(int, int) {
    return false;
}

// Not built yet: applies and stores the typeface, size and colour of the six texts, hides the panel.
void frmMain::cmdOk_Action() {}

// Not built yet: stores the system typeface, size 0 and black, then pushes Ok.
void frmMain::cmdDefaults_Action() {}

// Not built yet: asks for the text colour with the colour picker and stores it.
void frmMain::cmdColor_Action() {}

// Not built yet: lists every installed typeface.
void frmMain::cmb2_Open() {}

// Not built yet: puts the typeface picked into txtFont and stores it with the size.
void frmMain::cmb2_Change() {}

// Not built yet: applies the stored typeface, size and text colour to the question, choices and notes.
void frmMain::CallFonts() {}
