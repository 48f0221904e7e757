// The printing centre's design, its opening, painting and Exit, and the print settings: the title,
// the two colour swatches, the typeface pop-up, Change and Defaults.
#include "printing/frmBuild.h"

#include "appearance/SettingsRow.h"
#include "bank/BankConnection.h"
#include "bank/ChapterKey.h"
#include "contents/frmContents.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "study/frmMain.h"

namespace {

// The designer's order: each group box before the controls inside it.
const QStringList& creationOrder() {
    // clang-format off
    static const QStringList order = {
        "GroupBox1", "optNoAnswers", "optAnswers", "optNotes", "optNotesAnswers", "cmdAnswers", "cmdBuild",
        "cmdAnswerSheet", "cmdCorrection", "Line1", "cmdExit", "cmdPrintPictures", "txtTerms", "txtDef", "txtN",
        "txtP", "GroupBox3", "cmCustomTest", "cmdCustomJeopardy", "cmdGlossary", "chkNumbered", "cmdTermTest",
        "cmdRanJep", "txtRanTest", "txtJep", "StaticText4", "StaticText5", "GroupBox4", "cmdFlash1", "cmdFlash2",
        "cmdRead", "GroupBox5", "GroupBox2", "optDefaultTitle", "txtTestTitle", "StaticText1", "optCustomTitle",
        "recTitleColor", "recTextColor", "popFont", "txtFont", "cmdRestore", "txtFontSize", "StaticText2",
        "StaticText3", "cmdChange", "StaticText6", "StaticText7", "StaticText8", "txtPrintFont", "StaticText10",
        "txtCount", "cmdTitleColor", "cmdTextColor", "PushButton1", "StaticText9", "StaticText11", "StaticText12",
        "StaticText13",
    };
    // clang-format on
    return order;
}

// Every label of the window is bold white text on the backdrop.
using D = fw::Design<frmBuild>;
fw::ControlRow<frmBuild, fw::Label> label(fw::Label* frmBuild::*member, const QString& name, int left,
                                          int top, int width, int height, const QString& text) {
    return D::label(member, name, left, top, width, height, text).bold().textColor(Qt::white);
}

} // namespace

void frmBuild::Layout() {
    SetBackdrop(fw::ProjectPicture("back1"));
    // A document window, visible and resizable, with its close, minimise and maximise boxes and the
    // default menu bar: the defaults.
    ApplyDesign({.Title = "Marrowvale Printing Center", .Width = 1280, .Height = 479});
}

void frmBuild::CreateControls() {
    D::createInOrder(this,
                     {headingRows(), printOptionRows(), printButtonRows(), titleAndTypefaceRows(),
                      terminologyRows(), flashCardRows(), hiddenRows()},
                     creationOrder());
}

frmBuild::Rows frmBuild::headingRows() {
    // clang-format off
    return {
        label(&frmBuild::StaticText9,  "StaticText9",  348,  12, 244, 20, "Titles And Typefaces").tabIndex(39),
        label(&frmBuild::StaticText11, "StaticText11",  29,  12, 244, 20, "Choose Print Options").tabIndex(40),
        label(&frmBuild::StaticText12, "StaticText12", 860,  12, 244, 20, "Terminology Section").tabIndex(41),
        label(&frmBuild::StaticText13, "StaticText13", 869, 270, 244, 20, "Flash Cards").tabIndex(42),
    };
    // clang-format on
}

