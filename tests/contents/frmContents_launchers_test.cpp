// The contents window's launchers: the refusals with their messages, and the launchers that open
// the study window on the whole bank or on the chosen chapter.
#include "contents/ContentsTest.h"
#include "study/frmMain.h"
#include "support/UserInput.h"

#include <QTreeWidgetItem>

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

} // namespace
