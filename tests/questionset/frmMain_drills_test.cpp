// The Questions menu's drills, level filters and orders, and the hidden drills the contents window
// pushes: which questions each new set holds, where it starts, what an empty set does, and that the
// session goes on across them.
#include "contents/frmContents.h"
#include "platform/Menu.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <algorithm>

namespace {

const QString kOBrien = QStringLiteral("O'Brien");

// Markers in both letter cases, a chapter with a quote in its name, and a chapter no drill of
// the others may reach.
class frmMainDrills : public support::BankWindowTest {
protected:
    void SetUp() override {
        BankWindowTest::SetUp();
        for (const QString& chapter : {QString("Pumps"), kOBrien, QString("Ventilation")})
            fx().addChapter(chapter);
        struct Row {
            QString chapter, question, x, elephant, remember, level;
        };
        const Row rows[] = {
            {"Pumps", "P1", "X", "", "X", "1"},      {"Pumps", "P2", "x", "x", "r", "2"},
            {"Pumps", "P3", "", "X", "R", "1"},      {"Pumps", "P4", "", "", "X", "2"},
            {kOBrien, "O1", "X", "X", "R", "2"},     {kOBrien, "O2", "", "", "X", "1"},
            {"Ventilation", "V1", "", "", "X", "1"},
        };
        for (const Row& r : rows)
            fx().addQuestion({{"Chapter", r.chapter},
                              {"Question", r.question},
                              {"X", r.x},
                              {"Elephant", r.elephant},
                              {"Remember", r.remember},
                              {"FF", r.level}});
    }

    frmMain& openOn(const QString& key) {
        fw::Instance<frmContents>().txtK->SetText(key);
        return fw::Instance<frmMain>();
    }