frmBuild::Rows frmBuild::printOptionRows() {
    // clang-format off
    return {
        D::group (&frmBuild::GroupBox1,       "GroupBox1",        29,  36, 298, 344).tabIndex(3),
        D::radio (&frmBuild::optNoAnswers,    "optNoAnswers",     45,  52, 216,  24, "Print Test Without Answers").in("GroupBox1").tabIndex(3).on(&frmBuild::optNoAnswers_Action),
        D::radio (&frmBuild::optAnswers,      "optAnswers",       45,  87, 230,  24, "Print Test With Answers").in("GroupBox1").tabIndex(4).on(&frmBuild::optAnswers_Action),
        D::radio (&frmBuild::optNotes,        "optNotes",         45, 123, 260,  24, "Print Test With Notes But No Answers").in("GroupBox1").tabIndex(5).on(&frmBuild::optNotes_Action),
        D::radio (&frmBuild::optNotesAnswers, "optNotesAnswers",  45, 159, 249,  24, "Print Test With Notes And Answers").in("GroupBox1").tabIndex(6).on(&frmBuild::optNotesAnswers_Action),
        D::button(&frmBuild::cmdAnswers,      "cmdAnswers",       93, 248, 165,  20, "Print Answers").in("GroupBox1").tabIndex(7).on(&frmBuild::cmdAnswers_Action),
        D::button(&frmBuild::cmdBuild,        "cmdBuild",        109, 195, 127,  21, "Build Test ").in("GroupBox1").disabled().tabIndex(8).on(&frmBuild::cmdBuild_Action),
        D::button(&frmBuild::cmdAnswerSheet,  "cmdAnswerSheet",   93, 289, 165,  20, "Print Answer Sheets").in("GroupBox1").tabIndex(9).on(&frmBuild::cmdAnswerSheet_Action),
        D::button(&frmBuild::cmdCorrection,   "cmdCorrection",    58, 334, 236,  20, "Print Answer Sheet Correction Key").in("GroupBox1").tabIndex(10).on(&frmBuild::cmdCorrection_Action),
        D::line  (&frmBuild::Line1,           "Line1",            42, 245, 304, 245).in("GroupBox1").lineColor(Qt::black).tabIndex(8),
    };
    // clang-format on
}

frmBuild::Rows frmBuild::printButtonRows() {
    // clang-format off
    return {
        D::button(&frmBuild::cmdExit,          "cmdExit",          1184, 435,  63, 21, "Exit").tabIndex(6).on(&frmBuild::cmdExit_Action),
        D::button(&frmBuild::cmdPrintPictures, "cmdPrintPictures",   44, 435, 261, 20, "Print Questions With Images").tabIndex(22).on(&frmBuild::cmdPrintPictures_Action),
        D::button(&frmBuild::PushButton1,      "PushButton1",        44, 392, 261, 20, "Print Question And Correct Answer").isCancel().tabIndex(38).on(&frmBuild::PushButton1_Action),
    };
    // clang-format on
}

frmBuild::Rows frmBuild::titleAndTypefaceRows() {
    // The text swatch takes the keyboard focus, so that a key can open its picker.
    const auto takesFocus = [](fw::Rectangle& r) { r.setFocusPolicy(Qt::StrongFocus); };
    // clang-format off
    return {
        D::group    (&frmBuild::GroupBox5,       "GroupBox5",       348,  37, 496, 387).tabIndex(34),
        D::group    (&frmBuild::GroupBox2,       "GroupBox2",       409,  69, 374, 122).in("GroupBox5").tabIndex(0),
        D::radio    (&frmBuild::optDefaultTitle, "optDefaultTitle", 421,  87, 144,  25, "Use Default Title").in("GroupBox2").value(true).tabIndex(1).on(&frmBuild::optDefaultTitle_Action),
        D::field    (&frmBuild::txtTestTitle,    "txtTestTitle",    421, 152, 348,  20).in("GroupBox2").align(2).tabIndex(2),
        label       (&frmBuild::StaticText1,     "StaticText1",     519, 127, 157,  16, "Test Title").in("GroupBox2").align(1).labelFor("txtTestTitle").tabIndex(3),
        D::radio    (&frmBuild::optCustomTitle,  "optCustomTitle",  628,  90, 141,  18, "Custom Title").in("GroupBox2").tabIndex(4).on(&frmBuild::optCustomTitle_Action),
        D::rectangle(&frmBuild::recTitleColor,   "recTitleColor",   472, 233,  61,  51).in("GroupBox5").fillColor(Qt::white).borderWidth(1).edgeColors(Qt::black, Qt::black).accessibleName("Title Color").tabIndex(1).onMouseDown(&frmBuild::recTitleColor_MouseDown),
        D::rectangle(&frmBuild::recTextColor,    "recTextColor",    648, 233,  61,  51).in("GroupBox5").fillColor(Qt::white).borderWidth(1).edgeColors(Qt::black, Qt::black).accessibleName("Text Color").with(takesFocus).tabIndex(2)
            .onKeyDown(&frmBuild::recTextColor_KeyDown).onMouseDown(&frmBuild::recTextColor_MouseDown),
        D::popup    (&frmBuild::popFont,         "popFont",         371, 360, 222,  40).in("GroupBox5").rows("Change Font").accessibleName("Typeface").tabIndex(4).onOpen(&frmBuild::popFont_Open).onChange(&frmBuild::popFont_Change),
        D::field    (&frmBuild::txtFont,         "txtFont",         373, 327, 220,  21).in("GroupBox5").tabIndex(5),
        D::button   (&frmBuild::cmdRestore,      "cmdRestore",      441, 393,  77,  20, "Defaults").in("GroupBox5").tabIndex(6).on(&frmBuild::cmdRestore_Action),
        D::field    (&frmBuild::txtFontSize,     "txtFontSize",     739, 326,  51,  22).in("GroupBox5").align(3).tabIndex(7),
        label       (&frmBuild::StaticText2,     "StaticText2",     373, 302, 210,  24, "Typeface").in("GroupBox5").labelFor("txtFont").tabIndex(8),
        label       (&frmBuild::StaticText3,     "StaticText3",     599, 301, 106,  19, "Printer Font").in("GroupBox5").align(1).labelFor("txtPrintFont").tabIndex(9),
        D::button   (&frmBuild::cmdChange,       "cmdChange",       684, 361,  66,  20, "Change").in("GroupBox5").tabIndex(10).on(&frmBuild::cmdChange_Action),
        label       (&frmBuild::StaticText6,     "StaticText6",     441, 202, 123,  24, "Title Color").in("GroupBox5").align(1).tabIndex(11),
        label       (&frmBuild::StaticText7,     "StaticText7",     617, 202, 123,  24, "Text  Color").in("GroupBox5").align(1).tabIndex(12),
        label       (&frmBuild::StaticText8,     "StaticText8",     711, 301, 119,  19, "Screen Font Size").in("GroupBox5").labelFor("txtFontSize").tabIndex(13),
        D::field    (&frmBuild::txtPrintFont,    "txtPrintFont",    627, 326,  51,  22).in("GroupBox5").align(3).tabIndex(14),
        label       (&frmBuild::StaticText10,    "StaticText10",    409,  48, 244,  20, "Test Title").in("GroupBox5").tabIndex(15),
    };
    // clang-format on
}

