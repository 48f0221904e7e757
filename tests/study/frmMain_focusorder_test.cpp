// The keyboard focus order of the study window: Tab walks each bar and panel in its designed
// order, which is not the order the controls read left to right, passing what is hidden or
// disabled, and from one panel on to the next as the window numbers them.
#include "study/PlainQuestionTest.h"
#include "study/frmMain.h"
#include "support/DesignCheck.h"
#include "support/UserInput.h"

namespace {

using frmMainFocusOrder = PlainQuestionTest;

TEST_F(frmMainFocusOrder, TabWalksTheCommandBarInItsDesignedOrder) {
    frmMain& window = fw::Instance<frmMain>();
    EXPECT_EQ(support::focusOrder(window.cmdTerms, window.GroupBox11),
              (QStringList{"cmdTerms", "cmdBuild", "cmdExit", "cmdNotes", "cmdTransfer", "cmdRecall",
                           "cmdSearch", "cmdClone", "cmdReview1"}));
}

TEST_F(frmMainFocusOrder, TabWalksEachPanelAsDesigned) {
    frmMain& w = fw::Instance<frmMain>();
    struct Case {
        const char* what;
        std::vector<fw::Control*> shown;
        fw::Control* from;
        QStringList walk;
        bool backwards = false;
    };
    const Case cases[] = {
        {"the card, choice buttons before the texts, then the navigation bar",
         {},
         w.optC,
         {"optC", "optD", "optA", "optB", "txtA", "txtB", "txtC", "txtD", "txtQuestion", "cmdFirst"}},
        {"the bars under the card, passing what is disabled or hidden",
         {w.cmdSave2, w.cmdPicture, w.cmdVideo}, // as while editing a question with a picture and a video
         w.cmdFirst,
         {"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast", "cmdSave2", "cmdRead", "cmdStop", "chkSpeak",
          "cmdPicture", "cmdVideo"}},
        {"the memory panel, then Cheat and the command bar",
         {w.grpNotes, w.grp2},
         w.txtX,
         {"txtX", "txtElephant", "txtSnoop", "cmdClearSnoop", "cmdClearMemory", "cmdClearElephant",
          "cmdCheat", "cmdTerms"}},
        {"the notes, then the card", {w.grpNotes, w.grp2}, w.txtNotes, {"txtNotes", "optC"}},
        {"the chooser, then the navigation bar",
         {w.canChapters},
         w.cmdCancel1,
         {"cmdCancel1", "cmdClear", "cmdCreate", "txtNum", "cmdHelp", "List12", "List11", "txtCount2",
          "cmdFirst"}},
        {"the font panel, then the card",
         {w.canFont},
         w.txtFont,
         {"txtFont", "txtFontSize", "cmdOk", "cmdDefaults", "cmb2", "optC"}},
        {"the authoring panel up to the field that keeps Tab",
         {w.grpQuizwright},
         w.List1,
         {"List1", "txtSelectChapter", "txtQuestionCount", "txtDatabaseCount", "txtDatabaseCount"}},
        {"the authoring panel backwards past that field",
         {w.grpQuizwright},
         w.cmdUpdateDatabase,
         {"cmdUpdateDatabase", "cmdAnswer", "txtMessage", "cmdCancel", "txtDatabaseCount",
          "txtQuestionCount"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (fw::Control* panel : c.shown)
            panel->SetVisible(true);
        EXPECT_EQ(support::tabWalk(&w, c.from->widget(), int(c.walk.size()) - 1, c.backwards), c.walk);
        for (fw::Control* panel : c.shown)
            panel->SetVisible(false);
    }
}

// Load and Delete join the walk once a session is chosen; the list comes last, inside its frame.
TEST_F(frmMainFocusOrder, TabWalksTheSavedSessionsPanelAsDesigned) {
    frmMain& w = fw::Instance<frmMain>();
    w.CanRecall->SetVisible(true);
    w.List2->AddRow(QStringList{"1", "9:15:02 AM", "Monday, March 2, 2026", "Pumps", "80"});
    w.List2->SetListIndex(0);
    EXPECT_EQ(support::tabWalk(&w, w.cmdDelete2, 6),
              (QStringList{"cmdDelete2", "cmdCancel2", "cmdDeleteAll", "txtID", "txtChapter2", "cmdLoad",
                           "List2"}));
}

// Every button shown and enabled at opening can be reached with Tab from any other.
TEST_F(frmMainFocusOrder, EveryShownButtonIsReachedByTab) {
    frmMain& w = fw::Instance<frmMain>();
    QStringList buttons;
    for (int i = 0; i < w.ControlCount(); ++i)
        if (auto* button = dynamic_cast<fw::PushButton*>(w.ControlAt(i));
            button && button->isVisibleTo(&w) && button->isEnabled())
            buttons << button->Name();
    const QStringList walked = support::tabWalk(&w, w.cmdFirst, 200);
    for (const QString& button : buttons)
        EXPECT_TRUE(walked.contains(button)) << button.toStdString();
}

} // namespace
