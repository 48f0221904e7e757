// Small windows the platform layer's tests open, designed as a program's windows are: each
// names its controls and binds its handlers in a design table, and its handlers write what they
// did to the journal (WindowTest.h), so a test drives it as a user would and reads what ran.
#pragma once

#include "platform/Design.h"
#include "support/WindowTest.h"

#include <functional>

namespace support {

// Buttons that push each other, default and cancel buttons, and a field to type keys into.
class frmButtons : public fw::Window {
public:
    fw::PushButton* cmdOuter = nullptr;
    fw::PushButton* cmdMiddle = nullptr;
    fw::PushButton* cmdInner = nullptr;
    fw::PushButton* cmdOk = nullptr;
    fw::PushButton* cmdCancel = nullptr;
    fw::TextField* txtName = nullptr;
    QString keysSeen;
    bool consumeKeys = false;

    void cmdOuter_Action() {
        journal.push_back("outer start");
        cmdMiddle->Push();
        journal.push_back("outer end");
    }
    void cmdMiddle_Action() {
        journal.push_back("middle start");
        cmdInner->Push();
        journal.push_back("middle end");
    }
    void cmdInner_Action() { journal.push_back("inner"); }
    void cmdOk_Action() { journal.push_back("ok"); }
    void cmdCancel_Action() { journal.push_back("cancel"); }

protected:
    void CreateControls() override {
        using D = fw::Design<frmButtons>;
        // clang-format off
        D::create(this, {
            // The outer and middle buttons are hidden and disabled at design: Push still runs them.
            D::button(&frmButtons::cmdOuter,  "cmdOuter",  -200, 10,  60, 20, "Outer").hidden().on(&frmButtons::cmdOuter_Action),
            D::button(&frmButtons::cmdMiddle, "cmdMiddle",   10, 10,  60, 20, "Middle").disabled().on(&frmButtons::cmdMiddle_Action),
            D::button(&frmButtons::cmdInner,  "cmdInner",    80, 10,  60, 20, "In&ner").on(&frmButtons::cmdInner_Action),
            D::field (&frmButtons::txtName,   "txtName",     10, 40, 120, 22),
            D::button(&frmButtons::cmdOk,     "cmdOk",       10, 70,  60, 20, "OK").isDefault().on(&frmButtons::cmdOk_Action),
            D::button(&frmButtons::cmdCancel, "cmdCancel",   80, 70,  60, 20, "Cancel").isCancel().on(&frmButtons::cmdCancel_Action),
        });
        // clang-format on
    }
    bool Event_KeyDown(const QString& key) override {
        keysSeen += key;
        return consumeKeys;
    }
};

// Implicit instances and Close: a window that records its making and opening and closes itself
// or has another window close it, and one designed invisible.
class frmProbe : public fw::Window {
public:
    fw::TextField* txtState = nullptr;
    fw::PushButton* cmdClose = nullptr;
    fw::PushButton* cmdCloseOther = nullptr;
    int opens = 0;
    bool visibleDuringOpen = true;

