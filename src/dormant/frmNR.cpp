// The practice-exam launcher's design and its handlers: the chapter list, the best scores with
// their average and total, Launch, Read and Exit.
#include "dormant/frmNR.h"

#include "bank/BankConnection.h"
#include "bank/BankJobs.h"
#include "contents/frmContents.h"
#include "platform/Design.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "study/frmMain.h"

#include <array>

namespace {

const char* const kAbout =
    "This test is a 100-question exam in the style of the National Registry's written exam, its "
    "questions weighted by category in the same proportions as that exam.\r\rTake it one category "
    "at a time, and a best score is kept for each category, or take all the categories at once as "
    "one chapter.\r\rIt is practice for scenario-based questions, not the real exam.";

} // namespace

void frmNR::Layout() {
    SetBackdrop(fw::ProjectPicture("back1"));
    // A document window, visible, with its close and minimise boxes and the default menu bar shown.
    ApplyDesign({.Title = "National Registry Simulated Exam",
                 .Width = 996,
                 .Height = 365,
                 .Placement = 2,
                 .Resizeable = false,
                 .MaximizeButton = false});
}

// The category captions are the chapter names looked up for their scores, and name the score
// fields for a screen reader.
void frmNR::CreateControls() {
    using D = fw::Design<frmNR>;
    const QColor white(Qt::white);
    // clang-format off
    D::create(this, {
        D::label (&frmNR::StaticText1, "StaticText1",  32,  40, 267,  20, "Chapter Name").bold().textColor(white).labelFor("txtChapter"),
        D::field (&frmNR::txtChapter,  "txtChapter",   32,  66, 263,  22).readOnly().tabIndex(1),
        D::list  (&frmNR::List1,       "List1",        32, 100, 263, 100).accessibleName("Chapters").tabIndex(0).onChange(&frmNR::List1_Change).onDoubleClick(&frmNR::List1_DoubleClick),
        D::button(&frmNR::cmdLaunch,   "cmdLaunch",   106, 214, 115,  20, "Launch Chapter").tabIndex(9).on(&frmNR::cmdLaunch_Action),
        D::label (&frmNR::StaticText8, "StaticText8", 370,  25, 164,  20, "High Scores").bold().textColor(white).align(1),
        D::field (&frmNR::txt1,        "txt1",        333,  65,  40,  20).readOnly().align(3).tabIndex(3),
        D::label (&frmNR::txtAir,      "txtAir",      386,  65, 285,  20, "NR - Airway, Respiration, And Ventilation").bold().textColor(white).labelFor("txt1"),
        D::field (&frmNR::txt2,        "txt2",        333,  93,  40,  20).readOnly().align(3).tabIndex(4),
        D::label (&frmNR::txtHeart,    "txtHeart",    386,  93, 285,  20, "NR - Cardiology And Resuscitation").bold().textColor(white).labelFor("txt2"),
        D::field (&frmNR::txt3,        "txt3",        333, 124,  40,  20).readOnly().align(3).tabIndex(7),
        D::label (&frmNR::txtTra,      "txtTra",      386, 124, 176,  20, "NR - Trauma").bold().textColor(white).labelFor("txt3"),
        D::field (&frmNR::txt4,        "txt4",        333, 154,  40,  20).readOnly().align(3).tabIndex(5),
        D::label (&frmNR::txtMed,      "txtMed",      386, 154, 285,  20, "NR - Medical And OB-Gyn").bold().textColor(white).labelFor("txt4"),
        D::field (&frmNR::txt5,        "txt5",        333, 183,  40,  20).readOnly().align(3).tabIndex(6),
        D::label (&frmNR::txtEMS,      "txtEMS",      386, 183, 285,  20, "NR - EMS Operations").bold().textColor(white).labelFor("txt5"),
        D::line  (&frmNR::Line1,       "Line1",       331, 214, 555, 214).borderWidth(3).lineColor(white),
        D::field (&frmNR::txtScore,    "txtScore",    333, 225,  40,  20).readOnly().align(3).tabIndex(8),
        D::label (&frmNR::txtAverage,  "txtAverage",  386, 224, 171,  20, "Average Score").bold().textColor(white).labelFor("txtScore"),
        D::field (&frmNR::txtScore1,   "txtScore1",   333, 259,  40,  20).readOnly().align(3).tabIndex(12),
        D::label (&frmNR::txtAll,      "txtAll",      386, 258, 285,  20, "NR - All Categories").bold().textColor(white).labelFor("txtScore1"),
        D::line  (&frmNR::Line2,       "Line2",       331, 290, 555, 290).borderWidth(3).lineColor(white),
        D::field (&frmNR::txtTotal,    "txtTotal",    333, 301,  40,  20).readOnly().align(3).tabIndex(13),
        D::label (&frmNR::txtAll1,     "txtAll1",     386, 300, 285,  20, "NR - Total Average").bold().textColor(white).labelFor("txtTotal"),
        D::label (&frmNR::StaticText2, "StaticText2", 681,  25, 267,  20, "About This Test").bold().textColor(white).align(1).labelFor("txtRead"),
        D::area  (&frmNR::txtRead,     "txtRead",     696,  50, 254, 261, kAbout).readOnly().styled().scrollbars(true, false).textSize(12).textColor(Qt::black).backColor(Qt::white).tabIndex(10),
        D::button(&frmNR::cmdRead,     "cmdRead",     793, 326,  60,  20, "Read").tabIndex(11).on(&frmNR::cmdRead_Action),
        D::button(&frmNR::cmdExit,     "cmdExit",     887, 327,  61,  20, "Exit").tabIndex(2).on(&frmNR::cmdExit_Action),
    });
    // clang-format on
}

