// The printing centre as the study window's "Print" opens it: its design, the title from the study
// window's chapter key, the settings from the settings row (or no centre at all when another
// program holds the bank at their read and the person cancels), the window mode, the forms that
// enable "Build Test ", Escape, and the commands that are not built yet.
#include "bank/BankConnection.h"
#include "platform/Canvas.h"
#include "platform/Menu.h"
#include "printing/PrintingTest.h"
#include "support/BankLock.h"
#include "support/DesignCheck.h"
#include "support/ListRows.h"

#include <QApplication>

namespace {

using frmBuildOpen = PrintingTest;

// Every label is bold white; the text fields hold what the settings row gave them.
// clang-format off
const support::Designed kCentre[] = {
    {"GroupBox1",         "GroupBox",    "",          29,  36, 298, 344,  3, "",                                     "",                      ""},
    {"optNoAnswers",      "RadioButton", "GroupBox1", 45,  52, 216,  24,  3, "Print Test Without Answers",           "",                      "Action"},
    {"optAnswers",        "RadioButton", "GroupBox1", 45,  87, 230,  24,  4, "Print Test With Answers",              "",                      "Action"},
    {"optNotes",          "RadioButton", "GroupBox1", 45, 123, 260,  24,  5, "Print Test With Notes But No Answers", "",                      "Action"},
    {"optNotesAnswers",   "RadioButton", "GroupBox1", 45, 159, 249,  24,  6, "Print Test With Notes And Answers",    "",                      "Action"},
    {"cmdAnswers",        "PushButton",  "GroupBox1", 93, 248, 165,  20,  7, "Print Answers",                        "",                      "Action"},
    {"cmdBuild",          "PushButton",  "GroupBox1",109, 195, 127,  21,  8, "Build Test ",                          "",                      "Action", true, false},
    {"cmdAnswerSheet",    "PushButton",  "GroupBox1", 93, 289, 165,  20,  9, "Print Answer Sheets",                  "",                      "Action"},
    {"cmdCorrection",     "PushButton",  "GroupBox1", 58, 334, 236,  20, 10, "Print Answer Sheet Correction Key",    "",                      "Action"},
    {"Line1",             "Line",        "GroupBox1", 42, 245, 263,   1,  8, "",                                     "",                      ""},
    {"cmdExit",           "PushButton",  "",        1184, 435,  63,  21,  6, "Exit",                                 "",                      "Action"},
    {"cmdPrintPictures",  "PushButton",  "",          44, 435, 261,  20, 22, "Print Questions With Images",          "",                      "Action"},
    {"txtTerms",          "TextField",   "",         461, 427, 172,  22, 25, "txtTerms",                             "",                      "", false},
    {"txtDef",            "TextField",   "",         879, 420, 161,  29, 26, "txtDef",                               "",                      "", false},
    {"txtN",              "TextField",   "",         370, 419, 110,  20, 27, "txtN",                                 "",                      "", false},
    {"txtP",              "TextField",   "",         368, 434,  97,  21, 28, "txtP",                                 "",                      "", false},
    {"GroupBox3",         "GroupBox",    "",         860,  37, 372, 201, 30, "",                                     "",                      ""},
    {"cmCustomTest",      "PushButton",  "GroupBox3",888,  56, 196,  20,  0, "Print Your Custom Test",               "",                      "Action"},
    {"cmdCustomJeopardy", "PushButton",  "GroupBox3",888,  90, 236,  20,  1, "Print Your Custom Jeopardy Test",      "",                      "Action"},
    {"cmdGlossary",       "PushButton",  "GroupBox3",888, 128, 229,  20,  2, "Print Terminology Glossary",           "",                      "Action"},
    {"chkNumbered",       "CheckBox",    "GroupBox3",1129,132,  78,  19,  3, "Number?",                              "",                      ""},
    {"cmdTermTest",       "PushButton",  "GroupBox3",888, 165, 196,  20,  4, "Random Terminology Test",              "",                      "Action"},
    {"cmdRanJep",         "PushButton",  "GroupBox3",888, 201, 190,  20,  5, "Random Jeopardy Test",                 "",                      "Action"},
    {"txtRanTest",        "TextField",   "GroupBox3",1092,165,  38,  19,  6, "",                                     "align 3",               ""},
    {"txtJep",            "TextField",   "GroupBox3",1092,200,  38,  20,  7, "",                                     "align 3",               ""},
    {"StaticText4",       "Label",       "GroupBox3",1142,165,  81,  20,  8, "# Questions",                          "bold; color #ffffff",   ""},
    {"StaticText5",       "Label",       "GroupBox3",1142,200,  81,  20,  9, "# Questions",                          "bold; color #ffffff",   ""},
    {"GroupBox4",         "GroupBox",    "",         870, 293, 317, 127, 33, "",                                     "",                      ""},
    {"cmdFlash1",         "PushButton",  "GroupBox4",912, 314, 233,  20,  0, "Print Side 1 Of Flashcards",           "",                      "Action"},
    {"cmdFlash2",         "PushButton",  "GroupBox4",912, 352, 230,  20,  1, "Print Side 2 Of Flashcards",           "",                      "Action"},
    {"cmdRead",           "PushButton",  "GroupBox4",1123,390,  49,  20,  2, "Help",                                 "",                      "Action"},
    {"GroupBox5",         "GroupBox",    "",         348,  37, 496, 387, 34, "",                                     "",                      ""},
    {"GroupBox2",         "GroupBox",    "GroupBox5",409,  69, 374, 122,  0, "",                                     "",                      ""},
    {"optDefaultTitle",   "RadioButton", "GroupBox2",421,  87, 144,  25,  1, "Use Default Title",                    "",                      "Action"},
    {"txtTestTitle",      "TextField",   "GroupBox2",421, 152, 348,  20,  2, "Hose",                                 "align 2",               ""},
    {"StaticText1",       "Label",       "GroupBox2",519, 127, 157,  16,  3, "Test Title",                           "align 1; bold; color #ffffff", ""},
    {"optCustomTitle",    "RadioButton", "GroupBox2",628,  90, 141,  18,  4, "Custom Title",                         "",                      "Action"},
    {"recTitleColor",     "Rectangle",   "GroupBox5",472, 233,  61,  51,  1, "",                                     "",                      "MouseDown"},
    {"recTextColor",      "Rectangle",   "GroupBox5",648, 233,  61,  51,  2, "",                                     "",                      "KeyDown MouseDown"},
    {"popFont",           "PopupMenu",   "GroupBox5",371, 360, 222,  40,  4, "Change Font",                          "",                      "Change Open"},
    {"txtFont",           "TextField",   "GroupBox5",373, 327, 220,  21,  5, "DejaVu Serif",                         "",                      ""},
    {"cmdRestore",        "PushButton",  "GroupBox5",441, 393,  77,  20,  6, "Defaults",                             "",                      "Action"},
    {"txtFontSize",       "TextField",   "GroupBox5",739, 326,  51,  22,  7, "16",                                   "align 3",               ""},
    {"StaticText2",       "Label",       "GroupBox5",373, 302, 210,  24,  8, "Typeface",                             "bold; color #ffffff",   ""},
    {"StaticText3",       "Label",       "GroupBox5",599, 301, 106,  19,  9, "Printer Font",                         "align 1; bold; color #ffffff", ""},
    {"cmdChange",         "PushButton",  "GroupBox5",684, 361,  66,  20, 10, "Change",                               "",                      "Action"},
    {"StaticText6",       "Label",       "GroupBox5",441, 202, 123,  24, 11, "Title Color",                          "align 1; bold; color #ffffff", ""},
    {"StaticText7",       "Label",       "GroupBox5",617, 202, 123,  24, 12, "Text  Color",                          "align 1; bold; color #ffffff", ""},
    {"StaticText8",       "Label",       "GroupBox5",711, 301, 119,  19, 13, "Screen Font Size",                     "bold; color #ffffff",   ""},
    {"txtPrintFont",      "TextField",   "GroupBox5",627, 326,  51,  22, 14, "14",                                   "align 3",               ""},
    {"StaticText10",      "Label",       "GroupBox5",409,  48, 244,  20, 15, "Test Title",                           "bold; color #ffffff",   ""},
    {"txtCount",          "TextField",   "",         497, 439, 115,  24, 35, "3",                                    "",                      "", false},
    {"cmdTitleColor",     "PushButton",  "",         654, 420,  99,  21, 36, "Title Color",                          "",                      "Action", false},
    {"cmdTextColor",      "PushButton",  "",         759, 436,  99,  20, 37, "Text Color",                           "",                      "Action", false},
    {"PushButton1",       "PushButton",  "",          44, 392, 261,  20, 38, "Print Question And Correct Answer",    "cancel",                "Action"},
    {"StaticText9",       "Label",       "",         348,  12, 244,  20, 39, "Titles And Typefaces",                 "bold; color #ffffff",   ""},
    {"StaticText11",      "Label",       "",          29,  12, 244,  20, 40, "Choose Print Options",                 "bold; color #ffffff",   ""},
    {"StaticText12",      "Label",       "",         860,  12, 244,  20, 41, "Terminology Section",                  "bold; color #ffffff",   ""},
    {"StaticText13",      "Label",       "",         869, 270, 244,  20, 42, "Flash Cards",                          "bold; color #ffffff",   ""},
};
// clang-format on

TEST_F(frmBuildOpen, OpensAsDesignedWithTheStoredSettings) {
    addQuestions("Hose", 3);
    fx().exec("UPDATE Settings1 SET fontmain = 'DejaVu Serif', fontbold = '16', fontItal = '14', "
              "fontColor = ?, backcolor = ?",
              {int(0x123456), int(0x00AA00)});
    seam->setFonts({"Zed Sans", "Able Serif"});
    frmMain& study = openStudy("Hose");
    frmBuild& w = openCentre(study);
    // 59 is exactly the number of entries in kCentre, so with the two checks below, the window
    // holds every designed control and no other.
    EXPECT_EQ(w.ControlCount(), 59);
    support::expectDesigned(w, kCentre);
    // expectDesigned checks each control's properties, while this comparison checks the order the
    // names come back in. The table's order must therefore also be the order the window creates
    // its controls.
    EXPECT_EQ(support::controlNames(w), support::namesOf(kCentre)) << "creation order";
    // The frame string gives the window's title, its 1280x479 size and the three title-bar
    // buttons, in that order.
    EXPECT_EQ(support::frameOf(w), "\"Marrowvale Printing Center\" 1280x479 close minimize maximize");
    // The centre keeps the application's default menu bar rather than installing one of its own.
    EXPECT_EQ(w.MenuBar(), fw::DefaultMenuBar());
    EXPECT_TRUE(w.Visible());
    // Opening the centre leaves the study window shown instead of hiding it.
    EXPECT_TRUE(study.Visible()); // behind it
    // Only the default-title choice starts on. Each print form and the custom title start off, so
    // no form is chosen until the user picks one.
    EXPECT_TRUE(w.optDefaultTitle->Value());
    for (fw::RadioButton* form :
         {w.optNoAnswers, w.optAnswers, w.optNotes, w.optNotesAnswers, w.optCustomTitle})
        EXPECT_FALSE(form->Value()) << form->Name().toStdString();
    EXPECT_FALSE(w.chkNumbered->Value());
    // The seam's fonts follow the "Change Font" heading in the order they were given ("Zed Sans"
    // before "Able Serif"), not sorted.
    EXPECT_EQ(support::rowsOf(w.popFont), (QStringList{"Change Font", "Zed Sans", "Able Serif"}));
    // Index 0 is the heading row, so no font is selected on opening.
    EXPECT_EQ(w.popFont->ListIndex(), 0);
    // fontColor 0x123456, stored as an integer, is read as 0xRRGGBB and gives the title swatch
    // QColor(0x12, 0x34, 0x56). backcolor 0x00AA00 fills the text swatch, so backcolor is the text
    // colour.
    EXPECT_EQ(w.recTitleColor->FillColor(), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(w.recTextColor->FillColor(), QColor(0x00, 0xAA, 0x00));
    // Here the contents window's mode is not set to "Max", so the centre opens normal-sized.
    EXPECT_FALSE(w.isMaximized());
    // Opening stores nothing and says nothing.
    EXPECT_EQ(fx().value("SELECT fontmain || '/' || fontbold || '/' || fontItal FROM Settings1"),
              "DejaVu Serif/16/14");
    // No message text was recorded, so opening raised no prompt. Together with the settings
    // read-back above, this shows the open only reads.
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// The key is matched against "All" without regard to case. Any other key is copied as typed:
// "hose" stays lower-case although the chapter was added as "Hose".
TEST_F(frmBuildOpen, TheTitleIsTheStudyWindowsKeyOrAllChaptersForTheWholeBank) {
    addQuestions("Hose", 1);
    const std::pair<const char*, const char*> cases[] = {
        {"All", "All Chapters"}, {"all", "All Chapters"}, {"ALL", "All Chapters"}, {"hose", "hose"}};
    for (const auto& [key, title] : cases) {
        SCOPED_TRACE(key);
        // Each case opens its own study window and centre, and closes both before the next, so no
        // window carries over from one key to the next.
        frmBuild& w = openCentre(openStudy(key));
        EXPECT_EQ(w.txtTestTitle->Text(), title);
        fw::CloseAllWindows();
    }
}

// "Use Default Title" takes the chapter of the question shown, also in the whole bank; "Custom
// Title" clears the title for typing.
TEST_F(frmBuildOpen, TheTitleChoices) {
    // The study window is opened on the whole bank, so the default title below must come from the
    // shown question's chapter rather than from the key.
    addQuestions("Hose", 1);
    frmBuild& w = openCentre(openStudy("All"));
    // The focus check reads the focused control, and Qt gives keyboard focus only within the
    // active window, so the centre is made active first.
    QApplication::setActiveWindow(&w);
    // Choosing Custom Title empties the title and moves focus into the field, ready for typing.
    support::click(w.optCustomTitle);
    EXPECT_EQ(w.txtTestTitle->Text(), "");
    EXPECT_EQ(support::focusedControl(), "txtTestTitle");
    support::typeText(w.txtTestTitle, "Midterm");
    EXPECT_EQ(w.txtTestTitle->Text(), "Midterm");
    // Going back to the default title discards the typed "Midterm". It puts back "Hose", the shown
    // question's chapter, not "All Chapters".
    support::click(w.optDefaultTitle);
    EXPECT_EQ(w.txtTestTitle->Text(), "Hose");
}

TEST_F(frmBuildOpen, OpensMaximisedWhenTheContentsWindowIsMaximised) {
    // "Max" is matched without regard to case; any other mode, such as "Normal", opens the centre
    // normal-sized.
    for (const auto& [mode, maximised] :
         {std::pair{"Max", true}, std::pair{"max", true}, std::pair{"Normal", false}}) {
        SCOPED_TRACE(mode);
        frmMain& study = openStudy("All");
        // The mode is set on the contents window after the study window opens but before the
        // centre does, so the centre sees it as it opens.
        contents().txtDetect->SetText(mode);
        frmBuild& w = openCentre(study);
        EXPECT_EQ(w.isMaximized(), maximised);
        // Closing every window returns each pass to the same starting point.
        fw::CloseAllWindows();
    }
}

TEST_F(frmBuildOpen, AnyFormEnablesBuildTestForGood) {
    addQuestions("Hose", 1);
    // One study window serves all four passes. Each pass opens a fresh centre and leaves by Exit.
    frmMain& study = openStudy("Hose");
    for (const char* form : {"optNoAnswers", "optAnswers", "optNotes", "optNotesAnswers"}) {
        SCOPED_TRACE(form);
        frmBuild& w = openCentre(study);
        // Build Test starts disabled in every fresh centre, whichever form was chosen in the
        // centre before.
        EXPECT_FALSE(w.cmdBuild->Enabled());
        support::click(w.Find<fw::RadioButton>(form));
        EXPECT_TRUE(w.cmdBuild->Enabled());
        // Switching to the custom title after a form is chosen does not disable Build Test again.
        support::click(w.optCustomTitle);
        EXPECT_TRUE(w.cmdBuild->Enabled());
        support::click(w.cmdExit);
        // Running the event loop lets Exit finish closing the centre before the next pass opens
        // another.
        support::runEventLoop();
    }
    // A fresh window after Exit: no form chosen, the hidden fields holding their own names.
    frmBuild& again = openCentre(study);
    EXPECT_FALSE(again.cmdBuild->Enabled());
    // The hidden counter still shows its designed text "txtN", so nothing is carried over from the
    // closed centres.
    EXPECT_EQ(again.txtN->Text(), "txtN");
    // Build Test was enabled but never clicked, so no print dialog was ever shown.
    EXPECT_EQ(seam->printDialogsShown(), 0);
}

TEST_F(frmBuildOpen, EscapePrintsEachQuestionWithItsCorrectAnswer) {
    addQuestions("Hose", 2);
    frmBuild& w = openCentre(openStudy("Hose"));
    // The next print dialog is answered with Cancel before Escape is pressed, so the print it
    // opens goes no further.
    seam->cancelNextPrint();
    QApplication::setActiveWindow(&w);
    // Escape reaches PushButton1, the only control the design marks "cancel", which prints
    // questions with their correct answers.
    support::typeKey(&w, Qt::Key_Escape);
    // Exactly one dialog means Escape started one print. A cancelled print leaves the centre open.
    EXPECT_EQ(seam->printDialogsShown(), 1);
    EXPECT_TRUE(w.Visible());
}

// The swatches are the colour pickers' only way in: a click on either, a key on the text swatch.
TEST_F(frmBuildOpen, TheSwatchesOpenTheirPickers) {
    frmBuild& w = openCentre(openStudy("All"));
    // A click on the title swatch opens one picker, prompting "Choose a color".
    support::click(w.recTitleColor);
    EXPECT_EQ(seam->colorPrompts(), QStringList{"Choose a color"});
    // The title swatch's design lists only MouseDown, so a key on it opens no picker and the count
    // stays at one.
    support::typeKey(w.recTitleColor, Qt::Key_Space, " ");
    EXPECT_EQ(seam->colorPrompts().size(), 1);
    support::click(w.recTextColor);
    support::typeKey(w.recTextColor, Qt::Key_Space, " ");
    // The text swatch handles both KeyDown and MouseDown, so its click and its key each open a
    // picker: one plus two makes three.
    EXPECT_EQ(seam->colorPrompts().size(), 3);
}

// Another program takes the bank as the centre reads its settings: Cancel opens no centre, never
// one with the designed white title colour and no sizes, and leaves the study window shown as it
// was; Retry once it has let go opens the centre with the stored settings.
TEST_F(frmBuildOpen, CancelAtTheSettingsReadOpensNoCentreAndRetryOpensItOnce) {
    addQuestions("Hose", 3);
    // fontmain keeps its stored value; fontColor, fontbold and fontItal get values that the Retry
    // round can recognise in the centre.
    fx().exec("UPDATE Settings1 SET fontbold = '16', fontItal = '14', fontColor = ?", {int(0x123456)});
    frmMain& study = openStudy("Hose");
    // Moving to the second question gives the study window a place (Q2, set 2) that the Cancel
    // round must leave unchanged.
    support::click(study.cmdNext);
    // The bank's bytes are taken before the locked read, so the comparison after Cancel proves
    // nothing was written.
    const QByteArray bank = fx().databaseBytes();
    {
        // The lock is taken only when a statement starting "select fontmain" runs, which is the
        // centre's settings read. It is held until this scope ends.
        support::BankLockAt lock(fx().databasePath(), support::statementStarting("select fontmain"));
        // Cancel is queued before the click, so the bank-in-use message box answers itself.
        seam->answerMsgBox(fw::MsgCancel);
        support::click(study.cmdBuild);
        // Taken shows the lock really caught the settings read, so the Cancel path was exercised
        // and the read did not slip past.
        EXPECT_TRUE(lock.Taken());
    }
    // Pending events are run so that any window that was to appear has done so before the checks.
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    // Cancel closes nothing beyond the centre's open; the program is not told to quit.
    EXPECT_EQ(seam->quitCalls(), 0);
    // No centre exists at all, not even one left half-filled.
    EXPECT_EQ(fw::Existing<frmBuild>(), nullptr);
    EXPECT_TRUE(study.Visible());
    EXPECT_EQ(study.txtQuestion->Text(), "Q2");
    EXPECT_EQ(study.txtSet->Text(), "2");
    EXPECT_EQ(fx().databaseBytes(), bank);

    {
        // A second lock catches the same read on the next attempt.
        support::BankLockAt lock(fx().databasePath(), support::statementStarting("select fontmain"));
        // The answer callback releases the lock before returning Retry, so the read retried after
        // the box succeeds.
        seam->answerMsgBoxWith([&lock] {
            lock.Release();
            return fw::MsgRetry;
        });
        support::click(study.cmdBuild);
    }
    // The message is shown once more, two in all: one for each round's locked read, and none after
    // the Retry.
    EXPECT_EQ(seam->messageTexts(), (QStringList{BankInUseCancelLeaves, BankInUseCancelLeaves}));
    frmBuild* centre = fw::Existing<frmBuild>();
    ASSERT_NE(centre, nullptr);
    EXPECT_TRUE(centre->Visible());
    // The centre shows the stored settings: the title swatch comes from fontColor 0x123456, and
    // the two size fields read "16" and "14".
    EXPECT_EQ(centre->recTitleColor->FillColor(), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(centre->txtFontSize->Text(), "16");
    EXPECT_EQ(centre->txtPrintFont->Text(), "14");
    // The title still follows the study window's key "Hose" after the failed first attempt.
    EXPECT_EQ(centre->txtTestTitle->Text(), "Hose");
}

} // namespace
