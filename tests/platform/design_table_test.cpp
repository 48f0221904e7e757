// Design tables: each row makes its control with the kind's defaults and the row's values, fills
// the window's member, and binds events only after the design values, so none of them raises one.
#include "platform/Design.h"
#include "support/WindowTest.h"

namespace {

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
            D::control<NotesArea>(&frmDesign::txtNotes, "txtNotes", 860,  90, 390, 140).readOnly().border(false).textSize(12)
                .bind([](NotesArea& area, frmDesign* w) { area.SpellKeyDown = [w](const QString& key) { return w->txtNotes_SpellKeyDown(key); }; }),
            D::progress (&frmDesign::ProgressBar1, "ProgressBar1",  228, 733, 219,  11),
            D::rectangle(&frmDesign::recTextColor, "recTextColor",  150, 120,  30,  20).fillColor(Qt::black),
            D::arrow    (&frmDesign::PopupArrow2,  "PopupArrow2",   519, 734,  10,  16, 1),
            D::imageWell(&frmDesign::Canvas4,      "Canvas4",         0,   0, 848, 574).disabled(),
            D::line     (&frmDesign::Line1,        "Line1",          42, 245, 304, 245).lineColor(Qt::black),
            D::timer    (&frmDesign::Timer1,       "Timer1", 0, 1).on(&frmDesign::Timer1_Action),
        });
        // clang-format on
    }
};

using DesignTable = support::WindowTest;

TEST_F(DesignTable, RowsFillTheMembersAndNameTheControls) {
    frmDesign& window = fw::Instance<frmDesign>();
    EXPECT_EQ(window.Find<fw::PopupMenu>("cmbSkin"), window.cmbSkin);
    EXPECT_EQ(window.txtTC->Name(), "txtTC");
    EXPECT_EQ(window.txtTC->Container(), window.txtQNUMLook); // a field may hold another
    EXPECT_EQ(window.txtTC->Left(), 1075);
    EXPECT_EQ(window.Find<NotesArea>("txtNotes"), window.txtNotes);
    EXPECT_EQ(window.TimerNamed("Timer1"), window.Timer1);
    EXPECT_EQ(window.ControlCount(), 11); // the timer is no control
}

TEST_F(DesignTable, KindDefaultsAndRowValues) {
    frmDesign& window = fw::Instance<frmDesign>();
    EXPECT_EQ(window.cmbSkin->ListCount(), 1);
    EXPECT_EQ(window.cmbSkin->ListIndex(), 0);
    EXPECT_EQ(window.cmbSkin->Text(), "Available Skins");
    EXPECT_EQ(window.cmb2->ListIndex(), -1);
    EXPECT_FALSE(window.txtQNUMLook->Visible());
    EXPECT_TRUE(window.txtTC->Enabled());
    EXPECT_FALSE(window.Canvas4->Enabled());
    EXPECT_EQ(window.chkQuestions->HelpTag(), "Include every question");
    EXPECT_EQ(window.chkQuestions->toolTip(), "Include every question");
    EXPECT_EQ(window.txtTC->TextFont(), "System");
    EXPECT_EQ(window.txtTC->TextSize(), 0);
    EXPECT_EQ(window.txtNotes->TextSize(), 12);
    EXPECT_TRUE(window.txtNotes->ReadOnly());
    EXPECT_FALSE(window.txtNotes->Border());
    EXPECT_TRUE(window.txtNotes->Multiline());
    EXPECT_EQ(window.ProgressBar1->Value(), 0);
    EXPECT_EQ(window.ProgressBar1->Maximum(), 100);
    EXPECT_EQ(window.recTextColor->FillColor(), QColor(Qt::black));
    EXPECT_EQ(window.recTextColor->BorderWidth(), 1);
    EXPECT_EQ(window.PopupArrow2->Facing(), 1);
    EXPECT_EQ(QRect(window.Line1->Left(), window.Line1->Top(), window.Line1->Width(), window.Line1->Height()),
              QRect(42, 245, 263, 1));
    EXPECT_EQ(window.Timer1->Mode(), 0);
    EXPECT_EQ(window.Timer1->Period(), 1);
}

TEST_F(DesignTable, DesignValuesRaiseNoEventsAndEventsAreBound) {
    frmDesign& window = fw::Instance<frmDesign>();
    EXPECT_EQ(window.events, QStringList{"cmb2 Open"}); // controls open before the window does
    window.events.clear();

    window.cmbSkin->AddRow("Beach");
    window.cmbSkin->SetListIndex(1);
    window.chkQuestions->SetValue(false);
    window.cmb2->AddRow("DejaVu Sans"); // a first row is not selected: no change
    window.cmb2->SetText("Deja");
    static_cast<NotesArea*>(window.txtNotes)->SpellKeyDown("q");
    EXPECT_EQ(window.events,
              (QStringList{"cmbSkin Change", "chkQuestions Action", "cmb2 Change", "spell key q"}));
}

TEST_F(DesignTable, ProgressBarKeepsAValueBeyondItsMaximum) {
    frmDesign& window = fw::Instance<frmDesign>();
    window.ProgressBar1->SetValue(150);
    EXPECT_EQ(window.ProgressBar1->Value(), 150);
    EXPECT_EQ(window.ProgressBar1->value(), 100); // shown full
    window.ProgressBar1->SetMaximum(300);
    EXPECT_EQ(window.ProgressBar1->value(), 150);
}

} // namespace
