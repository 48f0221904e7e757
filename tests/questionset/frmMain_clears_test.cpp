// The Questions menu's clears of the memories and of the unanswered markers: what each asks, the
// rows it changes and no others, the set it leaves, the refusal on the whole bank for a chapter's
// clear, and a failure undone and told.
#include "contents/frmContents.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

namespace {

// Explanation appended to both Question Memory prompts; the tests compare whole message texts, so
// it must match the window's wording character for character, two leading carriage returns
// included.
const QString kQuestionMemory =
    "\r\rThe Question Memory remembers all the questions you incorrectly answered and displays the statitics "
    "on "
    "the Table Of Content Window.  Deleting it will reset your questions statistics to 0.";
// Explanation appended to both Elephant Memory prompts, compared in full like the one above.
const QString kElephantMemory =
    "\r\rThe Elephant Memory remembers all the questions you incorrectly answered "
    "no matter if you reset the Standard Question Memory.";
// Told after every clear that succeeds, after any question; a failed clear must not show it.
const QString kNotice = "Please exit out of chapter for changes to take effect.";

// Each question as X/Elephant/E/Snoop/Remember/FF, then each chapter's Line.
const QStringList kRowsBefore = {"X/X/X/B/X/1", "x/x/X/C/X/2", "X/X/X/D/X/1", "85", "90"};

// Two chapters with Line values 85 and 90, and three questions (two in Pumps, one in O'Brien)
// whose differing Snoop and FF values let rows() show exactly which rows a clear touched.
class frmMainClears : public support::BankWindowTest {
protected:
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().addChapter("Pumps", "85");
        fx().addChapter("O'Brien", "90");
        fx().addQuestion({{"Chapter", "Pumps"},
                          {"X", "X"},
                          {"Elephant", "X"},
                          {"E", "X"},
                          {"Snoop", "B"},
                          {"Remember", "X"},
                          {"FF", "1"}});
        // The lower-case x in X and Elephant shows that the clears empty these markers whatever
        // their case, as the first and fourth cases expect.
        fx().addQuestion({{"Chapter", "Pumps"},
                          {"X", "x"},
                          {"Elephant", "x"},
                          {"E", "X"},
                          {"Snoop", "C"},
                          {"Remember", "X"},
                          {"FF", "2"}});
        // The O'Brien question; the Elephant case opens on "o'brien" to reach it despite the quote
        // and the letter case.
        fx().addQuestion({{"Chapter", "O'Brien"},
                          {"X", "X"},
                          {"Elephant", "X"},
                          {"E", "X"},
                          {"Snoop", "D"},
                          {"Remember", "X"},
                          {"FF", "1"}});
        // Every test starts from this state, so a broken fixture stops here rather than in each
        // expectation.
        ASSERT_EQ(rows(), kRowsBefore);
    }

    // Joins each question's six columns with '/' in ID order, then adds each chapter's Line, so
    // one list comparison covers everything a clear could write.
    QStringList rows() {
        QStringList result;
        fw::RecordSet questions =
            fx().select("SELECT X, Elephant, E, Snoop, Remember, FF FROM Questions ORDER BY ID");
        for (; !questions.AtEOF(); questions.MoveNext()) {
            QStringList columns;
            for (const char* column : {"X", "Elephant", "E", "Snoop", "Remember", "FF"})
                columns << questions.Field(column).StringValue();
            result << columns.join('/');
        }
        return result + fx().column("SELECT Line FROM Chapters ORDER BY ID");
    }

    frmMain& openOn(const QString& key) {
        fw::Instance<frmContents>().txtK->SetText(key);
        return fw::Instance<frmMain>();
    }
};

// One menu item's expectations when the user answers Yes.
struct ClearCase {
    const char* item;
    QString key;
    QString question; // "" for the clear that does not ask
    QStringList rowsAfter;
    int setSize; // the set shown after the clear; 0 where the set is left as it was
};

// Names each parameter in test output as the item and its key instead of raw bytes.
void PrintTo(const ClearCase& c, std::ostream* os) {
    *os << c.item << " on " << c.key.toStdString();
}

class frmMainClearItems : public frmMainClears, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(frmMainClearItems, YesChangesExactlyItsRows) {
    const ClearCase& c = GetParam();
    frmMain& w = openOn(c.key);
    // With more than one question, moving to the second first lets the test tell a set reset to
    // position 1 from one kept where it was.
    if (w.txtCount->Text().toInt() > 1) support::click(w.cmdNext->widget());
    const QString positionBefore = w.txtSet->Text();
    const QString countBefore = w.txtCount->Text();
    // Answers the confirmation; the clear that does not ask leaves this answer unused.
    seam->answerMsgBox(fw::MsgYes);
    EXPECT_TRUE(w.ChooseMenuItem(c.item));

    EXPECT_EQ(rows(), c.rowsAfter);
    const QStringList asked = c.question.isEmpty() ? QStringList{} : QStringList{c.question};
    // The question, if any, then the notice, and no other message.
    EXPECT_EQ(seam->messageTexts(), asked + QStringList{kNotice});
    if (!c.question.isEmpty()) {
        EXPECT_EQ(seam->messages()[0].buttons, 36);
    }
    EXPECT_EQ(w.txtK->Text(), c.key);
    // A positive size means the clear reloads the set and shows its first question; zero means the
    // count and position must be unchanged.
    if (c.setSize > 0) {
        EXPECT_EQ(w.txtCount->Text(), QString::number(c.setSize));
        EXPECT_EQ(w.txtSet->Text(), "1");
    } else {
        EXPECT_EQ(w.txtCount->Text(), countBefore);
        EXPECT_EQ(w.txtSet->Text(), positionBefore);
    }
}

