// Choosing a chapter in the chapter list makes it the key, refreshes the statistics and the best
// score, and lets "Load Chapter" open the study window on it.
#include "contents/ContentsTest.h"
#include "study/frmMain.h"
#include "support/UserInput.h"

namespace {

using frmContentsChapterSelection = support::ContentsTest;

TEST_F(frmContentsChapterSelection, ClickedChapterBecomesTheKeyWithItsStatisticsAndBestScore) {
    fx().addChapter("Ladders", "85");
    fx().addChapter("Ventilation");
    fx().addQuestion({{"Chapter", "Ventilation"}});
    fx().addQuestion({{"Chapter", "Ventilation"}, {"X", "X"}, {"Remember", "X"}});
    frmContents& w = contents();

    w.List1->SetListIndex(1);

    EXPECT_EQ(w.txtChapter->Text(), "Ventilation");
    EXPECT_EQ(w.txtNewChapter->Text(), "Ventilation");
    EXPECT_EQ(w.txtK->Text(), "Ventilation");
    EXPECT_TRUE(w.cmdDelete->Enabled());
    EXPECT_TRUE(w.cmdLoadChapter->Enabled());
    EXPECT_TRUE(w.staCount->Text().startsWith("Ventilation has 2 questions.\r\r"))
        << w.staCount->Text().toStdString();
    EXPECT_EQ(support::ContentsTest::rows(w.List2),
              (QStringList{"Question 2", ""})); // a blank row follows each
    EXPECT_EQ(w.txtLastScore->Text(), "");

    w.List1->SetListIndex(0);
    EXPECT_EQ(w.txtK->Text(), "Ladders");
    EXPECT_EQ(w.txtLastScore->Text(), "85");

    support::click(w.cmdLoadChapter);
    frmMain* study = fw::Existing<frmMain>();
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(study->txtK->Text(), "Ladders");
}

// "Find All" keeps the chapter highlighted; a click on it chooses it again, as on any other row.
TEST_F(frmContentsChapterSelection, FindAllThenAClickOnTheHighlightedChapterShowsThatChapter) {
    fx().addChapter("Pumps");
    fx().addChapter("Hose");
    fx().addQuestion({{"Chapter", "Pumps"}});
    fx().addQuestion({{"Chapter", "Pumps"}});
    fx().addQuestion({{"Chapter", "Hose"}});
    frmContents& w = contents();
    const QPoint pumps = w.List1->visualItemRect(w.List1->topLevelItem(0)).center();
    support::click(w.List1->viewport(), pumps);
    support::click(w.Reset); // "Find All"
    ASSERT_TRUE(w.staCount->Text().startsWith("All has 3 questions."));
    ASSERT_EQ(w.List1->ListIndex(), 0);
    ASSERT_FALSE(w.cmdLoadChapter->Enabled());

    support::click(w.List1->viewport(), pumps);
    EXPECT_EQ(w.txtK->Text(), "Pumps");
    EXPECT_EQ(w.txtChapter->Text(), "Pumps");
    EXPECT_TRUE(w.staCount->Text().startsWith("Pumps has 2 questions.")) << w.staCount->Text().toStdString();
    EXPECT_TRUE(w.cmdLoadChapter->Enabled());
}

// A chapter named "All" cannot be loaded on its own ("All" is the whole bank's key); no selection
// leaves nothing to delete.
TEST_F(frmContentsChapterSelection, AllAndNoSelectionSetTheButtons) {
    fx().addChapter("all");
    frmContents& w = contents();
    w.List1->SetListIndex(0);
    EXPECT_FALSE(w.cmdLoadChapter->Enabled());
    EXPECT_TRUE(w.cmdDelete->Enabled());

    w.List1->SetListIndex(-1);
    EXPECT_EQ(w.txtChapter->Text(), "");
    EXPECT_EQ(w.txtK->Text(), "");
    EXPECT_FALSE(w.cmdDelete->Enabled());
    EXPECT_TRUE(w.cmdLoadChapter->Enabled());
}

} // namespace
