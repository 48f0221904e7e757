// The random-test chooser's Create Test: a test of n questions drawn from the included chapters
// only (names with quotes and in any letter case included), fewer when they hold fewer; the counts,
// choices and draws it refuses, each with the chooser kept open over an unchanged set; Return in the
// number field, Clear Box and Cancel.
#include "contents/frmContents.h"
#include "questionset/ChooserTest.h"
#include "questionset/DrawnSet.h"
#include "study/frmMain.h"
#include "support/ListRows.h"
#include "support/UserInput.h"

#include <QSet>

namespace {

const QString kNumeric = QStringLiteral("You must enter a numeric value.");
const QString kWhole = QStringLiteral("The number of questions must be a whole number from 1 up.");

class frmMainChooserCreate : public support::ChooserTest {
protected:
    // Pumps 6 questions, Hose 8, O'Brien 4 (one stored as o'brien), Ladders none.
    void SetUp() override {
        ChooserTest::SetUp();
        for (const char* chapter : {"Pumps", "Hose", "O'Brien", "Ladders"})
            fx().addChapter(chapter);
        const std::pair<const char*, int> chapters[] = {
            {"Pumps", 6}, {"Hose", 8}, {"O'Brien", 3}, {"o'brien", 1}};
        for (const auto& [chapter, questions] : chapters)
            for (int i = 1; i <= questions; ++i)
                fx().addQuestion({{"Chapter", chapter}, {"Question", QString("%1 %2").arg(chapter).arg(i)}});
    }
    // The study window opened on Pumps, its chooser shown.
    frmMain& openChooser() {
        fw::Instance<frmContents>().txtK->SetText("Pumps");
        frmMain& window = fw::Instance<frmMain>();
        showChooser(window);
        return window;
    }
    QStringList messagesSince(qsizetype seen) const { return seam->messageTexts().mid(seen); }
    static void createWith(frmMain& window, const QString& count) {
        window.txtNum->SetText(count);
        support::click(window.cmdCreate);
    }
    // What a refused Create Test leaves: the chooser open over the Pumps set as it was.
    static void expectOpenOverPumps(frmMain& window) {
        EXPECT_TRUE(window.canChapters->Visible());
        EXPECT_FALSE(window.Canvas1->Visible());
        EXPECT_EQ(window.txtCount->Text(), "6");
        EXPECT_EQ(window.txtQuestion->Text(), "Pumps 1");
        EXPECT_EQ(window.txtK->Text(), "Pumps");
    }
};

TEST_F(frmMainChooserCreate, DrawsDistinctQuestionsOfTheIncludedChaptersOnly) {
    struct Case {
        QStringList included;
        const char* count;
        int size;
        QSet<QString> chapters;
    };
    const Case cases[] = {
        {{"Pumps", "Hose"}, "10", 10, {"Pumps", "Hose"}},
        {{"Hose"}, "3", 3, {"Hose"}},
        {{"O'Brien"}, "10", 4, {"O'Brien", "o'brien"}}, // fewer than asked: all of them
        {{"Ladders", "O'Brien", "Pumps"}, "100", 10, {"O'Brien", "o'brien", "Pumps"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.included.join(", ").toStdString() + " / " + c.count);
        const qsizetype seen = seam->messageTexts().size();
        frmMain& window = openChooser();
        for (const QString& chapter : c.included)
            include(window, chapter);
        createWith(window, c.count);

        EXPECT_TRUE(messagesSince(seen).isEmpty());
        const auto [ids, chapters] = support::drawnSet(window);
        EXPECT_EQ(ids.size(), c.size);
        EXPECT_EQ(window.questionSet.count(), c.size);
        EXPECT_EQ(chapters, c.chapters);
        EXPECT_EQ(window.txtCount->Text(), QString::number(c.size));
        EXPECT_EQ(window.txtSet->Text(), "1");
        EXPECT_EQ(window.ProgressBar1->Value(), 1);
        EXPECT_EQ(window.txtQuestion->Text(), window.questionSet.question().Field("Question").StringValue());
        EXPECT_FALSE(window.canChapters->Visible());
        EXPECT_TRUE(window.Canvas1->Visible());
        EXPECT_EQ(window.txtNum->Text(), c.count);
        EXPECT_EQ(support::rowsOf(window.List12), c.included);
        EXPECT_EQ(window.txtK->Text(), "Pumps");
        fw::CloseAllWindows();
    }
}

TEST_F(frmMainChooserCreate, RefusesACountThatIsNotAWholeNumberFromOne) {
    const std::pair<const char*, QString> cases[] = {
        {"", kNumeric}, {"abc", kNumeric}, {"0", kWhole}, {"-3", kWhole}, {"1e12", kWhole}, {"2.5", kWhole},
    };
    frmMain& window = openChooser();
    include(window, "Hose");
    for (const auto& [count, message] : cases) {
        SCOPED_TRACE(count);
        const qsizetype seen = seam->messageTexts().size();
        createWith(window, count);
        EXPECT_EQ(messagesSince(seen), QStringList{message});
        EXPECT_EQ(window.txtNum->Text(), "");
        expectOpenOverPumps(window);
    }
}

TEST_F(frmMainChooserCreate, RefusesAnEmptyChoiceAndChaptersWithoutQuestions) {
    frmMain& window = openChooser();
    createWith(window, "5");
    EXPECT_EQ(seam->messageTexts(), QStringList{"Choose at least one chapter for the random test."});
    expectOpenOverPumps(window);

    include(window, "Ladders");
    createWith(window, "5");
    EXPECT_EQ(messagesSince(1), QStringList{"There are no questions to make this random test from."});
    expectOpenOverPumps(window);
    EXPECT_EQ(window.txtNum->Text(), "5");
}

// Return in the number field is Create Test's once: a refused count is told once, not twice.
TEST_F(frmMainChooserCreate, ReturnInTheNumberCreatesTheTestOnce) {
    frmMain& window = openChooser();
    include(window, "Hose");
    window.txtNum->SetFocus();
    support::typeText(window.txtNum, "abc");
    support::typeKey(window.txtNum, Qt::Key_Return, "\r");
    EXPECT_EQ(seam->messageTexts(), QStringList{kNumeric});
    expectOpenOverPumps(window);

    support::typeText(window.txtNum, "5");
    support::typeKey(window.txtNum, Qt::Key_Return, "\r");
    EXPECT_EQ(seam->messageTexts(), QStringList{kNumeric});
    EXPECT_FALSE(window.canChapters->Visible());
    EXPECT_EQ(window.txtCount->Text(), "5");
    EXPECT_EQ(support::drawnSet(window).second, QSet<QString>{"Hose"});
}

// Clear Box starts the choice again; the set on the card and its size stay.
TEST_F(frmMainChooserCreate, ClearBoxEmptiesTheChoiceAndListsEveryChapterAgain) {
    frmMain& window = openChooser();
    include(window, "Hose");
    include(window, "Pumps");
    support::click(window.cmdClear);
    EXPECT_TRUE(support::rowsOf(window.List12).isEmpty());
    EXPECT_EQ(support::rowsOf(window.List11), (QStringList{"Pumps", "Hose", "O'Brien", "Ladders"}));
    EXPECT_EQ(window.txtCount2->Text(), "0");
    expectOpenOverPumps(window);
}

TEST_F(frmMainChooserCreate, CancelShowsTheCardAgainAndKeepsTheChoice) {
    frmMain& window = openChooser();
    include(window, "Hose");
    window.txtNum->SetText("4");
    for (fw::Control* choice :
         std::initializer_list<fw::Control*>{window.txtA, window.txtB, window.txtC, window.txtD})
        choice->SetVisible(false);
    support::click(window.cmdCancel1);
    EXPECT_FALSE(window.canChapters->Visible());
    for (fw::Control* shown : std::initializer_list<fw::Control*>{window.Canvas1, window.txtA, window.txtB,
                                                                  window.txtC, window.txtD})
        EXPECT_TRUE(shown->Visible());
    EXPECT_EQ(support::rowsOf(window.List12), QStringList{"Hose"});
    EXPECT_EQ(window.txtNum->Text(), "4");
    EXPECT_EQ(window.txtCount->Text(), "6");
    EXPECT_EQ(window.txtQuestion->Text(), "Pumps 1");
}

} // namespace
