// The terminology library's design, its opening, and browsing: the list, the search as you type,
// the card, Read and Exit.
#include "terminology/frmTerms.h"

#include "bank/BankJobs.h"
#include "bank/BankStatements.h"
#include "platform/Design.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "terminology/frmVocab.h"

namespace {

const EntryTable kTerms{"Terms",
                        "terms",
                        "def",
                        "The terminology library could not be read.",
                        "The term could not be saved.",
                        "The term could not be deleted."};

// The search text is the pattern as the user typed it: nothing is added, so a term is found only
// whole unless the user types LIKE's own % or _. A text without them is compared, not matched:
// the same rows, and no limit on its length, where SQLite refuses a pattern over 50000 bytes.
const char* const kTermSearch =
    "SELECT * FROM Terms WHERE CASE WHEN instr(?1, '%') OR instr(?1, '_') THEN UPPER(terms) LIKE UPPER(?1) "
    "ELSE UPPER(terms) = UPPER(?1) END";

} // namespace

void frmTerms::Layout() {
    // A document window, visible, resizable, with its close, minimise and maximise boxes and the
    // default menu bar shown: the defaults.
    ApplyDesign({.Title = "Terminology Library",
                 .Width = 1115,
                 .Height = 566,
                 .Placement = 2,
                 .HasBackColor = true,
                 .BackColor = Qt::white});
}

void frmTerms::CreateControls() {
    using D = fw::Design<frmTerms>;
    // The captionless controls carry the names a screen reader gives them.
    // clang-format off
    D::create(this, {
        D::list     (&frmTerms::List1,       "List1",       351, 135, 282, 334).accessibleName("Terms").onChange(&frmTerms::List1_Change),
        D::spellArea(&frmTerms::txtDef,      "txtDef",      665, 135, 311, 320).accessibleName("Definition").onKeyUp(&frmTerms::txtDef_KeyUp),
        D::spellArea(&frmTerms::txtTerm,     "txtTerm",     665,  94, 311,  24).multiline(false).accessibleName("Term").onKeyUp(&frmTerms::txtTerm_KeyUp),
        D::button   (&frmTerms::cmdExit,     "cmdExit",     996, 483,  71,  20, "Exit").on(&frmTerms::cmdExit_Action),
        D::field    (&frmTerms::txtK,        "txtK",          6,   0, 291,  25, "txtK").hidden(),
        D::canvas   (&frmTerms::Canvas1,     "Canvas1",      41,  97, 241, 430).backdrop("lighthouseTerms2"),
        D::button   (&frmTerms::cmdRead,     "cmdRead",     129, 478,  65,  20, "Read").in("Canvas1").on(&frmTerms::cmdRead_Action),
        D::label    (&frmTerms::lblTerm,     "lblTerm",      20,  48, 298,  60, "Untitled").multiline().align(1).textSize(25),
        D::label    (&frmTerms::lblDef,      "lblDef",       27, 129, 298, 322, "").multiline().textSize(20),
        D::group    (&frmTerms::GroupBox1,   "GroupBox1",   665, 467, 305,  53).onKeyDown(&frmTerms::GroupBox1_KeyDown),
        D::button   (&frmTerms::cmdUnlock,   "cmdUnlock",   677, 483,  61,  20, "Unlock").in("GroupBox1").on(&frmTerms::cmdUnlock_Action),
        D::button   (&frmTerms::cmdNew,      "cmdNew",      750, 483,  63,  20, "New").in("GroupBox1").disabled().on(&frmTerms::cmdNew_Action),
        D::button   (&frmTerms::cmdSave,     "cmdSave",     825, 483,  61,  20, "Update").in("GroupBox1").disabled().on(&frmTerms::cmdSave_Action),
        D::button   (&frmTerms::cmdDelete,   "cmdDelete",   898, 483,  59,  20, "Delete").in("GroupBox1").disabled().on(&frmTerms::cmdDelete_Action),
        D::field    (&frmTerms::txtLook,     "txtLook",     301,   0,  61,  22, "txtLook").hidden(),
        D::canvas   (&frmTerms::Canvas2,     "Canvas2",     551,   7, 271,  83).backdrop("Terminology"),
        D::button   (&frmTerms::cmdCreate,   "cmdCreate",   415, 483, 155,  21, "Create Custom Test").on(&frmTerms::cmdCreate_Action),
        D::field    (&frmTerms::txtCount,    "txtCount",    994,  95,  62,  24).readOnly().align(3),
        D::label    (&frmTerms::StaticText1, "StaticText1", 1004, 71,  42,  22, "Count").labelFor("txtCount"),
        D::button   (&frmTerms::PushButton1, "PushButton1", 994, 516,  69,  20, "Paste").hidden().on(&frmTerms::PushButton1_Action),
        D::field    (&frmTerms::txtSearch,   "txtSearch",   351,  94, 282,  24).onKeyUp(&frmTerms::txtSearch_KeyUp),
        D::label    (&frmTerms::lblSearch,   "lblSearch",   351,  68, 122,  22, "Search").labelFor("txtSearch").onMouseDown(&frmTerms::lblSearch_MouseDown),
    });
    // clang-format on
    editor_.emplace(kTerms, EntryControls{*this, QR5D, rs, List1, txtTerm, txtDef, lblTerm, lblDef, txtK,
                                          txtLook, txtCount, cmdUnlock, cmdNew, cmdSave, cmdDelete});
}

// The card and the fields show the table's first stored row, which need not be the list's first
// row, and the list shows no selection.
void frmTerms::Event_Open() {
    ResizeMode(0);
    if (!openBankConnectionOrQuit(QR5D, *this, BankOpening::FromWindow)) return;
    if (!editor_->listAll(bank::sql::TermList)) {
        Close();
        return;
    }
    List1->SetSortedColumn(0);
    List1->SetColumnSortDirection(1);
    List1->Sort();
    txtCount->SetText(fw::Format(rs.RecordCount(), "0"));
}

void frmTerms::UpDateDisplay() {
    editor_->display();
}

void frmTerms::List1_Change() {
    editor_->select();
}

// The list and its selection stay as they are.
void frmTerms::txtSearch_KeyUp(const QString&) {
    editor_->showFound(kTermSearch, txtSearch->Text());
    lblSearch->SetText("Click To Clear");
    editor_->showEditButtons();
}

// The card stays on the last term found.
bool frmTerms::lblSearch_MouseDown(int, int) {
    txtSearch->SetText("");
    lblSearch->SetText("Search");
    return false;
}

void frmTerms::cmdRead_Action() {
    editor_->readAloud();
}

// The library stays open beneath the editor.
void frmTerms::cmdCreate_Action() {
    fw::Instance<frmVocab>().Show();
}

// Everything is stored as it is written, so nothing is asked or left to save.
void frmTerms::cmdExit_Action() {
    Close();
}
