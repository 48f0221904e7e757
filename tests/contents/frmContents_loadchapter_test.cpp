// "Load Chapter": hands the chosen chapter to the study window and steps aside, or refuses when
// no chapter is chosen: the shown name is empty, or the key it would hand over is neither "All"
// nor a chapter of the bank.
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

// The study window shows a question of Pumps: opened on a chapter without questions it would hold
// a new question, which refuses the key.
TEST_F(frmContentsLoadChapter, AStudyWindowAlreadyOpenTakesTheNewKey) {
    fx().addChapter("Pumps");
    fx().addChapter("Hose");
    fx().addQuestion({{"Chapter", "Pumps"}});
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

const QString noChapter = "There is no chapter selected. Please create or select a chapter first.";

// The last session's chapter has gone since: the key names no chapter, and no study window opens
// on it.
TEST_F(frmContentsLoadChapter, AVanishedLastSessionChapterIsRefused) {
    fx().addChapter("Pumps");
    setLastSession({{"Chapter", "Ventilation"}});
    frmContents& w = contents();
    ASSERT_EQ(w.txtK->Text(), "Ventilation");
    support::click(w.cmdLoadChapter);
    EXPECT_EQ(seam->messageTexts(), QStringList{noChapter});
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    EXPECT_TRUE(w.Visible());
}

struct KeyCase {
    const char* name;
    const char* shown; // txtChapter, as selected or typed
    const char* key;   // txtK
    bool opens;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class frmContentsLoadChapterKey : public support::ContentsTest,
                                  public ::testing::WithParamInterface<KeyCase> {};

// The bank holds the chapters Pumps (without questions) and Hose; the key is what counts, in any
// letter case, and text typed into the shown name is no selection.
TEST_P(frmContentsLoadChapterKey, OpensOnAChapterOrTheWholeBankAndRefusesAnythingElse) {
    fx().addChapter("Pumps");
    fx().addChapter("Hose");
    fx().addQuestion({{"Chapter", "Hose"}});
    frmContents& w = contents();
    w.txtChapter->SetText(GetParam().shown);
    w.txtK->SetText(GetParam().key);
    support::click(w.cmdLoadChapter);

    frmMain* study = fw::Existing<frmMain>();
    if (GetParam().opens) {
        EXPECT_TRUE(seam->messages().empty());
        ASSERT_NE(study, nullptr);
        EXPECT_EQ(study->txtK->Text(), GetParam().key);
        EXPECT_FALSE(w.Visible());
    } else {
        EXPECT_EQ(seam->messageTexts(), QStringList{noChapter});
        EXPECT_EQ(study, nullptr);
        EXPECT_TRUE(w.Visible());
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, frmContentsLoadChapterKey,
                         ::testing::Values(KeyCase{"WholeBank", "All", "All", true},
                                           KeyCase{"WholeBankAnyCase", "ALL", "aLL", true},
                                           KeyCase{"ChapterWithoutQuestions", "Pumps", "Pumps", true},
                                           KeyCase{"ChapterInAnyCase", "hose", "HOSE", true},
                                           KeyCase{"TypedNameBesideAChosenKey", "Anything", "Hose", true},
                                           KeyCase{"TypedNameWithNoKey", "Pumps", "", false},
                                           KeyCase{"KeyOfNoChapter", "Ladders", "Ladders", false},
                                           KeyCase{"EmptyName", "", "Pumps", false}));

} // namespace
