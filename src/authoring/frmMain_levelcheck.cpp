// The level field of the chapter bar while a question is edited: a key press counts as an edit,
// and every key release checks that the field holds a level of 1 or 2, putting "1" back if not.
#include "platform/Text.h"
#include "study/frmMain.h"

// As the question's other edit fields.
bool frmMain::txtLevel_KeyDown(const QString&) {
    questionFieldEdited();
    return false;
}

// The two messages differ (the first has no full stop); one key release shows at most one.
void frmMain::txtLevel_KeyUp(const QString&) {
    if (!fw::IsNumeric(txtLevel->Text())) {
        fw::seam().MsgBox("You must enter either 1 or 2");
        txtLevel->SetText("1");
        return;
    }
    if (fw::Val(txtLevel->Text()) < 1) {
        fw::seam().MsgBox("You must enter a level of either 1 or 2.");
        txtLevel->SetText("1");
    }
    if (fw::Val(txtLevel->Text()) > 2) {
        fw::seam().MsgBox("You must enter a level of either 1 or 2.");
        txtLevel->SetText("1");
    }
}
