// The Cheat button under the score panel. In "Don't Tell Me How I'm Doing" the score is hidden;
// the button shows it after a warning and hides it again, keeping its state in its caption.
#include "platform/Text.h"
#include "study/frmMain.h"

void frmMain::cmdCheat_Action() {
    if (fw::textEquals(cmdCheat->Caption(), "Hide score?")) {
        grp1->SetVisible(false);
        cmdCheat->SetCaption("Cheat");
        return;
    }
    // The question keeps its wording and its closing blank.
    const int answer = fw::seam().MsgBox("Its builds character to face the unknown. Do you really want to "
                                         "see how you are doing on this test? ",
                                         36, "");
    if (answer == fw::MsgYes) {
        fw::seam().MsgBox("I am disappointed");
        grp1->SetVisible(true);
        cmdCheat->SetCaption("Hide score?");
    } else {
        fw::seam().MsgBox("You are truly bold?");
    }
}