    void cmdClose_Action() {
        journal.push_back("close: start");
        Close();
        // The window is closed but still alive: its controls can be read to the handler's end.
        txtState->SetText("written after Close");
        journal.push_back("close: end " + txtState->Text());
    }
    void cmdCloseOther_Action();

protected:
    void Layout() override {
        journal.push_back("Layout");
        ApplyDesign({.Title = "Probe", .Width = 320, .Height = 200});
    }
    void CreateControls() override {
        journal.push_back("CreateControls");
        using D = fw::Design<frmProbe>;
        // clang-format off
        D::create(this, {
            D::field (&frmProbe::txtState,      "txtState",      10, 10, 100, 22, "designed"),
            D::button(&frmProbe::cmdClose,      "cmdClose",      10, 40,  80, 20, "Close").on(&frmProbe::cmdClose_Action),
            D::button(&frmProbe::cmdCloseOther, "cmdCloseOther", 10, 70,  80, 20, "Other").on(&frmProbe::cmdCloseOther_Action),
        });
        // clang-format on
    }
    void AddMenuHandlers() override { journal.push_back("AddMenuHandlers"); }
    void Event_Open() override {
        journal.push_back("Open");
        ++opens;
        visibleDuringOpen = Visible();
        // A reference to its own class while it opens reaches this same window.
        if (&fw::Instance<frmProbe>() != this) journal.push_back("second instance!");
    }
};

// A window whose button closes the probe window, which pushed it.
class frmCloser : public fw::Window {
public:
    fw::PushButton* cmdCloseProbe = nullptr;
    void cmdCloseProbe_Action() {
        journal.push_back("closer: closes probe");
        fw::Instance<frmProbe>().Close();
    }

protected:
    void Layout() override { ApplyDesign({.Title = "Closer", .Visible = false}); }
    void CreateControls() override {
        using D = fw::Design<frmCloser>;
        // clang-format off
        D::create(this, {
            D::button(&frmCloser::cmdCloseProbe, "cmdCloseProbe", 0, 0, 50, 20, "Go").on(&frmCloser::cmdCloseProbe_Action),
        });
        // clang-format on
    }
};

inline void frmProbe::cmdCloseOther_Action() {
    journal.push_back("probe: pushes closer");
    fw::Instance<frmCloser>().cmdCloseProbe->Push();
    // The pusher's window is closed by now; its handler still finishes on its own controls.
    txtState->SetText("pusher finished");
    journal.push_back("probe: " + txtState->Text());
}

class frmSelfClosing : public fw::Window {
protected:
    void Event_Open() override { Close(); }
};

// Labels and a text area: text sizes and line breaks.
class frmTexts : public fw::Window {
public:
    fw::Label* lblPlain = nullptr;
    fw::Label* lblTitle = nullptr;
    fw::Label* staCount = nullptr;
    fw::TextArea* txtNotes = nullptr;

protected:
    void CreateControls() override {
        using D = fw::Design<frmTexts>;
        // clang-format off
        D::create(this, {
            D::label(&frmTexts::lblPlain, "lblPlain", 10,  10, 200, 20, "Plain"),
            D::label(&frmTexts::lblTitle, "lblTitle", 10,  40, 400, 25, "Title").textSize(15).bold(),
            D::label(&frmTexts::staCount, "staCount", 10,  70, 200, 80, "Untitled").multiline(),
            D::area (&frmTexts::txtNotes, "txtNotes", 10, 160, 200, 80),
        });
        // clang-format on
    }
};

// One control of most kinds, each with design values and a bound event: what a design row sets
// and when it binds.
// A kind derived from a standard one, with an event of its own, as the spell-checking area is.
class NotesArea : public fw::TextArea {
public:
    using fw::TextArea::TextArea;
    std::function<bool(const QString& key)> SpellKeyDown;
};

class frmDesign : public fw::Window {
public:
    fw::PopupMenu* cmbSkin = nullptr;
    fw::ComboBox* cmb2 = nullptr;
    fw::TextField* txtQNUMLook = nullptr;
    fw::TextField* txtTC = nullptr;
    fw::CheckBox* chkQuestions = nullptr;
    fw::Label* lblQuestions = nullptr;
    fw::TextArea* txtNotes = nullptr;
    fw::ProgressBar* ProgressBar1 = nullptr;
    fw::Rectangle* recTextColor = nullptr;
    fw::PopupArrow* PopupArrow2 = nullptr;
    fw::ImageWell* Canvas4 = nullptr;
    fw::Line* Line1 = nullptr;
    fw::Timer* Timer1 = nullptr;
    QStringList events;

