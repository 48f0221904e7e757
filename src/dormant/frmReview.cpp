// The chapter-review notes window's design, its opening, and browsing: the list of narratives in
// table order, the narrative shown, Read and Exit.
#include "dormant/frmReview.h"

#include "bank/BankConnection.h"
#include "contents/frmContents.h"
#include "platform/Design.h"
#include "platform/Seam.h"
#include "platform/Text.h"

namespace {

const EntryTable kReviews{"Recall",
                          "Chapter",
                          "Time",
                          "The chapter reviews could not be read.",
                          "The chapter review could not be saved.",
                          "The chapter review could not be deleted."};

// Every row, the first included (it also holds the contents window's window mode), in the order
// the rows were stored.
const char* const kReviewList = "SELECT * FROM Recall ORDER BY ID";

const char* const kNote =
    "The Chapter Review is a new feature that we are trying out. It reviews, as a narrative, the "
    "material from which a chapter's questions were written.\r\rRead it on screen, or press Read to "
    "hear it aloud.\r\rThree chapters are finished so far. Please let us know what you think of it.";

} // namespace

void frmReview::Layout() {
    // A document window, visible, with its close and minimise boxes and the default menu bar shown.
    ApplyDesign({.Title = "Marrowvale Chapter Review",
                 .Width = 1115,
                 .Height = 566,
                 .Placement = 2,
                 .Resizeable = false,
                 .MaximizeButton = false,
                 .HasBackColor = true,
                 .BackColor = Qt::white});
}

// The two narrative areas keep their small designed size, and the card labels lie beyond the
// window's right edge, out of sight: the handlers keep them in step all the same. The Count label
// lies on the window beside the count it names.
void frmReview::CreateControls() {
    using D = fw::Design<frmReview>;
    // The captionless controls carry the names a screen reader gives them.
    // clang-format off
    D::create(this, {
        D::list     (&frmReview::List1,       "List1",        29,  35, 282, 329).accessibleName("Chapter Reviews").onChange(&frmReview::List1_Change),
        D::spellArea(&frmReview::txtDef,      "txtDef",      593,  48,  32,  32).multiline(false).readOnly(false).textColor(Qt::black).backColor(Qt::white).accessibleName("Review").onKeyUp(&frmReview::txtDef_KeyUp),
        D::spellArea(&frmReview::txtTerm,     "txtTerm",     591,  18,  32,  32).multiline(false).readOnly(false).textColor(Qt::black).backColor(Qt::white).accessibleName("Chapter").onKeyUp(&frmReview::txtTerm_KeyUp),
        D::label    (&frmReview::StaticText1, "StaticText1", 917,  18,  42,  13, "Count").labelFor("txtCount"),
        D::field    (&frmReview::txtK,        "txtK",          6,   0, 291,  25, "txtK").hidden(),
        D::canvas   (&frmReview::Canvas1,     "Canvas1",     329,  47, 241, 430).backdrop("lighthouseTerms2"),
        D::label    (&frmReview::lblTerm,     "lblTerm",    1134, -20, 368,  60, "Untitled").bold().align(1).multiline().textSize(15),
        D::label    (&frmReview::lblDef,      "lblDef",     1145,  97, 298, 364, "").multiline().textSize(20),
        D::group    (&frmReview::GroupBox1,   "GroupBox1",   591, 481, 469,  53).onKeyDown(&frmReview::GroupBox1_KeyDown),
        D::button   (&frmReview::cmdUnlock,   "cmdUnlock",   603, 497,  61,  20, "Unlock").in("GroupBox1").on(&frmReview::cmdUnlock_Action),
        D::button   (&frmReview::cmdNew,      "cmdNew",      676, 497,  63,  20, "New").in("GroupBox1").disabled().on(&frmReview::cmdNew_Action),
        D::button   (&frmReview::cmdSave,     "cmdSave",     751, 497,  61,  20, "Update").in("GroupBox1").disabled().on(&frmReview::cmdSave_Action),
        D::button   (&frmReview::cmdDelete,   "cmdDelete",   824, 497,  59,  20, "Delete").in("GroupBox1").disabled().on(&frmReview::cmdDelete_Action),
        D::button   (&frmReview::PushButton1, "PushButton1", 898, 497,  69,  20, "Paste").in("GroupBox1").on(&frmReview::PushButton1_Action),
        D::button   (&frmReview::cmdExit,     "cmdExit",     979, 497,  71,  20, "Exit").in("GroupBox1").on(&frmReview::cmdExit_Action),
        D::field    (&frmReview::txtLook,     "txtLook",     301,   0,  61,  22, "txtLook").hidden(),
        D::field    (&frmReview::txtCount,    "txtCount",    962,  13,  53,  22).readOnly().align(3),
        D::button   (&frmReview::cmdRead,     "cmdRead",     417, 497,  65,  20, "Read").on(&frmReview::cmdRead_Action),
        D::label    (&frmReview::StaticText2, "StaticText2", 362,  18, 174,  20, "Beta").bold().textColor(QColor(255, 0, 0)).align(1).textSize(20),
        D::label    (&frmReview::StaticText3, "StaticText3",  29, 376, 282, 184, kNote).multiline().textSize(10),
    });
    // clang-format on
    editor_.emplace(kReviews, EntryControls{*this, QR5D, rs, List1, txtTerm, txtDef, lblTerm, lblDef, txtK,
                                            txtLook, txtCount, cmdUnlock, cmdNew, cmdSave, cmdDelete});
    editor_->deleteRefusal = [this] { return deleteRefusal(); };
}

// The first stored narrative is shown while the list shows no selection. A bank that cannot be
// read closes the window again, which brings the contents window back.
void frmReview::Event_Open() {
    if (!openBankConnectionOrQuit(QR5D, *this, BankOpening::FromWindow)) return;
    if (!editor_->listAll(kReviewList)) {
        Close();
        return;
    }
    txtCount->SetText(fw::Format(rs.RecordCount(), "0"));
}

void frmReview::UpDateDisplay() {
    editor_->display();
}

void frmReview::List1_Change() {
    editor_->select();
}

void frmReview::cmdRead_Action() {
    editor_->readAloud();
}

void frmReview::cmdExit_Action() {
    fw::seam().Speak(" ", true);
    Close();
}

// The contents window stepped aside for this one; however this window closes (Exit, its close
// box), the contents window comes back, so that a window stays shown.
void frmReview::Event_Close() {
    if (frmContents* contents = fw::Existing<frmContents>()) contents->Show();
}
