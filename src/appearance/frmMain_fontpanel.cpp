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