    void cmbSkin_Change() { events << "cmbSkin Change"; }
    void cmb2_Change() { events << "cmb2 Change"; }
    void cmb2_Open() { events << "cmb2 Open"; }
    void chkQuestions_Action() { events << "chkQuestions Action"; }
    bool txtNotes_SpellKeyDown(const QString& key) {
        events << "spell key " + key;
        return false;
    }
    void Timer1_Action() { events << "Timer1"; }

protected:
    void CreateControls() override {
        using D = fw::Design<frmDesign>;
        // clang-format off
        D::create(this, {
            D::popup    (&frmDesign::cmbSkin,      "cmbSkin",      1064,  47, 180,  20).rows("Available Skins").onChange(&frmDesign::cmbSkin_Change),
            D::combo    (&frmDesign::cmb2,         "cmb2",          587, 129, 240,  21).onOpen(&frmDesign::cmb2_Open).onChange(&frmDesign::cmb2_Change),
            D::field    (&frmDesign::txtQNUMLook,  "txtQNUMLook",  1027, 817, 176,  26).hidden(),
            D::field    (&frmDesign::txtTC,        "txtTC",        1075, 819,  74,  21).in("txtQNUMLook").hidden(),
            D::check    (&frmDesign::chkQuestions, "chkQuestions",  938, 151,  22,  22).value(true).helpTag("Include every question")
                .on(&frmDesign::chkQuestions_Action),
            D::label    (&frmDesign::lblQuestions, "lblQuestions",   10,   2, 150,  20, "Include all questions").in("txtQNUMLook").labelFor("chkQuestions"),
            D::control<NotesArea>(&frmDesign::txtNotes, "txtNotes", 860,  90, 390, 140).readOnly().border(false).textSize(12)
                .bind([](NotesArea& area, frmDesign* w) { area.SpellKeyDown = [w](const QString& key) { return w->txtNotes_SpellKeyDown(key); }; }),
            D::progress (&frmDesign::ProgressBar1, "ProgressBar1",  228, 733, 219,  11),
            D::rectangle(&frmDesign::recTextColor, "recTextColor",  150, 120,  30,  20).fillColor(Qt::black),
            D::arrow    (&frmDesign::PopupArrow2,  "PopupArrow2",   519, 734,  10,  16, 1).accessibleName("Reset the clock"),
            D::imageWell(&frmDesign::Canvas4,      "Canvas4",         0,   0, 848, 574).disabled(),
            D::line     (&frmDesign::Line1,        "Line1",          42, 245, 304, 245).lineColor(Qt::black),
            D::timer    (&frmDesign::Timer1,       "Timer1", 0, 1).on(&frmDesign::Timer1_Action),
        });
        // clang-format on
    }
};

// Captionless controls of the four kinds a screen reader reads by a caption, each named by a
// label: the field's from outside the frame that holds the field, the others' from beside them.
class frmCaptions : public fw::Window {
public:
    fw::GroupBox* grpFrame = nullptr;
    fw::Label* lblField = nullptr;
    fw::TextField* txtField = nullptr;
    fw::Label* lblArea = nullptr;
    fw::TextArea* txtArea = nullptr;
    fw::Label* lblList = nullptr;
    fw::Listbox* lstRows = nullptr;
    fw::Label* lblPopup = nullptr;
    fw::PopupMenu* cmbRows = nullptr;

protected:
    void CreateControls() override {
        using D = fw::Design<frmCaptions>;
        // clang-format off
        D::create(this, {
            D::group(&frmCaptions::grpFrame, "grpFrame",  10,  30, 400, 300),
            D::label(&frmCaptions::lblField, "lblField",  20,  10, 200,  20, "Source").labelFor("txtField"),
            D::field(&frmCaptions::txtField, "txtField",  20,  40, 200,  20).in("grpFrame"),
            D::label(&frmCaptions::lblArea,  "lblArea",   20,  70, 200,  20, "Teach\rText").in("grpFrame").multiline().labelFor("txtArea"),
            D::area (&frmCaptions::txtArea,  "txtArea",   20, 110, 200,  60, "Some text").in("grpFrame"),
            D::label(&frmCaptions::lblList,  "lblList",  230,  40, 150,  20, "Available Chapters").in("grpFrame").labelFor("lstRows"),
            D::list (&frmCaptions::lstRows,  "lstRows",  230,  70, 150, 200).in("grpFrame"),
            D::label(&frmCaptions::lblPopup, "lblPopup",  20, 200,  60,  20, "Skin").in("grpFrame").labelFor("cmbRows"),
            D::popup(&frmCaptions::cmbRows,  "cmbRows",   90, 200, 120,  20).in("grpFrame").rows("Available Skins"),
        });
        // clang-format on
    }
};

// A movie player as a program designs it: hidden at design with the kind's full controller, a
// second one without a controller, with a border and its designed size kept for a sound.
class frmMovie : public fw::Window {
public:
    fw::MoviePlayer* mov1 = nullptr;
    fw::MoviePlayer* movBare = nullptr;

protected:
    void CreateControls() override {
        using D = fw::Design<frmMovie>;
        // clang-format off
        D::create(this, {
            D::movie(&frmMovie::mov1,    "mov1",      2,   3, 53, 44).hidden(),
            D::movie(&frmMovie::movBare, "movBare", 192, 405, 93, 66).border(true).controller(0),
        });
        // clang-format on
    }
};

} // namespace support
