// The Edit menu's two renumberings: Renumber Question Numbers gives the whole chapter of the key
// QNUM 1 to m in stored order, whatever set is on screen, and is refused for the whole bank;
// Renumber Database gives the whole bank Call 1 to n in stored order. Each is one change.
#include "authoring/ChaptersStudyTest.h"
#include "platform/Menu.h"
#include "questionset/frmInput.h"
#include "support/UserInput.h"

namespace {

class frmMainRenumber : public ChaptersStudyTest {
protected:
    // Pumps carries QNUM 1, 3, 3, 7 (one of them stored in capitals' chapter name), Hose 5 and 9;
    // the Calls repeat and skip. Pumps' second and fourth are level 1.
    void SetUp() override {
        ChaptersStudyTest::SetUp();
        const struct {
            const char* chapter;
            const char* qnum;
            const char* call;
            const char* level;
        } rows[] = {
            {"Pumps", "1", "4", "2"}, {"Hose", "5", "4", "2"},  {"Pumps", "3", "9", "1"},
            {"PUMPS", "3", "2", "2"}, {"Hose", "9", "30", "2"}, {"Pumps", "7", "", "1"},
        };
        for (const auto& row : rows)
            fx().addQuestion(
                {{"Chapter", row.chapter}, {"QNUM", row.qnum}, {"Call", row.call}, {"FF", row.level}});
    }
    QStringList numbers() {
        return fx().column("SELECT Chapter || '|' || QNUM || '|' || Call FROM Questions ORDER BY ID");
    }
};

// A level 1 drill shows two of the chapter's four questions; the whole chapter is numbered, twice
// the same, and shown from its first question.
TEST_F(frmMainRenumber, QuestionNumbersOfTheWholeChapterWhateverSetIsShown) {
    frmMain& w = openOn("Pumps");
    ASSERT_TRUE(w.ChooseMenuItem("QuestionsDisplayLevel1QuestionsOnly"));
    ASSERT_EQ(w.txtCount->Text(), "2");
    support::click(w.cmdNext);
    const QStringList expected{"Pumps|1|4", "Hose|5|4", "Pumps|2|9", "PUMPS|3|2", "Hose|9|30", "Pumps|4|"};
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_TRUE(w.ChooseMenuItem("RenumberQuestions"));
        EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
        EXPECT_EQ(numbers(), expected);
        EXPECT_EQ(w.txtCount->Text(), "4");
        EXPECT_EQ(w.txtSet->Text(), "1");
        EXPECT_EQ(w.txtKey->Text(), "1");
        EXPECT_EQ(w.txtQNUM->Text(), "1");
    }
}

// After a random test of the whole bank the key is the whole bank's while the item is still
// offered: question numbers belong to a chapter, so nothing is numbered.
TEST_F(frmMainRenumber, QuestionNumbersAreRefusedForTheWholeBank) {
    frmMain& w = openOn("Pumps");
    ASSERT_TRUE(w.ChooseMenuItem("RandomAll"));
    frmInput* input = fw::Existing<frmInput>();
    ASSERT_NE(input, nullptr);
    support::typeText(input->txtInput, "6");
    support::click(input->cmdOK);
    ASSERT_EQ(w.txtK->Text(), "All");
    const QByteArray before = fx().databaseBytes();
    EXPECT_TRUE(w.ChooseMenuItem("RenumberQuestions"));
    EXPECT_EQ(seam->messageTexts(),
              QStringList{"Question numbers are counted within a chapter.  Please select a "
                          "single chapter to renumber its questions."});
    EXPECT_EQ(fx().databaseBytes(), before);
}

// Opened on a chapter, on the whole bank, or with a level 1 drill of the chapter on screen, the
// whole bank is numbered in stored order and the key's set shown from its first question.
TEST_F(frmMainRenumber, DatabaseNumbersTheWholeBankWhateverSetIsShown) {
    const struct {
        const char* key;
        bool drill;
        const char* count;
    } cases[] = {{"All", false, "6"}, {"Pumps", false, "4"}, {"Pumps", true, "4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.drill ? " drill" : ""));
        fx().exec("UPDATE Questions SET Call = '7'");
        frmMain& w = openOn(c.key);
        w.Item("RenumberDatabase")->SetVisible(true); // as the whole bank offers it
        w.Item("RenumberDatabase")->SetEnabled(true);
        if (c.drill) {
            ASSERT_TRUE(w.ChooseMenuItem("QuestionsDisplayLevel1QuestionsOnly"));
        }
        support::click(w.cmdNext);
        EXPECT_TRUE(w.ChooseMenuItem("RenumberDatabase"));
        EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
        EXPECT_EQ(numbers(),
                  (QStringList{"Pumps|1|1", "Hose|5|2", "Pumps|3|3", "PUMPS|3|4", "Hose|9|5", "Pumps|7|6"}));
        EXPECT_EQ(w.txtCount->Text(), c.count);
        EXPECT_EQ(w.txtSet->Text(), "1");
        EXPECT_EQ(w.txtCall->Text(), "1");
        w.Close();
        support::runEventLoop();
    }
}

// One row's write refused: no number changes, and the user is told.
TEST_F(frmMainRenumber, ARenumberingTheBankRefusesHalfwayLeavesEveryRowAsItWas) {
    const struct {
        const char* item;
        const char* key;
        const char* column;
        const char* message;
    } cases[] = {
        {"RenumberQuestions", "Pumps", "QNUM", "The question numbers could not be renumbered."},
        {"RenumberDatabase", "All", "Call", "The database numbers could not be renumbered."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        fx().exec(QString("CREATE TRIGGER refuse_one BEFORE UPDATE OF %1 ON Questions WHEN OLD.ID = 4 "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                      .arg(c.column));
        const QStringList before = numbers();
        const qsizetype seen = seam->messageTexts().size();
        frmMain& w = openOn(c.key);
        EXPECT_TRUE(w.ChooseMenuItem(c.item));
        EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{c.message});
        EXPECT_EQ(numbers(), before);
        w.Close();
        support::runEventLoop();
        fx().exec("DROP TRIGGER refuse_one");
    }
}

} // namespace
