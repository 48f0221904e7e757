// The review window as it opens: its design, its title from the contents window's chapter key,
// the numbered text built silently from the question on show to the end of the set, and the study
// window left on its first question. The Review button and "Review Chapter" both show it; a
// window already open only comes to the front with its text.
#include "platform/Menu.h"
#include "review/ReviewTest.h"
#include "support/DesignCheck.h"

#include <QApplication>

namespace {

using frmReadOpen = ReviewTest;

// clang-format off
const support::Designed kRead[] = {
    {"cmdRead",     "PushButton", "",      48, 627,  80,  23, -1, "Read",                "cancel",                 "Action"},
    {"cmdPrint",    "PushButton", "",     800, 627,  80,  23, -1, "Print",               "",                       "Action"},
    {"cmdStop",     "PushButton", "",     140, 627,  80,  23, -1, "Stop",                "",                       "Action"},
    {"cmdExit",     "PushButton", "",     906, 627,  80,  23, -1, "Exit",                "",                       "Action"},
    {"cmdNo",       "PushButton", "",     232, 627, 124,  23, -1, "Don't Number",        "",                       "Action"},
    {"frm1",        "GroupBox",   "",      26,  25, 966, 561, -1, "",                    "",                       ""},
    {"txtRead",     "TextArea",   "frm1",  48,  47, 931, 517, -1, nullptr,               "read-only; no border; styled", ""},
    {"txtV",        "TextField",  "",    1081, 340,  80,  22, -1, "",                    "",                       ""},
    {"cmdYes",      "PushButton", "",     368, 627, 124,  23, -1, "Number",              "",                       "Action", false},
    {"PushButton1", "PushButton", "",     625, 627, 151,  23, -1, "Show Me All Answers", "",                       "Action"},
    {"txtGuide",    "TextField",  "",     235,   1, 187,  22, -1, "",                    "",                       "", false},
};
// clang-format on

TEST_F(frmReadOpen, AsDesignedTitledWithTheContentsWindowsChapter) {
    addQuestions("Pumps", 2);
    frmRead& w = openReview(openStudy("Pumps"));
    support::expectDesigned(w, kRead);
    EXPECT_EQ(support::controlNames(w), support::namesOf(kRead)) << "creation order";
    EXPECT_EQ(support::frameOf(w), "\"Review of Chapter  - Pumps\" 1019x667 close minimize maximize");
    EXPECT_EQ(w.MenuBar(), fw::DefaultMenuBar());
    EXPECT_EQ(w.CancelButton(), w.cmdRead);
    EXPECT_EQ(w.DefaultButton(), nullptr);
    EXPECT_EQ(w.CurrentResizeMode(), 0);
    EXPECT_TRUE(w.Visible());
    // The focus waits beyond the window's right edge, out of sight.
    EXPECT_TRUE(w.txtV->hasFocus() || w.focusWidget() == w.txtV);
    EXPECT_GT(w.txtV->Left(), w.Width());
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// Opened on question 5 of 20, the text covers questions 5 to 20, numbered 1 to 16, and nothing of
// it is spoken; the study window ends on its first question with the position and the Mark cursor
// on it, so Read then covers the whole set.
TEST_F(frmReadOpen, OpenedOnTheFifthOfTwentyQuestionsReviewsSixteenAndRewindsTheStudyWindow) {
    addQuestions("Pumps", 20);
    frmMain& study = openStudy("Pumps");
    goToQuestion(study, 5);
    ASSERT_EQ(standing(study), "Q5 at 5/5 mark 5");
    const size_t spokenBefore = seam->speakCalls().size();

    frmRead& w = openReview(study);
    QString expected;
    for (int n = 1; n <= 16; ++n)
        expected += QString("%1) Q%2 \r\rQ%2 A \r\r").arg(n).arg(n + 4);
    EXPECT_EQ(w.txtRead->Text(), expected);
    EXPECT_EQ(study.txtN->Text(), "16");
    EXPECT_EQ(standing(study), "Q1 at 1/1 mark 1");
    EXPECT_EQ(speakCallsFrom(spokenBefore), QStringList{});

    support::click(w.cmdRead);
    EXPECT_TRUE(w.txtRead->Text().startsWith("1) Q1 \r\rQ1 A \r\r2) Q2 \r\r"));
    EXPECT_TRUE(w.txtRead->Text().endsWith("20) Q20 \r\rQ20 A \r\r"));
    EXPECT_EQ(study.txtN->Text(), "20");
    EXPECT_EQ(standing(study), "Q1 at 1/1 mark 1");
}

// The menu item makes no test of the key; the title names the contents window's key as it is.
TEST_F(frmReadOpen, ReviewChapterOpensTheWindowWhateverTheKey) {
    addQuestions("Pumps", 3);
    for (const char* key : {"Pumps", "All", "all"}) {
        SCOPED_TRACE(key);
        frmMain& study = openStudy("Pumps");
        contents().txtK->SetText(key);
        ASSERT_TRUE(study.ChooseMenuItem("OptionsReviewMode"));
        frmRead* w = fw::Existing<frmRead>();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->Visible());
        EXPECT_EQ(w->Title(), QString("Review of Chapter  - ") + key);
        EXPECT_TRUE(w->txtRead->Text().startsWith("1) Q1 \r\r"));
        EXPECT_EQ(seam->messageTexts(), QStringList{});
        w->Close();
        study.Close();
    }
}

// Shown again while it is open, the window keeps the text and the title it had, whatever the study
// window shows now; Number, and only Number, names the contents window's key anew.
TEST_F(frmReadOpen, ShowingItAgainKeepsItsText) {
    addQuestions("Pumps", 3);
    frmMain& study = openStudy("Pumps");
    frmRead& w = openReview(study);
    const QString text = w.txtRead->Text();
    goToQuestion(study, 3);
    contents().txtK->SetText("Hose");
    ASSERT_TRUE(study.ChooseMenuItem("OptionsReviewMode"));
    EXPECT_EQ(fw::Existing<frmRead>(), &w);
    EXPECT_EQ(w.txtRead->Text(), text);
    EXPECT_EQ(w.Title(), "Review of Chapter  - Pumps");
    EXPECT_EQ(standing(study), "Q3 at 3/3 mark 3");
    support::click(w.cmdNo);
    EXPECT_EQ(w.Title(), "Review of Chapter  - Pumps");
    support::click(w.cmdYes);
    EXPECT_EQ(w.Title(), "Review of Chapter  - Hose");
}

// The first piece is the question as the study window shows it, an edit not yet stored included;
// the rows after it come from the bank, and a later walk reads the stored question.
TEST_F(frmReadOpen, AnEditNotYetStoredAppearsInTheFirstPieceOnly) {
    addQuestions("Pumps", 3);
    frmMain& study = openStudy("Pumps");
    ASSERT_TRUE(study.ChooseMenuItem("QuestionsUnlockQuestions"));
    goToQuestion(study, 2);
    study.txtQuestion->SetFocus();
    study.txtQuestion->moveCursor(QTextCursor::End);
    support::typeText(study.txtQuestion, " typed");
    ASSERT_EQ(study.txtQuestion->Text(), "Q2 typed");
    ASSERT_TRUE(study.ChooseMenuItem("OptionsReviewMode"));
    frmRead* w = fw::Existing<frmRead>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtRead->Text(), "1) Q2 typed \r\rQ2 A \r\r2) Q3 \r\rQ3 A \r\r");
    support::click(w->cmdRead);
    EXPECT_EQ(w->txtRead->Text(), "1) Q1 \r\rQ1 A \r\r2) Q2 \r\rQ2 A \r\r3) Q3 \r\rQ3 A \r\r");
    EXPECT_EQ(fx().value("SELECT Question FROM Questions WHERE ID = 2"), "Q2");
}

} // namespace