frmBuild::Rows frmBuild::terminologyRows() {
    // clang-format off
    return {
        D::group (&frmBuild::GroupBox3,         "GroupBox3",          860,  37, 372, 201).tabIndex(30),
        D::button(&frmBuild::cmCustomTest,      "cmCustomTest",       888,  56, 196,  20, "Print Your Custom Test").in("GroupBox3").tabIndex(0).on(&frmBuild::cmCustomTest_Action),
        D::button(&frmBuild::cmdCustomJeopardy, "cmdCustomJeopardy",  888,  90, 236,  20, "Print Your Custom Jeopardy Test").in("GroupBox3").tabIndex(1).on(&frmBuild::cmdCustomJeopardy_Action),
        D::button(&frmBuild::cmdGlossary,       "cmdGlossary",        888, 128, 229,  20, "Print Terminology Glossary").in("GroupBox3").tabIndex(2).on(&frmBuild::cmdGlossary_Action),
        D::check (&frmBuild::chkNumbered,       "chkNumbered",       1129, 132,  78,  19, "Number?").in("GroupBox3").tabIndex(3),
        D::button(&frmBuild::cmdTermTest,       "cmdTermTest",        888, 165, 196,  20, "Random Terminology Test").in("GroupBox3").tabIndex(4).on(&frmBuild::cmdTermTest_Action),
        D::button(&frmBuild::cmdRanJep,         "cmdRanJep",          888, 201, 190,  20, "Random Jeopardy Test").in("GroupBox3").tabIndex(5).on(&frmBuild::cmdRanJep_Action),
        D::field (&frmBuild::txtRanTest,        "txtRanTest",        1092, 165,  38,  19).in("GroupBox3").align(3).tabIndex(6),
        D::field (&frmBuild::txtJep,            "txtJep",            1092, 200,  38,  20).in("GroupBox3").align(3).tabIndex(7),
        label    (&frmBuild::StaticText4,       "StaticText4",       1142, 165,  81,  20, "# Questions").in("GroupBox3").labelFor("txtRanTest").tabIndex(8),
        label    (&frmBuild::StaticText5,       "StaticText5",       1142, 200,  81,  20, "# Questions").in("GroupBox3").labelFor("txtJep").tabIndex(9),
    };
    // clang-format on
}

