// The contents window's launchers: the refusals with their messages, and the launchers that open
// the study window on the whole bank or on the chosen chapter.
#include "contents/ContentsTest.h"
#include "study/frmMain.h"
#include "support/UserInput.h"

#include <QTreeWidgetItem>
#include <functional>

namespace {

using frmContentsLaunchers = support::ContentsTest;

TEST_F(frmContentsLaunchers, LoadAllRefusesAnEmptyBank) {
    frmContents& w = contents();
    support::click(w.cmdLoadAll);
    EXPECT_EQ(
        seam->messageTexts(),
        QStringList{"Does not appear to be any questions available.  Please make sure you have created a "
                    "chapter and have added questions."});
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.txtK->Text(), "All"); // the key is the whole bank all the same
    EXPECT_FALSE(w.cmdLoadChapter->Enabled());
}

TEST_F(frmContentsLaunchers, LoadAllOpensTheWholeBank) {
    fx().addQuestion({{"Chapter", "Pumps"}});
    fx().addQuestion({{"Chapter", "Hose"}});
    frmContents& w = contents();
    support::click(w.cmdLoadAll);
    frmMain* study = fw::Existing<frmMain>();
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(study->Visible());
    EXPECT_EQ(study->txtK->Text(), "All");
    EXPECT_EQ(study->txtCount->Text(), "2");
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(seam->messages().empty());
}

// The message names the key as it stands, with a blank before the full stop.
TEST_F(frmContentsLaunchers, UnansweredRefusesWhenNoneIsLeft) {
    const struct {
        QString key, message;
    } cases[] = {
        {"All", "There are no unanswered questions for All ."},
        {"O'Brien \"B\"", "There are no unanswered questions for O'Brien \"B\" ."},
        {"", "There are no unanswered questions for  ."},
    };
    fx().addQuestion({{"Chapter", "O'Brien \"B\""}, {"Remember", "X"}});
    frmContents& w = contents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        w.txtK->SetText(c.key);
        w.cmdGet->Push();
        ASSERT_EQ(w.txtUn->Text(), "0");
        support::click(w.PushButton1);
        EXPECT_EQ(seam->messageTexts().last(), c.message);
        EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
        EXPECT_TRUE(w.Visible());
    }
}

TEST_F(frmContentsLaunchers, ADoubleClickOnAChapterOpensIt) {
    fx().addChapter("Ventilation");
    fx().addQuestion({{"Chapter", "Ventilation"}, {"Question", "Vent?"}});
    frmContents& w = contents();
    const QPoint row = w.List1->visualItemRect(w.List1->topLevelItem(0)).center();
    support::doubleClick(w.List1->viewport(), row);
    frmMain* study = fw::Existing<frmMain>();
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(study->txtQuestion->Text(), "Vent?");
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(seam->messages().empty());
}

// The Elephant drill with nothing in the memory keeps the study window, which stays shown on the
// whole chapter while this window steps aside.
TEST_F(frmContentsLaunchers, TheElephantDrillReachesTheStudyWindow) {
    fx().addQuestion({{"Chapter", "Pumps"}});
    frmContents& w = contents();
    w.txtK->SetText("Pumps");
    support::click(w.PushButton2);
    EXPECT_EQ(seam->messageTexts(),
              QStringList{
                  "You have no Elephant Memory questions currently stored.\r\rQuestion Database Resetting."});
    ASSERT_NE(fw::Existing<frmMain>(), nullptr);
    EXPECT_TRUE(fw::Existing<frmMain>()->Visible());
    EXPECT_FALSE(w.Visible());
}

const QString kEmptyChaptersQuestion = "There are no questions in Chapter Empty, would you like to add some?";

// A launcher that opens the study window on a chapter without questions and hands it a command.
struct EmptyChapterLaunch {
    const char* launcher;
    std::function<void(frmContents&)> press;
    QStringList messages; // the command's own, before the empty chapter's question if the window stays
    bool studyStays;      // and asks the empty chapter's question
};

// The window opened on the empty chapter has begun its first question with nothing typed, so the
// command handed over runs as over any empty set: its own messages, then, while the study window
// stays on the empty chapter, the empty chapter's question, whose Yes begins the question there.
// Never the refusal of a typed question.
TEST_F(frmContentsLaunchers, ACommandHandedToAWindowOpenedOnAnEmptyChapterRunsAsOverAnEmptySet) {
    fx().addChapter("Empty");
    fx().addChapter("Pumps");
    fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Tagged?"}, {"Memo", "NTQ"}, {"X", "X"}});
    setLastSession({{"Chapter", "Empty"}, {"Total", "1"}});
    const EmptyChapterLaunch launches[] = {
        {"Load Unanswered",
         [](frmContents& w) {
             w.txtUn->SetText("1"); // a count left from an earlier statistics run
             support::click(w.PushButton1);
         },
         {"You have no unanswered questions currently stored."},
         false},
        {"Load Elephant",
         [](frmContents& w) { support::click(w.PushButton2); },
         {"You have no Elephant Memory questions currently stored.\r\rQuestion Database Resetting."},
         true},
        {"Load Incorrect",
         [](frmContents& w) { support::click(w.cmdMistakes); },
         {"You have no incorrectly answered questions currently stored."},
         false},
        {"Resume Test",
         [](frmContents& w) { support::click(w.cmdReLoad); },
         {"Are you sure you would like to resume the last saved test? "},
         false},
        {"Print Test Results", [](frmContents& w) { support::click(w.cmdPrint); }, {}, true},
        {"Print", [](frmContents& w) { support::click(w.cmdReport2); }, {}, false},
        {"missed question double-click",
         [](frmContents& w) {
             w.List2->AddRow("Tagged?");
             w.List2->SetListIndex(w.List2->ListCount() - 1);
             w.List2_DoubleClick();
         },
         {},
         true},
        {"New Questions, finding one in another chapter",
         [](frmContents& w) { w.cmdFindNew->Push(); },
         {},
         false},
        {"the finder of changed questions, finding none",
         [](frmContents& w) { w.cmdChange->Push(); },
         {},
         true},
    };
    for (const EmptyChapterLaunch& l : launches) {
        SCOPED_TRACE(l.launcher);
        frmContents& w = contents();
        w.txtK->SetText("Empty");
        w.txtChapter->SetText("Empty");
        const QByteArray bank = fx().databaseBytes();
        const qsizetype before = seam->messageTexts().size();
        l.press(w); // the Yes/No boxes answer Yes
        frmMain* study = fw::Existing<frmMain>();
        if (study) study->Timer8->SetPeriod(0);
        support::runEventLoop();

        QStringList expected = l.messages;
        if (l.studyStays) expected << kEmptyChaptersQuestion;
        EXPECT_EQ(seam->messageTexts().mid(before), expected);
        study = fw::Existing<frmMain>();
        if (l.studyStays) {
            ASSERT_NE(study, nullptr);
            EXPECT_EQ(study->txtK->Text(), "Empty");
            EXPECT_EQ(study->lblState->Text(), "New");
            EXPECT_EQ(study->txtChapter->Text(), "Empty");
            EXPECT_EQ(study->txtQNUM->Text(), "1");
            EXPECT_EQ(fx().databaseBytes(), bank);
        } else if (study) {
            EXPECT_NE(study->lblState->Text(), "New");
        }
        EXPECT_TRUE(w.Visible() || (study && study->Visible()));
        fw::CloseAllWindows();
        support::runEventLoop();
    }
}

} // namespace