// The six chapters in the order of the score column; no row is chosen. Cancel while another
// program holds the bank closes the window again, so that it does not open, and the window it was
// opened from stays as it was.
void frmNR::Event_Open() {
    List1->AddRows(
        {txtAir->Text(), txtHeart->Text(), txtTra->Text(), txtMed->Text(), txtEMS->Text(), txtAll->Text()});
    if (!openBankConnectionOrQuit(QR5D, *this, BankOpening::FromWindow)) return;
    if (showScores() == BankRead::Abandoned) abandonOpening(*this, BankOpening::FromWindow);
}

void frmNR::List1_Change() {
    txtChapter->SetText(List1->Text());
    GetScore();
}

// The scores read again over a fresh connection, which the window keeps. Cancel while another
// program holds the bank keeps the connection the window had and the scores it shows.
void frmNR::GetScore() {
    fw::Database fresh;
    if (connectBankOrQuit(fresh, *this, BankInUseCancelLeaves) != BankRead::Done) return;
    QR5D = fresh;
    showScores();
}

// A score shows the chapter's stored best as it is ("" for none, and for a chapter the bank lacks).
// The arithmetic counts an empty score as 0 and keeps the divisor 5, while a stored "0" is a score
// like any other: the all-categories score weighs in whenever it is not empty. A bank that cannot
// be read is said so, and the figures stay as they were rather than show as empty.
BankRead frmNR::showScores() {
    const std::array<std::pair<fw::Label*, fw::TextField*>, 6> lookups{{
        {txtAir, txt1},
        {txtHeart, txt2},
        {txtTra, txt3},
        {txtMed, txt4},
        {txtEMS, txt5},
        {txtAll, txtScore1},
    }};
    std::array<QString, 6> best;
    const BankRead read = readBank(QR5D, [&] {
        for (size_t i = 0; i < lookups.size(); ++i) {
            rs = QR5D.SQLSelect("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)",
                                {lookups[i].first->Text()});
            if (rs.IsNull()) return false;
            best[i] = rs.Field("Line").StringValue();
        }
        return true;
    });
    if (read == BankRead::Failed) reportBankFailure(QR5D, "The best scores could not be read.");
    if (read != BankRead::Done) return read;
    for (size_t i = 0; i < lookups.size(); ++i)
        lookups[i].second->SetText(best[i]);

    // A stored score is whatever number another tool wrote: each is taken within the integer
    // range, and the sums are counted wider, so that large scores average without overflowing.
    qint64 sum = 0;
    for (fw::TextField* category : {txt1, txt2, txt3, txt4, txt5})
        sum += fw::CInt(fw::Val(category->Text()));
    txtScore->SetText(fw::Format(fw::CInt(double(sum) / 5.0), "0"));

    qint64 total = fw::CInt(fw::Val(txtScore->Text()));
    if (!txtScore1->Text().isEmpty())
        total = fw::CInt(double(total + fw::CInt(fw::Val(txtScore1->Text()))) / 2.0);
    txtTotal->SetText(fw::Format(double(total), "0"));
    return read;
}

void frmNR::cmdLaunch_Action() {
    if (txtChapter->Text().isEmpty()) {
        fw::seam().MsgBox("Please Select A Chapter");
        return;
    }
    launchChapter();
}

// A double-click beside the rows chooses nothing, and launches nothing.
void frmNR::List1_DoubleClick() {
    if (List1->ListIndex() < 0) return;
    launchChapter();
}

// A study window already open would keep its own set, whatever the key says; its session ends as
// File > Exit ends it (recorded, the contents window shown), so the new one opens on the chosen
// chapter. The contents window stays shown behind the study window. When the new one's opening is
// cancelled while another program holds the bank, this window stays and the contents window keeps
// its key.
void frmNR::launchChapter() {
    if (frmMain* study = fw::Existing<frmMain>()) {
        study->FileExit_Action();
        if (fw::Existing<frmMain>()) return;
    }
    frmContents* contents = fw::Opened<frmContents>();
    if (!contents) return;
    const QString key = contents->txtK->Text();
    contents->txtK->SetText(txtChapter->Text());
    frmMain* study = fw::Opened<frmMain>();
    if (!study) return contents->txtK->SetText(key);
    study->Show();
    Close();
}

// Queued behind whatever is being spoken.
void frmNR::cmdRead_Action() {
    fw::seam().Speak(txtRead->Text(), false);
}

// This window stays when a contents window opened afresh here is cancelled while another program
// holds the bank.
void frmNR::cmdExit_Action() {
    frmContents* contents = fw::Opened<frmContents>();
    if (!contents) return;
    contents->Show();
    Close();
}