frmBuild::Rows frmBuild::flashCardRows() {
    // clang-format off
    return {
        D::group (&frmBuild::GroupBox4, "GroupBox4",  870, 293, 317, 127).tabIndex(33),
        D::button(&frmBuild::cmdFlash1, "cmdFlash1",  912, 314, 233,  20, "Print Side 1 Of Flashcards").in("GroupBox4").tabIndex(0).on(&frmBuild::cmdFlash1_Action),
        D::button(&frmBuild::cmdFlash2, "cmdFlash2",  912, 352, 230,  20, "Print Side 2 Of Flashcards").in("GroupBox4").tabIndex(1).on(&frmBuild::cmdFlash2_Action),
        D::button(&frmBuild::cmdRead,   "cmdRead",   1123, 390,  49,  20, "Help").in("GroupBox4").tabIndex(2).on(&frmBuild::cmdRead_Action),
    };
    // clang-format on
}

frmBuild::Rows frmBuild::hiddenRows() {
    // clang-format off
    return {
        D::field (&frmBuild::txtTerms,      "txtTerms",      461, 427, 172, 22, "txtTerms").hidden().tabIndex(25),
        D::field (&frmBuild::txtDef,        "txtDef",        879, 420, 161, 29, "txtDef").hidden().tabIndex(26),
        D::field (&frmBuild::txtN,          "txtN",          370, 419, 110, 20, "txtN").hidden().tabIndex(27),
        D::field (&frmBuild::txtP,          "txtP",          368, 434,  97, 21, "txtP").hidden().tabIndex(28),
        D::field (&frmBuild::txtCount,      "txtCount",      497, 439, 115, 24, "txtCount").hidden().tabIndex(35),
        D::button(&frmBuild::cmdTitleColor, "cmdTitleColor", 654, 420,  99, 21, "Title Color").hidden().tabIndex(36).on(&frmBuild::cmdTitleColor_Action),
        D::button(&frmBuild::cmdTextColor,  "cmdTextColor",  759, 436,  99, 20, "Text Color").hidden().tabIndex(37).on(&frmBuild::cmdTextColor_Action),
    };
    // clang-format on
}

// The pop-up has its typefaces by now (its Open runs before this). The centre works over the study
// window, which it makes when none is open; when that one's opening is cancelled while another
// program holds the bank, the centre does not open either, nor when its own read of the print
// settings is: it never shows without the title colour and sizes they give.
void frmBuild::Event_Open() {
    ResizeMode(0);
    if (!openBankConnectionOrQuit(QR5D, *this, BankOpening::FromWindow)) return;
    frmMain* opened = fw::Opened<frmMain>();
    if (!opened) return abandonOpening(*this, BankOpening::FromWindow);
    frmMain& study = *opened;
    txtTestTitle->SetText(bank::isWholeBank(study.txtK->Text()) ? QStringLiteral("All Chapters")
                                                                : study.txtK->Text());
    fw::RecordSet settings;
    const BankRead read = readSettings(QR5D, settings);
    if (read == BankRead::Abandoned) return abandonOpening(*this, BankOpening::FromWindow);
    if (read == BankRead::Failed) reportBankFailure(QR5D, "The print settings could not be read.");
    if (read == BankRead::Done && !settings.AtEOF()) {
        rs = settings;
        recTitleColor->SetFillColor(rs.Field("fontColor").ColorValue());
        recTextColor->SetFillColor(rs.Field("backcolor").ColorValue());
        txtFont->SetText(rs.Field("fontmain").StringValue());
        txtFontSize->SetText(rs.Field("fontbold").StringValue());
        txtPrintFont->SetText(rs.Field("fontItal").StringValue());
    }
    txtCount->SetText(fw::Format(study.questionSet.count(), "0"));
    const frmContents* contents = fw::Existing<frmContents>();
    if (contents && fw::textEquals(contents->txtDetect->Text(), "Max"))
        Maximize();
    else
        Restore();
}

// The backdrop follows the window's size, also while it is being resized.
void frmBuild::Event_Paint(fw::Graphics& g) {
    const QImage picture = fw::ProjectPicture("back1");
    g.DrawPicture(picture, 0, 0, Width(), Height(), 0, 0, picture.width(), picture.height());
}