    // The questions of the set, read as the user reads them, moving on with Next.
    static QStringList questionsOf(frmMain& w) {
        QStringList seen;
        const int count = w.txtCount->Text().toInt();
        for (int i = 0; i < count; ++i) {
            if (i > 0) support::click(w.cmdNext->widget());
            seen << w.txtQuestion->Text();
        }
        return seen;
    }
};

struct DrillCase {
    const char* command; // a menu item, or a hidden button the contents window pushes
    QString key;
    QStringList questions;
};

void PrintTo(const DrillCase& c, std::ostream* os) {
    *os << c.command << " on " << c.key.toStdString();
}

class frmMainDrillSets : public frmMainDrills, public ::testing::WithParamInterface<DrillCase> {};

// Started from the third question with a session under way: the new set starts at 1, the session
// marks and counters stay.
TEST_P(frmMainDrillSets, ShowsExactlyTheMarkedQuestionsFromTheStart) {
    const DrillCase& c = GetParam();
    frmMain& w = openOn(c.key);
    support::click(w.cmdNext->widget());
    support::click(w.cmdNext->widget());
    fx().exec("UPDATE Mark SET XX = 'X' WHERE ID = 1");
    w.txtCorrect->SetText("2");
    const size_t messagesBefore = seam->messages().size(); // the end of a short chapter is told

    if (fw::PushButton* hidden = w.Find<fw::PushButton>(c.command))
        hidden->Push();
    else
        EXPECT_TRUE(w.ChooseMenuItem(c.command));

    ASSERT_EQ(fw::Existing<frmMain>(), &w);
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_EQ(w.txtKey->Text(), "1");
    EXPECT_EQ(w.txtCorrect->Text(), "2");
    EXPECT_EQ(w.txtK->Text(), c.key);
    EXPECT_EQ(w.txtCount->Text(), QString::number(c.questions.size()));
    EXPECT_EQ(seam->messages().size(), messagesBefore);
    EXPECT_EQ(questionsOf(w), c.questions);
    EXPECT_EQ(fx().count("SELECT ID FROM Mark WHERE XX = 'X'"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, frmMainDrillSets,
    ::testing::Values(
        DrillCase{"QuestionsDisplayLevel1QuestionsOnly", "Pumps", {"P1", "P3"}},
        DrillCase{"QuestionsDisplayLevel1QuestionsOnly", "All", {"P1", "P3", "O2", "V1"}},
        DrillCase{"QuestionsDisplayLevel2QuestionsOnly", "o'brien", {"O1"}},
        DrillCase{"QuestionsResetToDisplayBothLevels", "Pumps", {"P1", "P2", "P3", "P4"}},
        DrillCase{"QuestionsResetToDisplayBothLevels", "ALL", {"P1", "P2", "P3", "P4", "O1", "O2", "V1"}},
        DrillCase{"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter", "Pumps", {"P1", "P2"}},
        DrillCase{"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter", "All", {"P1", "P2", "O1"}},
        DrillCase{
            "QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase", "Pumps", {"P1", "P2", "O1"}},
        DrillCase{"QuestionsDrillQuestionsSavedInElephantModeCurrentChapter", kOBrien, {"O1"}},
        DrillCase{"QuestionsDrillQuestionsSavedInElephantModeCurrentChapter", "All", {"P2", "P3", "O1"}},
        DrillCase{"QuestionsAllElephant", "Pumps", {"P2", "P3", "O1"}},
        DrillCase{"QuestionsOrderQuestions", kOBrien, {"O1", "O2"}},
        DrillCase{"cmdUnanswered", "Pumps", {"P2", "P3"}},
        DrillCase{"cmdUnanswered", "All", {"P2", "P3", "O1"}},
        DrillCase{"cmdElephant", "Pumps", {"P2", "P3"}}, DrillCase{"cmdElephant", "All", {"P2", "P3", "O1"}},
        DrillCase{"cmdResume3", kOBrien, {"O1"}}, DrillCase{"cmdResume3", "All", {"P1", "P2", "O1"}}));

// Random order holds the chapter's questions, each once, however they fall.
TEST_F(frmMainDrills, RandomOrderHoldsTheWholeChapter) {
    frmMain& w = openOn("Pumps");
    support::click(w.cmdNext->widget());
    EXPECT_TRUE(w.ChooseMenuItem("QuestionsRamdomizeQuestions"));
    EXPECT_EQ(w.txtSet->Text(), "1");
    QStringList seen = questionsOf(w);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (QStringList{"P1", "P2", "P3", "P4"}));
}

// The hidden drills take "All" from the contents window, and a chapter from the study window.
TEST_F(frmMainDrills, HiddenDrillsFollowTheContentsWindowForAll) {
    frmMain& w = openOn("Pumps");
    fw::Instance<frmContents>().txtK->SetText("All");
    w.cmdResume3->Push();
    EXPECT_EQ(questionsOf(w), (QStringList{"P1", "P2", "O1"}));
    fw::Instance<frmContents>().txtK->SetText("Ventilation");
    w.cmdElephant->Push(); // Pumps, from the study window's key
    EXPECT_EQ(questionsOf(w), (QStringList{"P2", "P3"}));
}

struct EmptyCase {
    const char* command;
    QString key;
    QString message;
};

void PrintTo(const EmptyCase& c, std::ostream* os) {
    *os << c.command << " on " << c.key.toStdString();
}

class frmMainEmptyDrill : public frmMainDrills, public ::testing::WithParamInterface<EmptyCase> {};

// Nothing to show: the message, the session marks cleared, no last session recorded, the contents
// window shown and the study window gone.
TEST_P(frmMainEmptyDrill, SaysSoAndGoesBackToTheContentsWindow) {
    const EmptyCase& c = GetParam();
    fx().addQuestion({{"Chapter", "Ladders"}, {"Question", "L1"}, {"FF", "2"}, {"Remember", "X"}});
    fx().exec("UPDATE Settings1 SET Chapter = ?, Correct = ?", {"Before", "7"});
    frmMain& w = openOn(c.key);
    fx().exec("UPDATE Mark SET XX = 'X' WHERE ID IN (1, 2, 900)");
    if (fw::PushButton* hidden = w.Find<fw::PushButton>(c.command))
        hidden->Push();
    else
        w.ChooseMenuItem(c.command);

    EXPECT_EQ(seam->messageTexts(), QStringList{c.message});
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    ASSERT_NE(fw::Existing<frmContents>(), nullptr);
    EXPECT_TRUE(fw::Existing<frmContents>()->Visible());
    EXPECT_EQ(fx().count("SELECT ID FROM Mark WHERE XX <> ''"), 0);
    EXPECT_EQ(fx().value("SELECT Chapter || '/' || Correct FROM Settings1"), "Before/7");
}

INSTANTIATE_TEST_SUITE_P(
    Commands, frmMainEmptyDrill,
    ::testing::Values(
        EmptyCase{"QuestionsDisplayLevel1QuestionsOnly", "Ladders", "THERE ARE NO LEVEL 1 QUESTIONS."},
        EmptyCase{"QuestionsDisplayLevel2QuestionsOnly", "Ventilation", "THERE ARE NO LEVEL 2 QUESTIONS."},
        EmptyCase{"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter", "Ventilation",
                  "You have no incorrectly answered questions currently stored."},
        EmptyCase{"QuestionsDrillQuestionsSavedInElephantModeCurrentChapter", "Ventilation",
                  "You have no incorrectly answered questions currently stored."},
        EmptyCase{"cmdUnanswered", "Ventilation", "You have no unanswered questions currently stored."},
        EmptyCase{"cmdResume3", "Ventilation",
                  "You have no incorrectly answered questions currently stored."}));

// The whole bank's drills go back too when the bank holds nothing of the memory.
TEST_F(frmMainDrills, WholeBankDrillsWithNothingStoredGoBack) {
    fx().exec("UPDATE Questions SET X = ?, Elephant = ?", {"", ""});
    QStringList shown;
    for (const char* item :
         {"QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase", "QuestionsAllElephant"}) {
        SCOPED_TRACE(item);
        openOn("Pumps").ChooseMenuItem(item);
        shown << "You have no incorrectly answered questions currently stored.";
        EXPECT_EQ(seam->messageTexts(), shown);
        EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    }
}

// The contents window's button pushes the unanswered drill on its own count of the last
// statistics; when the study window finds none after all, the contents window is left shown.
TEST_F(frmMainDrills, UnansweredFromTheContentsWindowLeavesItShown) {
    frmContents& contents = fw::Instance<frmContents>();
    contents.txtK->SetText("Ventilation");
    contents.txtUn->SetText("1"); // the count of an earlier run
    support::click(contents.PushButton1->widget());
    EXPECT_EQ(seam->messageTexts(), QStringList{"You have no unanswered questions currently stored."});
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    EXPECT_TRUE(contents.Visible());
}

// "Load Incorrect Questions Only" leaves both windows shown, the study window on the chapter's
// Question Memory.
TEST_F(frmMainDrills, IncorrectOnlyFromTheContentsWindowKeepsBothShown) {
    frmContents& contents = fw::Instance<frmContents>();
    contents.txtK->SetText("Pumps");
    support::click(contents.cmdMistakes->widget());
    frmMain* w = fw::Existing<frmMain>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible());
    EXPECT_TRUE(contents.Visible());
    EXPECT_EQ(questionsOf(*w), (QStringList{"P1", "P2"}));
    EXPECT_TRUE(seam->messages().empty());
}

// With no question in the Elephant Memory the study window stays, on the whole chapter.
TEST_F(frmMainDrills, ElephantDrillWithNothingStoredShowsTheWholeChapter) {
    frmContents& contents = fw::Instance<frmContents>();
    contents.txtK->SetText("Ventilation");
    support::click(contents.PushButton2->widget());
    EXPECT_EQ(seam->messageTexts(),
              QStringList{
                  "You have no Elephant Memory questions currently stored.\r\rQuestion Database Resetting."});
    frmMain* w = fw::Existing<frmMain>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible());
    EXPECT_FALSE(contents.Visible());
    EXPECT_EQ(questionsOf(*w), QStringList{"V1"});
    EXPECT_EQ(w->txtSet->Text(), "1");
}

