// Random tests of the current chapter and of the whole bank, made through the count dialog: n
// distinct questions of the right chapters, all of them when there are fewer, "All" drawing from
// the whole bank; the position, Mark cursor and session left as a new set wants them; the drawn
// rows take the judge's memories; an empty draw keeps the set and says so; two rows under one ID
// are two questions, also for the chooser.
#include "contents/frmContents.h"
#include "questionset/ChooserTest.h"
#include "questionset/DrawnSet.h"
#include "questionset/frmInput.h"
#include "study/frmMain.h"
#include "support/UserInput.h"

#include <QSet>
#include <functional>

namespace {

class frmMainRandomTests : public support::ChooserTest {
protected:
    // Pumps 6 questions, O'Brien 4 (one stored as o'brien), Hose 8: 18 in the bank.
    void SetUp() override {
        ChooserTest::SetUp();
        const std::pair<const char*, int> chapters[] = {
            {"Pumps", 6}, {"O'Brien", 3}, {"o'brien", 1}, {"Hose", 8}};
        for (const auto& [chapter, questions] : chapters) {
            fx().addChapter(chapter);
            for (int i = 1; i <= questions; ++i)
                fx().addQuestion({{"Chapter", chapter}, {"Question", QString("%1 %2").arg(chapter).arg(i)}});
        }
    }
    frmMain& openOn(const QString& key) {
        fw::Instance<frmContents>().txtK->SetText(key);
        return fw::Instance<frmMain>();
    }
    // The user chooses the menu item, types the count and pushes Ok.
    static void makeTest(frmMain& window, const char* item, const QString& count) {
        ASSERT_TRUE(window.ChooseMenuItem(item));
        frmInput* input = fw::Existing<frmInput>();
        ASSERT_NE(input, nullptr);
        support::typeText(input->txtInput, count);
        support::click(input->cmdOK);
    }
};

TEST_F(frmMainRandomTests, DrawsDistinctQuestionsOfTheRightChapters) {
    const QSet<QString> everyChapter{"Pumps", "O'Brien", "o'brien", "Hose"};
    struct Case {
        const char* key;
        const char* item;
        const char* count;
        int size;
        QSet<QString> chapters;
        const char* keyAfter;
    };
    const Case cases[] = {
        {"Pumps", "RandomFromCurrent", "4", 4, {"Pumps"}, "Pumps"},
        {"Pumps", "RandomFromCurrent", "10", 6, {"Pumps"}, "Pumps"}, // fewer than asked: all of them
        {"o'BRIEN", "RandomFromCurrent", " 7 ", 4, {"O'Brien", "o'brien"}, "o'BRIEN"},
        {"All", "RandomFromCurrent", "18", 18, everyChapter, "All"}, // "All" is the whole bank
        {"Pumps", "RandomAll", "18", 18, everyChapter, "All"},
        {"Hose", "RandomAll", "500", 18, everyChapter, "All"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " / " + c.item + " / " + c.count);
        const qsizetype seen = seam->messageTexts().size();
        frmMain& window = openOn(c.key);
        makeTest(window, c.item, c.count);

        EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{});
        EXPECT_EQ(fw::Existing<frmInput>(), nullptr);
        const auto [ids, chapters] = support::drawnSet(window);
        EXPECT_EQ(window.questionSet.count(), c.size);
        EXPECT_EQ(ids.size(), c.size);
        EXPECT_EQ(chapters, c.chapters);
        EXPECT_EQ(window.txtCount->Text(), QString::number(c.size));
        EXPECT_EQ(window.txtSet->Text(), "1");
        EXPECT_EQ(window.ProgressBar1->Value(), 1);
        EXPECT_EQ(window.txtQuestion->Text(), window.questionSet.question().Field("Question").StringValue());
        EXPECT_EQ(window.txtK->Text(), c.keyAfter);
        EXPECT_EQ(window.txtInput->Text(), c.count);
        fw::CloseAllWindows();
    }
}

