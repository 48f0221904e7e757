// What a screen reader meets: every window is named by its title, every button, check box and
// choice a user can see by its caption, and every text field, text area, list and pop-up by the
// label that captions it or by what it holds. The study window's panels, which take turns over
// the card and the right-hand column, are each walked as the user shows them.
#include "authoring/frmImage.h"
#include "authoring/frmTeach.h"
#include "contents/frmContents.h"
#include "dormant/frmNR.h"
#include "dormant/frmReview.h"
#include "dormant/frmSkill.h"
#include "printing/frmBuild.h"
#include "questionset/frmInput.h"
#include "review/frmRead.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/ScreenReader.h"
#include "support/UserInput.h"
#include "terminology/frmTerms.h"
#include "terminology/frmVocab.h"

#include <QAbstractButton>
#include <functional>

namespace {

using support::accessibleName;
using support::spokenCaption;

// One chapter of one question, shown by the study window when it opens.
class Accessibility : public support::BankWindowTest {
protected:
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().addChapter("Pumps");
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Which pump?"}, {"Answer", "B"}});
        fw::Instance<frmContents>().txtK->SetText("Pumps");
    }
};

// The visible buttons of the window that a screen reader would read out without a name.
QStringList namelessButtons(QWidget* window) {
    QStringList nameless;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window) && accessibleName(button).trimmed().isEmpty())
            nameless << button->objectName();
    return nameless;
}

frmMain& study() {
    return fw::Instance<frmMain>();
}

// The study window with the question on the card open for editing, the way to its editors.
frmMain& unlockedStudy() {
    frmMain& w = study();
    w.ChooseMenuItem("QuestionsUnlockQuestions");
    return w;
}

// A window as the user brings it on screen, or the study window with one of its panels shown:
// `show` gives the window to walk, on which the field `shows` is then in view.
struct Scene {
    const char* name;
    const char* shows;
    std::function<QWidget*()> show;
};

// A window added to the program joins the walk with a row here.
const Scene kScenes[] = {
    {"Contents", "txtChapter", [] { return &fw::Instance<frmContents>(); }},
    {"ContentsChapterCommand", "txtRename",
     [] {
         frmContents& w = fw::Instance<frmContents>();
         w.cmdInput->Push(); // Rename shows the destination field
         return &w;
     }},
    // Bypass Answer Button shows the correct letter and the verdict beside the card.
    {"StudyCardAnswered", "txtSA",
     [] {
         frmMain& w = study();
         w.ChooseMenuItem("mnuBipassAnswerButton");
         w.optA->SetValue(true);
         return &w;
     }},
    {"StudyChooser", "txtNum",
     [] {
         study().ChooseMenuItem("RandomMultiple");
         return &study();
     }},
    {"StudyNotes", "txtNotes",
     [] {
         study().cmdNotes->Push();
         return &study();
     }},
    {"StudyAuthoring", "txtSelectChapter",
     [] {
         study().cmdTransfer->Push();
         return &study();
     }},
    {"StudyFont", "txtFont",
     [] {
         support::click(study().lblFont);
         return &study();
     }},
    {"StudySavedSessions", "txtChapter2",
     [] {
         study().cmdRecall->Push();
         return &study();
     }},
    {"CountDialog", "txtInput",
     [] {
         study().ChooseMenuItem("RandomFromCurrent");
         return fw::Existing<frmInput>();
     }},
    {"TerminologyLibrary", "txtSearch", [] { return &fw::Instance<frmTerms>(); }},
    {"TeachingTextEditor", "txtTeach",
     [] {
         unlockedStudy().cmdTeach->Push();
         return fw::Existing<frmTeach>();
     }},
    {"PictureEditor", "txtImage",
     [] {
         unlockedStudy().cmdImage->Push();
         return fw::Existing<frmImage>();
     }},
    // The contents window's hidden buttons open these three.
    {"ChapterReviewNotes", "txtDef",
     [] {
         fw::Instance<frmContents>().cmdReview->Push();
         return fw::Existing<frmReview>();
     }},
    {"SkillSheetViewer", "txtTitle",
     [] {
         fw::Instance<frmContents>().cmdSkill->Push();
         return fw::Existing<frmSkill>();
     }},
    {"PracticeExamLauncher", "txtChapter",
     [] {
         fw::Instance<frmContents>().cmdNR->Push();
         return fw::Existing<frmNR>();
     }},
    {"PrintingCentre", "txtTestTitle",
     [] {
         study().cmdBuild->Push();
         return fw::Existing<frmBuild>();
     }},
    {"Review", "txtRead",
     [] {
         study().cmdReview1->Push();
         return fw::Existing<frmRead>();
     }},
    {"VocabularyEditor", "List2",
     [] {
         fw::Instance<frmTerms>().cmdCreate->Push();
         return fw::Existing<frmVocab>();
     }},
};

class AccessibleScene : public Accessibility, public ::testing::WithParamInterface<Scene> {};

TEST_P(AccessibleScene, EveryVisibleControlHasAName) {
    QWidget* window = GetParam().show();
    ASSERT_NE(window, nullptr);
    QWidget* shown = window->findChild<QWidget*>(GetParam().shows);
    ASSERT_TRUE(shown && shown->isVisibleTo(window));
    EXPECT_FALSE(accessibleName(window).trimmed().isEmpty());
    EXPECT_EQ(namelessButtons(window), QStringList{});
    EXPECT_EQ(support::uncaptionedFields(window), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Windows, AccessibleScene, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& info) { return info.param.name; });

// The captions as a screen reader says them, a label's later wording included.
TEST_F(Accessibility, FieldsCarryTheirCaptions) {
    frmMain& w = study();
    w.ChooseMenuItem("RandomFromCurrent");
    frmInput* input = fw::Existing<frmInput>();
    ASSERT_NE(input, nullptr);
    frmContents& contents = fw::Instance<frmContents>();
    contents.cmdNew->Push(); // rewords the label over the new chapter's name

    const struct {
        QWidget* control;
        QString caption;
    } cases[] = {
        {w.txtCorrect, "Correct"},
        {w.txtScore, "Score"},
        {w.txtQNUM, "Question #"},
        {w.txtLevel, "Level"},
        {w.cmb1, "Select Another Chapter"},
        {w.txtQuestion, "Question"},
        {w.txtA, "Choice A"},
        {w.txtD, "Choice D"},
        {w.List11, "Available Chapters"},
        {input->txtInput, "How Many Questions Would Like For This Test?"},
        {contents.txtNewChapter, "Enter New Chapter Name Below"},
        {contents.List2, "List Of Incorrectly Answered Questions:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(spokenCaption(c.control), c.caption);
    }
}

} // namespace
