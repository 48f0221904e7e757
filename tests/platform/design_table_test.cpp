// Design tables: each row makes its control with the kind's defaults and the row's values, fills
// the window's member, and binds events only after the design values, so none of them raises one.
#include "support/ScreenReader.h"
#include "support/TestWindows.h"

namespace {

using support::frmCaptions;
using support::frmDesign;
using support::NotesArea;

using DesignTable = support::WindowTest;

TEST_F(DesignTable, RowsFillTheMembersAndNameTheControls) {
    frmDesign& window = fw::Instance<frmDesign>();
    EXPECT_EQ(window.Find<fw::PopupMenu>("cmbSkin"), window.cmbSkin);
    EXPECT_EQ(window.txtTC->Name(), "txtTC");
    EXPECT_EQ(window.txtTC->Container(), window.txtQNUMLook); // a field may hold another
    EXPECT_EQ(window.txtTC->Left(), 1075);
    EXPECT_EQ(window.Find<NotesArea>("txtNotes"), window.txtNotes);
    EXPECT_EQ(window.TimerNamed("Timer1"), window.Timer1);
    EXPECT_EQ(window.ControlCount(), 12); // the timer is no control
}

// What a screen reader calls the controls that show no caption: the text of the label that names
// the check box (from another container), and the arrow's designed name.
TEST_F(DesignTable, CaptionlessControlsAreNamedForScreenReaders) {
    frmDesign& window = fw::Instance<frmDesign>();
    EXPECT_EQ(support::accessibleName(window.chkQuestions), "Include all questions");
    EXPECT_EQ(window.lblQuestions->buddy(), window.chkQuestions);
    EXPECT_EQ(support::accessibleName(window.PopupArrow2), "Reset the clock");
}

// A text field, a text area, a list and a pop-up take the text of the label that names them (a
// line break read as a blank), from outside their container as well, and keep it in step as the
// label is reworded.
TEST_F(DesignTable, LabelsCaptionFieldsAreasListsAndPopups) {
    frmCaptions& window = fw::Instance<frmCaptions>();
    const struct {
        QWidget* control;
        fw::Label* label;
        QString caption;
    } cases[] = {
        {window.txtField, window.lblField, "Source"},
        {window.txtArea, window.lblArea, "Teach Text"},
        {window.lstRows, window.lblList, "Available Chapters"},
        {window.cmbRows, window.lblPopup, "Skin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(support::spokenCaption(c.control), c.caption);
        EXPECT_EQ(c.label->buddy(), c.control);
        c.label->SetText("Destination\rChapter");
        EXPECT_EQ(support::spokenCaption(c.control), "Destination Chapter");
    }
    EXPECT_EQ(support::uncaptionedFields(&window), QStringList{});
    window.lblList->SetText("");
    EXPECT_EQ(support::uncaptionedFields(&window), QStringList{"lstRows"});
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
