// The teaching-text editor's design and its handlers: Read, Paste, Save and Cancel.
#include "authoring/frmTeach.h"

#include "platform/Design.h"
#include "platform/Picture.h"
#include "platform/Seam.h"
#include "study/frmMain.h"

void frmTeach::Layout() {
    SetBackdrop(fw::ProjectPicture("Bluff_med"));
    // A document window, visible, with its close and minimise boxes and the default menu bar shown:
    // the defaults.
    ApplyDesign({.Title = "Enter Teach Text",
                 .Width = 700,
                 .Height = 470,
                 .Placement = 2,
                 .Resizeable = false,
                 .MaximizeButton = false});
}

void frmTeach::CreateControls() {
    using D = fw::Design<frmTeach>;
    // clang-format off
    D::create(this, {
        D::group (&frmTeach::GroupBox2, "GroupBox2", 141,  41, 418, 264),
        D::area  (&frmTeach::txtTeach,  "txtTeach",  181,  69, 338, 204).in("GroupBox2").scrollbars(true, false).backColor(Qt::white).textColor(Qt::black).accessibleName("Teach Text"),
        D::group (&frmTeach::GroupBox1, "GroupBox1", 141, 361, 435,  58),
        D::button(&frmTeach::cmdRead,   "cmdRead",   161, 380,  76,  20, "Read").in("GroupBox1").on(&frmTeach::cmdRead_Action),
        D::button(&frmTeach::cmdPaste,  "cmdPaste",  278, 380,  64,  20, "Paste").in("GroupBox1").isDefault().on(&frmTeach::cmdPaste_Action),
        D::button(&frmTeach::cmdSave,   "cmdSave",   385, 380,  69,  20, "Save").in("GroupBox1").on(&frmTeach::cmdSave_Action),
        D::button(&frmTeach::cmdCancel, "cmdCancel", 488, 380,  71,  20, "Cancel").in("GroupBox1").isCancel().on(&frmTeach::cmdCancel_Action),
    });
    // clang-format on
}

void frmTeach::Event_Open() {
    txtTeach->SetFocus();
}

// The text as it stands in the editor, saved or not, behind whatever is being spoken.
void frmTeach::cmdRead_Action() {
    fw::seam().Speak(txtTeach->Text(), false);
}

void frmTeach::cmdPaste_Action() {
    txtTeach->paste();
}

// The text goes to the question the study window shows now, which may not be the one it showed
// when the editor opened. A refused or failed update keeps the editor open with the text, so
// nothing typed is lost; the study window has said why.
void frmTeach::cmdSave_Action() {
    frmMain* study = fw::Existing<frmMain>();
    if (!study) {
        Close();
        return;
    }
    if (!study->displayedQuestionChangeable()) return;
    if (!study->storeTeachingText(txtTeach->Text())) return;
    Close();
}

// Nothing typed is kept, and nothing is asked.
void frmTeach::cmdCancel_Action() {
    Close();
}
