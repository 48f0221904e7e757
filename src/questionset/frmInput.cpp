// The random-test count dialog: its design, and Ok, which checks the typed count before the study
// window draws the test.
#include "questionset/frmInput.h"

#include "bank/BankConnection.h"
#include "platform/Design.h"
#include "platform/Text.h"
#include "study/frmMain.h"

void frmInput::Layout() {
    // Visible, with its close and minimise boxes and the default menu bar shown: the defaults.
    ApplyDesign({.Title = "Marrowvale Software",
                 .Width = 421,
                 .Height = 190,
                 .Frame = 1,
                 .Placement = 2,
                 .Resizeable = false,
                 .MaximizeButton = false});
}

void frmInput::CreateControls() {
    using D = fw::Design<frmInput>;
    // clang-format off
    D::create(this, {
        D::field (&frmInput::txtTrace,  "txtTrace",  391, 115, 30, 26).hidden().readOnly().tabIndex(4),
        D::button(&frmInput::cmdOK,     "cmdOK",     123, 141, 73, 20, "Ok").isDefault().tabIndex(2).on(&frmInput::cmdOK_Action),
        D::button(&frmInput::cmdCancel, "cmdCancel", 225, 141, 73, 20, "Cancel").isCancel().tabIndex(3).on(&frmInput::cmdCancel_Action),
        D::field (&frmInput::txtInput,  "txtInput",  179,  84, 62, 20).align(2).tabIndex(1),
        D::label (&frmInput::lblTitle,  "lblTitle",   20,  22, 381, 25, "lblTitle").labelFor("txtInput").align(1).tabIndex(0),
    });
    // clang-format on
}

void frmInput::Event_Open() {
    txtInput->SetFocus();
}

// A refused count keeps the dialog open with the count as typed. The study window draws the test
// through its own connection and shows its first question, or says why there is none (a bank in
// use gives the choice to try again, and Cancel only cancels the draw), before the dialog closes.
// A study window made afresh here whose opening is cancelled while another program holds the bank
// is handed nothing, and the dialog stays open with the count as typed; so it does when the draw
// meets Cancel, the study window's count put back as it was.
void frmInput::cmdOK_Action() {
    txtInput->SetFocus();
    if (txtInput->Text().isEmpty()) return;
    if (!frmMain::randomTestCount(txtInput->Text())) return;
    const bool chapter = fw::textEquals(txtTrace->Text(), "1");
    if (!chapter && !fw::textEquals(txtTrace->Text(), "2")) return;
    frmMain* study = fw::Opened<frmMain>();
    if (!study) return;
    const QString countBefore = study->txtInput->Text();
    const int cancels = bankCancelsChosen();
    study->txtInput->SetText(txtInput->Text());
    if (chapter)
        study->CallRandomChapter();
    else
        study->CallRandomAll();
    if (bankCancelsChosen() != cancels) return study->txtInput->SetText(countBefore);
    Close();
}

void frmInput::cmdCancel_Action() {
    Close();
}