void frmBuild::Event_Resized() {
    Refresh(true);
}

void frmBuild::Event_Resizing() {
    Refresh(true);
}

// The chapter of the question on screen, which in the whole bank is no longer "All Chapters". A
// study window whose opening was cancelled while another program held the bank gives no title:
// the title stays as it was, and so does the custom choice this click turned off (this runs only
// when the choice changes), without the custom choice emptying the title again.
void frmBuild::optDefaultTitle_Action() {
    const frmMain* study = fw::Opened<frmMain>();
    if (!study) {
        fw::changeQuietly(optCustomTitle->Action, [this] { optCustomTitle->SetValue(true); });
        return;
    }
    txtTestTitle->SetText(study->txtChapter->Text());
}

void frmBuild::optCustomTitle_Action() {
    txtTestTitle->SetText("");
    txtTestTitle->SetFocus();
}

bool frmBuild::recTitleColor_MouseDown(int, int) {
    cmdTitleColor->Push();
    return false;
}

bool frmBuild::recTextColor_KeyDown(const QString&) {
    cmdTextColor->Push();
    return false;
}

bool frmBuild::recTextColor_MouseDown(int, int) {
    cmdTextColor->Push();
    return false;
}

void frmBuild::cmdTitleColor_Action() {
    chooseColor(recTitleColor, "fontColor", "The title color");
}

void frmBuild::cmdTextColor_Action() {
    chooseColor(recTextColor, "backcolor", "The text color");
}

// The picker always starts at black, not at the swatch's colour. The swatch shows the colour once
// it is stored.
void frmBuild::chooseColor(fw::Rectangle* swatch, const char* column, const QString& what) {
    QColor chosen(0, 0, 0);
    if (!fw::seam().SelectColor(chosen, "Choose a color")) return;
    if (storePrintSettings(what, [&](fw::RecordSet& row) { row.Field(column).SetColorValue(chosen); }))
        swatch->SetFillColor(chosen);
}

void frmBuild::popFont_Open() {
    popFont->AddRows(fw::seam().Fonts());
}

// The first row is the pop-up's prompt, no typeface. The screen size goes with the typeface as it
// stands in its field, typed or not. A pick not stored puts the pop-up back on its prompt, so that
// the same typeface picked again is a pick.
void frmBuild::popFont_Change() {
    if (popFont->ListIndex() <= 0) return;
    const QString shown = txtFont->Text();
    txtFont->SetText(popFont->Text());
    const bool stored = storePrintSettings("The type face", [this](fw::RecordSet& row) {
        row.Field("fontmain").SetStringValue(txtFont->Text());
        row.Field("fontbold").SetStringValue(txtFontSize->Text());
    });
    if (stored) return;
    txtFont->SetText(shown);
    popFont->SetListIndex(0);
}

// The texts are stored as typed; each is read as a number only where it is used.
void frmBuild::cmdChange_Action() {
    storePrintSettings("The print settings", [this](fw::RecordSet& row) {
        row.Field("fontmain").SetStringValue(txtFont->Text());
        row.Field("fontbold").SetStringValue(txtFontSize->Text());
        row.Field("fontItal").SetStringValue(txtPrintFont->Text());
    });
}

// The colours and the title stay as they are.
void frmBuild::cmdRestore_Action() {
    const bool stored = storePrintSettings("The print settings", [](fw::RecordSet& row) {
        row.Field("fontmain").SetStringValue("System");
        row.Field("fontbold").SetStringValue("0");
        row.Field("fontItal").SetStringValue("10");
    });
    if (!stored) return;
    txtFont->SetText("System");
    txtFontSize->SetText("0");
    txtPrintFont->SetText("10");
}

// The study window takes the stored typeface, screen size and text colour; what is typed here and
// not stored never reaches it. A study window made afresh here whose opening is cancelled while
// another program holds the bank does not open, and this window stays.
void frmBuild::cmdExit_Action() {
    frmMain* study = fw::Opened<frmMain>();
    if (!study) return;
    study->CallFonts();
    study->Show();
    Close();
}

bool frmBuild::storePrintSettings(const QString& what, const std::function<void(fw::RecordSet&)>& assign) {
    return storeSettings(QR5D, rs, what, assign) == BankRead::Done;
}
