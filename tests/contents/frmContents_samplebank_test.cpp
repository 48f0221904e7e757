// A new user's first start on the sample bank as it ships: the first screen opens on the bank's
// first chapter with that chapter's figures, and its unanswered questions load as a drill.
#include "contents/ContentsTest.h"
#include "study/frmMain.h"
#include "support/UserInput.h"

namespace {

class frmContentsSampleBank : public support::ContentsTest {
protected:
    frmContentsSampleBank() { bank = support::Fixture::Bank::Sample; }
};

TEST_F(frmContentsSampleBank, TheFirstScreenNamesTheFirstChapterWithItsFigures) {
    const QString first = fx().value("SELECT Chapter FROM Chapters ORDER BY ID LIMIT 1");
    ASSERT_FALSE(first.isEmpty());
    const QString questions =
        QString::number(fx().count("SELECT ID FROM Questions WHERE Chapter = ?", {first}));
    ASSERT_NE(questions, "0");

    frmContents& w = contents();
    EXPECT_EQ(w.txtK->Text(), first);
    EXPECT_TRUE(w.staScores2->Text().startsWith(first + "\r")) << w.staScores2->Text().toStdString();
    const QString figures = w.staCount->Text();
    EXPECT_TRUE(figures.startsWith(first + " has " + questions + " questions.\r\r")) << figures.toStdString();
    EXPECT_TRUE(figures.contains("incorrectly in chapter " + first + ".")) << figures.toStdString();
    EXPECT_TRUE(figures.contains("\r" + questions + " Unanswered Questions.")) << figures.toStdString();

    support::click(w.PushButton1); // "Load Unanswered Questions Only"
    EXPECT_TRUE(seam->messageTexts().isEmpty()) << seam->messageTexts().join(" | ").toStdString();
    frmMain* study = fw::Existing<frmMain>();
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(study->txtChapter->Text(), first);
    EXPECT_EQ(study->txtCount->Text(), questions);
}

} // namespace