// Example: the chapter clear on Pumps empties X and sets Remember to R on Pumps' two rows only,
// leaves O'Brien and both Lines alone, and reloads a set of 2; ClearMarkers sets R on all three
// rows and shows all 3.
const ClearCase kClears[] = {
    ClearCase{"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter",
              "Pumps",
              "Are you sure you want to delete the Question Memory For This Chapter? " + kQuestionMemory,
              {"/X/X/B/R/1", "/x/X/C/R/2", "X/X/X/D/X/1", "85", "90"},
              2},
    ClearCase{"ClearElephantChapter",
              "o'brien",
              "Are you sure you want to delete the Elephant Memory For This Chapter? " + kElephantMemory,
              {"X/X/X/B/X/1", "x/x/X/C/X/2", "X//X/D/X/1", "85", "90"},
              1},
    ClearCase{"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase",
              "Pumps",
              "Are you sure you want to delete the Question Memory For The Entire Database? " +
                  kQuestionMemory,
              {"/X/X/B/R/1", "/x/X/C/R/2", "/X/X/D/R/1", "85", "90"},
              0},
    ClearCase{"ClearAllElephantMemory",
              "All",
              "Are you sure you want to delete the Elephant Memory For The Entire Database? " +
                  kElephantMemory,
              {"X//X/B/X/1", "x//X/C/X/2", "X//X/D/X/1", "85", "90"},
              0},
    // The whole bank becomes the set, though the key still names the chapter.
    ClearCase{"ClearMarkers", "Pumps", "", {"X/X/X/B/R/1", "x/x/X/C/R/2", "X/X/X/D/R/1", "85", "90"}, 3}};

// Runs the Yes test for all five items.
INSTANTIATE_TEST_SUITE_P(Items, frmMainClearItems, ::testing::ValuesIn(kClears));

// The clears that ask first.
class frmMainClearAsking : public frmMainClearItems {};

// Answering No leaves every row as before and shows only the question, without the notice.
TEST_P(frmMainClearAsking, NoChangesNothing) {
    const ClearCase& c = GetParam();
    frmMain& w = openOn(c.key);
    seam->answerMsgBox(fw::MsgNo);
    w.ChooseMenuItem(c.item);
    EXPECT_EQ(rows(), kRowsBefore);
    EXPECT_EQ(seam->messageTexts(), QStringList{c.question});
}

// Only the first four cases ask first; ClearMarkers is left out.
INSTANTIATE_TEST_SUITE_P(Items, frmMainClearAsking, ::testing::ValuesIn(kClears, kClears + 4));

// A chapter's clear with the whole bank chosen asks for one chapter and changes nothing.
TEST_F(frmMainClears, AChapterClearOnTheWholeBankAsksForOneChapter) {
    // The whole bank's key, where no single chapter is chosen.
    frmMain& w = openOn("All");
    for (const char* item :
         {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter", "ClearElephantChapter"}) {
        SCOPED_TRACE(item);
        w.ChooseMenuItem(item);
        ASSERT_FALSE(seam->messages().empty());
        EXPECT_EQ(seam->messages().back().buttons, 0);
        EXPECT_TRUE(seam->messages().back().text.startsWith("Please choose one chapter first"))
            << seam->messages().back().text.toStdString();
        EXPECT_EQ(rows(), kRowsBefore);
    }
    // Exactly one message per item: the refusal is told without a confirmation being asked first.
    EXPECT_EQ(seam->messages().size(), 2u);
}

// A statement the bank refuses part way: what ran before it is undone and the user is told,
// instead of being told to leave the chapter.
TEST_F(frmMainClears, AFailedClearChangesNothingAndIsTold) {
    // Aborts any update of Remember on question 3, the O'Brien row, so every clear here fails on
    // that row; for the whole-bank clear, earlier rows may be written first, and rows() then
    // proves they were undone.
    fx().exec("CREATE TRIGGER refuse BEFORE UPDATE OF Remember ON Questions WHEN OLD.ID = 3 "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    for (const char* item :
         {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase",
          "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter", "ClearMarkers"}) {
        SCOPED_TRACE(item);
        frmMain& w = openOn("O'Brien");
        // Messages pile up over the loop, so only those after this count belong to the current
        // item.
        const size_t before = seam->messages().size();
        seam->answerMsgBox(fw::MsgYes);
        w.ChooseMenuItem(item);
        EXPECT_EQ(rows(), kRowsBefore);
        ASSERT_GT(seam->messages().size(), before);
        EXPECT_TRUE(
            seam->messages().back().text.startsWith("The memory could not be cleared; nothing was changed."))
            << seam->messages().back().text.toStdString();
        // The notice must not appear among any messages told so far.
        EXPECT_FALSE(seam->messageTexts().contains(kNotice));
        // Closes the window so the next item opens it again on O'Brien.
        w.Close();
    }
}

} // namespace