// The menu's drills, filters, orders and clears are there in every mode; the hidden drills never show.
TEST_F(frmMainDrills, ItemsStayAvailableAndHiddenDrillsStayHidden) {
    for (const QString& key : {QString("Pumps"), QString("All")}) {
        SCOPED_TRACE(key.toStdString());
        frmMain& w = openOn(key);
        w.ChooseMenuItem("QuestionsDisplayLevel1QuestionsOnly");
        for (const char* item :
             {"QuestionsDisplayLevel1QuestionsOnly", "QuestionsDisplayLevel2QuestionsOnly",
              "QuestionsResetToDisplayBothLevels", "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
              "QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase",
              "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter",
              "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase",
              "QuestionsDrillQuestionsSavedInElephantModeCurrentChapter", "QuestionsAllElephant",
              "ClearElephantChapter", "ClearAllElephantMemory", "QuestionsOrderQuestions",
              "QuestionsRamdomizeQuestions", "ClearMarkers"}) {
            EXPECT_TRUE(w.Item(item)->Visible()) << item;
            EXPECT_TRUE(w.Item(item)->Enabled()) << item;
        }
        for (fw::PushButton* hidden : {w.cmdUnanswered, w.cmdElephant, w.cmdResume3})
            EXPECT_FALSE(hidden->Visible());
        w.Close();
    }
}

} // namespace
