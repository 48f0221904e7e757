// Opening the font panel from the chapter bar's "Type" label and the Options menu.
#include "study/frmMain.h"

// Shows the font panel with "Select A New Type Face" in its typeface box (comes with the font
// panel).
bool frmMain::lblFont_MouseDown(int, int) {
    return false;
}

// As a click on "Type" (comes with the font panel).
bool frmMain::ChangeType_Action() {
    return false;
}
