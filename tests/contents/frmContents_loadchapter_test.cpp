// "Load Chapter": hands the chosen chapter to the study window and steps aside, or refuses when
// no chapter is chosen.
#include "contents/ContentsTest.h"
#include "study/frmMain.h"
#include "support/UserInput.h"

namespace {

using frmContentsLoadChapter = support::ContentsTest;

// The chapter chosen as the chapter list's selection leaves it.
void choose(frmContents& w, const QString& chapter) {
    w.txtChapter->SetText(chapter);
    w.txtK->SetText(chapter);
}

TEST_F(frmContentsLoadChapter, OpensTheStudyWindowOnTheChosenChapter) {
    fx().addChapter("Ventilation");
    frmContents& w = contents();
    choose(w, "Ventilation");
    support::click(w.cmdLoadChapter);

    frmMain* study = fw::Existing<frmMain>();
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(study->Visible());
    EXPECT_EQ(study->txtK->Text(), "Ventilation");
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(seam->messages().empty());
}

TEST_F(frmContentsLoadChapter, AStudyWindowAlreadyOpenTakesTheNewKey) {
    frmContents& w = contents();
    choose(w, "Pumps");
    frmMain& study = fw::Instance<frmMain>();
    ASSERT_EQ(study.txtK->Text(), "Pumps");
    choose(w, "Hose");
    support::click(w.cmdLoadChapter);
    EXPECT_EQ(fw::Existing<frmMain>(), &study);
    EXPECT_EQ(study.txtK->Text(), "Hose");
}

TEST_F(frmContentsLoadChapter, RefusesWithoutAChapter) {
    frmContents& w = contents();
    choose(w, "");
    support::click(w.cmdLoadChapter);
    EXPECT_EQ(seam->messageTexts(),
              QStringList{"There is no chapter selected. Please create or select a chapter first."});
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    EXPECT_TRUE(w.Visible());
}

} // namespace
