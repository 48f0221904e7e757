// Spell-checking the question's fields: the areas that join the fields to check when they take
// the focus, the Spell button, and the notes' contextual menu.
#include "app/NotAvailable.h"
#include "study/frmMain.h"

// Not built yet: adds txtA to the fields to check and marks its spelling errors.
void frmMain::txtA_GotFocus() {}

// Not built yet: adds txtB to the fields to check and marks its spelling errors.
void frmMain::txtB_GotFocus() {}

// Not built yet: adds txtD to the fields to check and marks its spelling errors.
void frmMain::txtD_GotFocus() {}

// Not built yet: adds txtQuestion to the fields to check and marks its spelling errors.
void frmMain::txtQuestion_GotFocus() {}

// Not built yet: spell-checks the question, its four choices and the notes in the dialog.
void frmMain::cmdSpell_Action() {
    notAvailableYet();
}

// Not built yet: adds the Edit menu's Copy, Paste and Cut to the notes' menu and shows it.
bool frmMain::txtNotes_MagicSpeller_ConstructContextualMenu(fw::MenuItem*, int, int) {
    return false;
}
