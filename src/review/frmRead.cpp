// The review window's design, its opening, and its commands: Number, Don't Number, Read, Stop,
// Show Me All Answers, Print and Exit.
#include "review/frmRead.h"

#include "contents/frmContents.h"
#include "platform/Design.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "printing/frmBuild.h"
#include "review/ReviewText.h"
#include "study/frmMain.h"

namespace {

void stopSpeech() {
    fw::seam().Speak(" ", true);
}

// The study window whose set the review text walks, made when none is open; nullptr, and the
// command does nothing, when its opening was cancelled while another program held the bank (the
// review window stays as it was) or when a new question is being typed there, which the walk would
// overwrite (the study window says so).
frmMain* studyToWalk() {
    frmMain* study = fw::Opened<frmMain>();
    return study && !study->newQuestionOverRows() ? study : nullptr;
}

} // namespace

void frmRead::Layout() {
    // A document window, visible and resizable, with its close, minimise and maximise boxes and the
    // default menu bar: the defaults.
    ApplyDesign({.Title = "Review Chapter",
                 .Width = 1019,
                 .Height = 667,
                 .Placement = 1,
                 .HasBackColor = true,
                 .BackColor = Qt::white});
}

// txtV lies beyond the window's right edge: it holds the focus out of sight, so that no caret
// blinks in the review text.
void frmRead::CreateControls() {
    using D = fw::Design<frmRead>;
    // clang-format off
    D::create(this, {
        D::button(&frmRead::cmdRead,     "cmdRead",       48, 627,  80,  23, "Read").isCancel().on(&frmRead::cmdRead_Action),
        D::button(&frmRead::cmdPrint,    "cmdPrint",     800, 627,  80,  23, "Print").on(&frmRead::cmdPrint_Action),
        D::button(&frmRead::cmdStop,     "cmdStop",      140, 627,  80,  23, "Stop").on(&frmRead::cmdStop_Action),
        D::button(&frmRead::cmdExit,     "cmdExit",      906, 627,  80,  23, "Exit").on(&frmRead::cmdExit_Action),
        D::button(&frmRead::cmdNo,       "cmdNo",        232, 627, 124,  23, "Don't Number").on(&frmRead::cmdNo_Action),
        D::group (&frmRead::frm1,        "frm1",          26,  25, 966, 561),
        D::area  (&frmRead::txtRead,     "txtRead",       48,  47, 931, 517).in("frm1").readOnly().scrollbars(true, false).styled().border(false).textColor(Qt::black).backColor(Qt::white).accessibleName("Review"),
        D::field (&frmRead::txtV,        "txtV",        1081, 340,  80,  22).accessibleName("Review Chapter"),
        D::button(&frmRead::cmdYes,      "cmdYes",       368, 627, 124,  23, "Number").hidden().on(&frmRead::cmdYes_Action),
        D::button(&frmRead::PushButton1, "PushButton1",  625, 627, 151,  23, "Show Me All Answers").on(&frmRead::PushButton1_Action),
        D::field (&frmRead::txtGuide,    "txtGuide",     235,   1, 187,  22).hidden(),
    });
    // clang-format on
}

// The opening neither stops what is being spoken (a question the study window is reading goes
// on) nor speaks the text it builds. Without a study window to walk (one made afresh here whose
// opening was cancelled while another program held the bank) the review window does not open.
void frmRead::Event_Open() {
    ResizeMode(0);
    frmMain* study = fw::Opened<frmMain>();
    if (!study) return Close();
    txtV->SetFocus();
    showChapterTitle();
    txtRead->SetText("");
    reviewWalk(*study, review::PieceLayout::Numbered, false);
}

// The key is the contents window's, as it is now, even where the study window has since moved
// to another chapter. A contents window made afresh here whose opening was cancelled while
// another program held the bank gives none: the title stays as it was.
void frmRead::showChapterTitle() {
    if (const frmContents* contents = fw::Opened<frmContents>())
        SetTitle("Review of Chapter  - " + contents->txtK->Text());
}

void frmRead::startAgain(const QString& guide) {
    txtGuide->SetText(guide);
    stopSpeech();
    txtRead->SetText("");
}

void frmRead::showNumberButton(bool number) {
    cmdNo->SetVisible(!number);
    cmdYes->SetVisible(number);
}

void frmRead::cmdYes_Action() {
    frmMain* study = studyToWalk();
    if (!study) return;
    startAgain("");
    showNumberButton(false);
    txtV->SetFocus();
    showChapterTitle();
    reviewWalk(*study, review::PieceLayout::Numbered, true);
}

// Neither the focus nor the title changes.
void frmRead::cmdNo_Action() {
    frmMain* study = studyToWalk();
    if (!study) return;
    startAgain("");
    showNumberButton(true);
    reviewWalk(*study, review::PieceLayout::Unnumbered, true);
}

// Read pushes the hidden button of the pair, so it reads the text in the numbering the pair
// records: after Show Me All Answers, which leaves "Number" shown, that is the unnumbered text.
void frmRead::cmdRead_Action() {
    if (!studyToWalk()) return;
    startAgain("");
    if (cmdYes->Visible())
        cmdNo->Push();
    else
        cmdYes->Push();
}

void frmRead::cmdStop_Action() {
    stopSpeech();
}

// The buttons are left as Don't Number leaves them, although the text is numbered.
void frmRead::PushButton1_Action() {
    frmMain* study = studyToWalk();
    if (!study) return;
    startAgain(ShowAll);
    showNumberButton(true);
    reviewWalk(*study, review::PieceLayout::AllAnswers, true);
}

// The review print-out is the printing centre's print-out of each question with its correct
// answer, in the settings the centre shows now. With the all-answers text on show the centre
// first prints its answers and notes: two print dialogs, and cancelling the first does not
// prevent the second. A centre or study window whose opening was cancelled while another program
// held the bank prints nothing.
void frmRead::cmdPrint_Action() {
    if (!studyToWalk()) return;
    frmBuild* centre = fw::Opened<frmBuild>();
    if (!centre) return;
    if (fw::textEquals(txtGuide->Text(), ShowAll)) {
        centre->Show();
        centre->PrintAnswersAndNotes();
    }
    centre->PushButton1_Action();
}

// The close box only closes: it stops no speech and leaves the study window where it is. A study
// window made afresh here whose opening is cancelled while another program holds the bank does not
// open, and this window stays.
void frmRead::cmdExit_Action() {
    stopSpeech();
    frmMain* study = fw::Opened<frmMain>();
    if (!study) return;
    study->Show();
    Close();
}