// The new set starts at position 1 with the Mark cursor there, its marks and the session's
// counters kept.
TEST_F(frmMainRandomTests, StartsAtTheFirstPositionAndKeepsTheSession) {
    frmMain& window = openOn("Hose");
    support::click(window.optA); // position 1 answered in this session
    if (window.cmdAnswer2->Visible()) support::click(window.cmdAnswer2);
    ASSERT_EQ(window.lblX->Text(), "X");
    ASSERT_EQ(fx().value("SELECT XX FROM Mark WHERE ID = 1"), "X");
    for (int step = 0; step < 4; ++step)
        window.cmdNext->Push();
    ASSERT_EQ(window.txtSet->Text(), "5");
    window.txtCorrect->SetText("3");
    makeTest(window, "RandomFromCurrent", "5");
    EXPECT_EQ(window.txtSet->Text(), "1");
    EXPECT_EQ(window.txtKey->Text(), "1");
    EXPECT_EQ(window.lblX->Text(), "X");
    EXPECT_EQ(window.txtCorrect->Text(), "3");
    EXPECT_EQ(fx().value("SELECT XX FROM Mark WHERE ID = 1"), "X");
}

// The drawn rows are the bank's own: a wrong answer reaches the question's memories.
TEST_F(frmMainRandomTests, AnAnswerInTheTestReachesTheQuestionsMemory) {
    frmMain& window = openOn("Pumps");
    makeTest(window, "RandomAll", "3");
    const QString question = window.txtQuestion->Text();
    window.optB->SetValue(true); // every question's answer is A
    EXPECT_EQ(fx().value("SELECT X FROM Questions WHERE Question = ?", {question}), "X");
    EXPECT_EQ(fx().value("SELECT Elephant FROM Questions WHERE Question = ?", {question}), "X");
}

// Nothing to draw from: the set, the key and the card stay as they were, and the user is told.
TEST_F(frmMainRandomTests, AnEmptyDrawKeepsTheSetAndSaysSo) {
    frmMain& window = openOn("Pumps");
    fx().exec("DELETE FROM Questions");
    for (const char* item : {"RandomFromCurrent", "RandomAll"}) {
        SCOPED_TRACE(item);
        const qsizetype seen = seam->messageTexts().size();
        makeTest(window, item, "5");
        EXPECT_EQ(seam->messageTexts().mid(seen),
                  QStringList{"There are no questions to make this random test from."});
        EXPECT_EQ(fw::Existing<frmInput>(), nullptr);
        EXPECT_EQ(window.txtK->Text(), "Pumps");
        EXPECT_EQ(window.txtCount->Text(), "6");
        EXPECT_EQ(window.txtQuestion->Text(), "Pumps 1");
        EXPECT_EQ(window.questionSet.count(), 6);
    }
}

// Another program's bank may keep two rows under one ID: each pick is still one question.
TEST_F(frmMainRandomTests, TwoRowsUnderOneIdAreTwoQuestions) {
    fx().exec("DELETE FROM Questions");                         // the twins are the whole bank
    fx().exec("CREATE TABLE Loose AS SELECT * FROM Questions"); // ID no longer unique
    fx().exec("DROP TABLE Questions");
    fx().exec("ALTER TABLE Loose RENAME TO Questions");
    fx().addChapter("Twins");
    for (const char* question : {"Twin 1", "Twin 2"})
        fx().exec("INSERT INTO Questions (ID, Chapter, Question, Answer) VALUES (99, 'Twins', ?, 'A')",
                  {question});
    const std::pair<const char*, std::function<void(frmMain&)>> draws[] = {
        {"RandomFromCurrent", [](frmMain& window) { makeTest(window, "RandomFromCurrent", "1"); }},
        {"RandomAll", [](frmMain& window) { makeTest(window, "RandomAll", "1"); }},
        {"the chooser",
         [](frmMain& window) {
             showChooser(window);
             include(window, "Twins");
             window.txtNum->SetText("1");
             support::click(window.cmdCreate);
         }},
    };
    for (const auto& [how, draw] : draws) {
        SCOPED_TRACE(how);
        frmMain& window = openOn("Twins");
        draw(window);
        EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
        EXPECT_EQ(window.questionSet.count(), 1);
        EXPECT_EQ(window.txtCount->Text(), "1");
        fw::CloseAllWindows();
    }
}

} // namespace
