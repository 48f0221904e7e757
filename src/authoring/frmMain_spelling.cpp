// Spell-checking the question's fields: the areas that are marked when they take the focus, the
// spell check of all six areas (the Spell button and Edit > Spell Check), and the notes'
// contextual menu. A correction counts as an edit of the question, as a paste does (the areas'
// TextEdited): while "Locked" it changes the screen only.
#include "platform/MagicSpeller.h"
#include "platform/Menu.h"
#include "study/frmMain.h"

namespace {

// Marks the misspelt words of the whole area, whatever the editing state.
void markSpelling(fw::MagicSpellerTA* area) {
    fw::MagicSpeller_fieldsToCheck().append(area);
    fw::MagicSpeller_hiliteErrors();
}

} // namespace

// Choice C and the notes are not marked when they take the focus.
void frmMain::txtA_GotFocus() {
    markSpelling(txtA);
}

void frmMain::txtB_GotFocus() {
    markSpelling(txtB);
}

void frmMain::txtD_GotFocus() {
    markSpelling(txtD);
}

void frmMain::txtQuestion_GotFocus() {
    markSpelling(txtQuestion);
}

// The dialog walks the areas in the order the question reads; it empties the kit's list as it
// closes, so each check walks the six once.
void frmMain::cmdSpell_Action() {
    for (fw::MagicSpellerTA* area : {txtQuestion, txtA, txtB, txtC, txtD, txtNotes})
        fw::MagicSpeller_fieldsToCheck().append(area);
    fw::MagicSpeller_checkSpelling();
}

// The Edit menu's own items follow the kit's spelling items; chosen here they act on the notes.
bool frmMain::txtNotes_MagicSpeller_ConstructContextualMenu(fw::MenuItem* base, int, int) {
    for (const char* name : {"EditCopy", "EditPaste", "EditCut"})
        base->Append(Item(name));
    return true;
}
