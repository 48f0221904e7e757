// The question-bank statistics: the text of staCount character for character, the list of
// incorrectly answered questions and the hidden counts, for a chapter, the whole bank, a chapter
// without wrong answers, an empty chapter and an empty bank; the percentage's rounding; and
// "Find All".
#include "contents/ContentsTest.h"
#include "contents/StatisticsText.h"
#include "support/UserInput.h"

#include <QRegularExpression>

namespace {

const QString hyphens(36, '-');

// Three chapters: Pumps with two wrong answers (one marked in lower case), one right and one
// unanswered; Ladders with two right and one unanswered (lower case); a chapter with quotes in
// its name whose one question was answered wrongly.
class frmContentsStatistics : public support::ContentsTest {
protected:
    const QString duties = "Chief's \"Duties\"";

    void SetUp() override {
        ContentsTest::SetUp();
        fx().addChapter("Pumps");
        fx().addChapter("Ladders");
        fx().addChapter(duties);
        question("Pumps", "What does a pump's rated capacity assume?", "X", "X");
        question("Pumps", "Which valve relieves excess pressure?", "", "X");
        question("Pumps", "What is net pump discharge pressure?", "", "R");
        question("Pumps", "Where is the intake relief valve?", "x", "x");
        question("Ladders", "How long is a roof ladder?", "", "X");
        question("Ladders", "What angle is best for climbing?", "", "X");
        question("Ladders", "Who heels the ladder?", "", "r");
        question(duties, "Who commands the first-arriving company?", "X", "X");
    }
    void question(const QString& chapter, const QString& text, const QString& x, const QString& remember) {
        fx().addQuestion({{"Chapter", chapter}, {"Question", text}, {"X", x}, {"Remember", remember}});
    }
    // The statistics of a key, as a chapter selection asks for them.
    frmContents& statisticsOf(const QString& key) {
        frmContents& w = contents();
        w.txtK->SetText(key);
        w.txtChapter->SetText(key);
        w.cmdGet->Push();
        return w;
    }
};

struct Statistics {
    const char* key;
    QString text;
    QStringList list2;
    const char *N, *CC, *TC, *XX, *Un;
};

void PrintTo(const Statistics& s, std::ostream* out) {
    *out << '"' << s.key << '"';
}

const Statistics cases[] = {
    {"Pumps",
     "Pumps has 4 questions.\r\r"
     "2  Incorrectly Answered Questions.\r"
     "1  Correctly Answered Questions.\r" +
         hyphens +
         "\r"
         "3  Total Questions Answered.\r\r"
         "1 Unanswered Questions.\r\r"
         "33%  From All Questions Answered\r\r"
         "There are 8 Questions in Veltrane Version 2.0\r\r",
     {"What does a pump's rated capacity assume?", "", "Where is the intake relief valve?", ""},
     "2",
     "3",
     "1",
     "33",
     "1"},
    {"All",
     "All has 8 questions.\r\r"
     "3  Incorectly Answered Questions.\r"
     "3  Correctly Answered Questions.\r\r" +
         hyphens +
         "\r"
         "6  Total Questions Answered.\r\r"
         "2 Unanswered Questions.\r\r"
         "50%  From All Questions Answered\r\r"
         "There are 8 Questions in Veltrane Version 2.0\r\r",
     {"What does a pump's rated capacity assume?", "", "Where is the intake relief valve?", "",
      "Who commands the first-arriving company?", ""},
     "3",
     "6",
     "3",
     "50",
     "2"},
    {"Ladders",
     "Ladders has 3 questions.\r\r"
     "You have not answered any question incorrectly in chapter Ladders.\r\r" +
         hyphens +
         "\r"
         "2  Total Questions Answered.\r\r"
         "1 Unanswered Questions.\r\r"
         "100%  From All Questions Answered\r\r"
         "There are 8 Questions in Veltrane Version 2.0\r\r",
     {},
     "0",
     "2",
     "2",
     "100",
     "1"},
    {"Chief's \"Duties\"",
     "Chief's \"Duties\" has 1 question.\r\r"
     "1  Incorrectly Answered Questions.\r"
     "0  Correctly Answered Questions.\r" +
         hyphens +
         "\r"
         "1  Total Questions Answered.\r\r"
         "0 Unanswered Questions.\r\r"
         "0%  From All Questions Answered\r\r"
         "There are 8 Questions in Veltrane Version 2.0\r\r",
     {"Who commands the first-arriving company?", ""},
     "1",
     "1",
     "0",
     "0",
     "0"},
    // A key that names no question: no percentage line, and no division by nothing.
    {"Ventilation",
     "Ventilation has 0 questions.\r\r"
     "You have not answered any question incorrectly in chapter Ventilation.\r\r" +
         hyphens +
         "\r"
         "0  Total Questions Answered.\r\r"
         "0 Unanswered Questions.\r\r"
         "There are 8 Questions in Veltrane Version 2.0\r\r",
     {},
     "0",
     "0",
     "0",
     "0",
     "0"},
};

class frmContentsStatisticsCases : public frmContentsStatistics,
                                   public ::testing::WithParamInterface<Statistics> {};

TEST_P(frmContentsStatisticsCases, TextListAndCountsOfTheKey) {
    const Statistics s = GetParam();
    frmContents& w = statisticsOf(s.key);
    EXPECT_EQ(w.staCount->Text(), s.text);
    EXPECT_EQ(rows(w.List2), s.list2);
    EXPECT_EQ(w.txtN->Text(), s.N);
    EXPECT_EQ(w.txtCC->Text(), s.CC);
    EXPECT_EQ(w.txtTC->Text(), s.TC);
    EXPECT_EQ(w.txtXX->Text(), s.XX);
    EXPECT_EQ(w.txtUn->Text(), s.Un);
    EXPECT_EQ(w.LastBankCount(), 8);
}

INSTANTIATE_TEST_SUITE_P(Keys, frmContentsStatisticsCases, ::testing::ValuesIn(cases));

// The percentage is of the answered questions not marked incorrect, to the nearest whole number
// with halves rounded up: a cut-off fraction (66, 87), the incorrect share rounded before it is
// taken from 100 (87) or a half rounded to even (62) would show another figure.
struct Rounding {
    int incorrect, answered;
    const char* XX;
};

void PrintTo(const Rounding& r, std::ostream* out) {
    *out << r.incorrect << " incorrect of " << r.answered << " answered";
}

const Rounding roundings[] = {
    {1, 3, "67"},
    {1, 8, "88"},
    {3, 8, "63"},
};

class frmContentsStatisticsRounding : public frmContentsStatistics,
                                      public ::testing::WithParamInterface<Rounding> {};

TEST_P(frmContentsStatisticsRounding, PercentageIsRoundedToTheNearestWholeNumber) {
    const Rounding r = GetParam();
    for (int i = 0; i < r.answered; ++i)
        question("Hose", QString("Hose question %1").arg(i + 1), i < r.incorrect ? "X" : "", "X");
    frmContents& w = statisticsOf("Hose");
    EXPECT_EQ(w.txtXX->Text(), r.XX);
    EXPECT_TRUE(w.staCount->Text().contains(QString("\r%1%  From All Questions Answered\r\r").arg(r.XX)));
}

INSTANTIATE_TEST_SUITE_P(Answered, frmContentsStatisticsRounding, ::testing::ValuesIn(roundings));

TEST_F(frmContentsStatistics, TheWholeBankIsAllInAnyCaseAndAChapterInAnyCaseIsThatChapter) {
    frmContents& w = statisticsOf("aLL");
    EXPECT_TRUE(w.staCount->Text().startsWith("aLL has 8 questions.\r\r3  Incorectly"));
    statisticsOf("PUMPS");
    EXPECT_TRUE(w.staCount->Text().startsWith("PUMPS has 4 questions.\r\r2  Incorrectly"));
    EXPECT_EQ(w.List2->ListCount(), 4);
}

// Two questions marked incorrect of one marked answered: the correct count and the percentage
// would come out negative; the window shows 0 for both, in the text and the hidden fields, and
// the markers stay as stored.
TEST_F(frmContentsStatistics, MarkersOutOfStepShowNoFigureBelowZeroAndStayStored) {
    fx().addQuestion({{"Chapter", "Hose"}, {"X", "X"}, {"Remember", "X"}});
    fx().addQuestion({{"Chapter", "Hose"}, {"X", "X"}, {"Remember", "R"}});
    frmContents& w = statisticsOf("Hose");
    EXPECT_EQ(w.txtTC->Text(), "0");
    EXPECT_EQ(w.txtXX->Text(), "0");
    EXPECT_TRUE(w.staCount->Text().contains("\r0  Correctly Answered Questions.\r"));
    EXPECT_TRUE(w.staCount->Text().contains("\r0%  From All Questions Answered\r\r"));
    EXPECT_FALSE(w.staCount->Text().contains(QRegularExpression("-[0-9]")));
    EXPECT_EQ(fx().column("SELECT X || '/' || Remember FROM Questions WHERE Chapter = 'Hose' ORDER BY ID"),
              (QStringList{"X/X", "X/R"}));
}

// A marker is its letter alone, in either case, whatever it is stored as (text, or the same bytes
// as a blob); blanks around it, a doubled letter, a number or nothing are no marker.
TEST_F(frmContentsStatistics, AMarkerIsItsLetterAloneInEitherCaseWhateverItIsStoredAs) {
    const auto hose = [&](const QString& text, const QString& x, const QString& remember) {
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", text}});
        fx().exec("UPDATE Questions SET X = " + x + ", Remember = " + remember + " WHERE Question = ?",
                  {text});
    };
    hose("Blob markers?", "CAST('X' AS BLOB)", "CAST('r' AS BLOB)");
    hose("Lower-case markers?", "'x'", "'x'");
    hose("An answer marked as a blob?", "''", "X'58'");
    hose("Blanks around?", "'X '", "' R'");
    hose("Doubled?", "'XX'", "'rr'");
    hose("Numbers?", "1", "0");
    hose("Nothing?", "NULL", "NULL");
    frmContents& w = statisticsOf("Hose");
    EXPECT_EQ(rows(w.List2), (QStringList{"Blob markers?", "", "Lower-case markers?", ""}));
    EXPECT_EQ(w.txtN->Text(), "2");
    EXPECT_EQ(w.txtUn->Text(), "1");
    EXPECT_EQ(w.txtCC->Text(), "2");
    EXPECT_TRUE(w.staCount->Text().startsWith("Hose has 7 questions.\r\r2  Incorrectly"));
}

TEST_F(frmContentsStatistics, FindAllSwitchesToTheWholeBankAndKeepsTheSelection) {
    fx().exec("UPDATE Chapters SET Line = ? WHERE Chapter = ?", {"80", "Pumps"});
    frmContents& w = contents();
    w.List1->SetListIndex(0);
    statisticsOf("Pumps");
    w.GetLastScore();
    support::click(w.Reset);
    EXPECT_EQ(w.txtK->Text(), "All");
    EXPECT_EQ(w.txtChapter->Text(), "All");
    EXPECT_FALSE(w.cmdLoadChapter->Enabled());
    EXPECT_TRUE(w.staCount->Text().startsWith("All has 8 questions."));
    EXPECT_EQ(w.List2->ListCount(), 6);
    EXPECT_EQ(w.List1->ListIndex(), 0);
    EXPECT_EQ(w.txtLastScore->Text(), "80"); // the best-score line is not refreshed
}

TEST_F(frmContentsStatistics, OpeningComputesTheStatisticsOfTheLastSessionsChapter) {
    setLastSession({{"Chapter", "Ladders"}});
    frmContents& w = contents();
    EXPECT_TRUE(w.staCount->Text().startsWith("Ladders has 3 questions.\r\rYou have not answered"));
    EXPECT_EQ(w.txtUn->Text(), "1");
}

// Banks of their own, the statistics of the last session's chapter shown as the window opens: an
// empty bank counts nothing and divides by nothing; in a bank of one question, marked incorrect
// although never answered, the whole bank and its chapter each have one question, the correct
// count shows 0 rather than -1, and the incorrect answer gives no percentage when nothing is
// answered.
struct SmallBank {
    const char* name;
    bool oneQuestion;
    const char* key;
    QString text;
    QStringList list2;
    int bankCount;
};

void PrintTo(const SmallBank& b, std::ostream* out) {
    *out << b.name;
}

class frmContentsSmallBank : public support::ContentsTest, public ::testing::WithParamInterface<SmallBank> {};

TEST_P(frmContentsSmallBank, CountsWhatTheBankHoldsAndNeverBelowZero) {
    const SmallBank b = GetParam();
    if (b.oneQuestion)
        fx().addQuestion(
            {{"Chapter", "Hose"}, {"Question", "What is a gated wye?"}, {"X", "X"}, {"Remember", "R"}});
    setLastSession({{"Chapter", b.key}});
    frmContents& w = contents();
    EXPECT_EQ(w.staCount->Text(), b.text);
    EXPECT_EQ(w.txtXX->Text(), "0");
    EXPECT_EQ(w.txtTC->Text(), "0");
    EXPECT_EQ(rows(w.List2), b.list2);
    EXPECT_EQ(w.LastBankCount(), b.bankCount);
}

INSTANTIATE_TEST_SUITE_P(
    Banks, frmContentsSmallBank,
    ::testing::Values(SmallBank{"EmptyBank",
                                false,
                                "All",
                                "All has 0 questions.\r\r"
                                "You have not answered any question incorrectly in chapter All.\r\r" +
                                    hyphens +
                                    "\r"
                                    "0  Total Questions Answered.\r\r"
                                    "0 Unanswered Questions.\r\r"
                                    "There are 0 Questions in Veltrane Version 2.0\r\r",
                                {},
                                0},
                      SmallBank{"OneQuestionWholeBank",
                                true,
                                "All",
                                "All has 1 question.\r\r"
                                "1  Incorectly Answered Questions.\r"
                                "0  Correctly Answered Questions.\r\r" +
                                    hyphens +
                                    "\r"
                                    "0  Total Questions Answered.\r\r"
                                    "1 Unanswered Questions.\r\r"
                                    "There are 1 Questions in Veltrane Version 2.0\r\r",
                                {"What is a gated wye?", ""},
                                1},
                      SmallBank{"OneQuestionItsChapter",
                                true,
                                "Hose",
                                "Hose has 1 question.\r\r"
                                "1  Incorrectly Answered Questions.\r"
                                "0  Correctly Answered Questions.\r" +
                                    hyphens +
                                    "\r"
                                    "0  Total Questions Answered.\r\r"
                                    "1 Unanswered Questions.\r\r"
                                    "There are 1 Questions in Veltrane Version 2.0\r\r",
                                {"What is a gated wye?", ""},
                                1}));

// The composition alone, from figures: the hidden fields hold what the text shows, and no count
// or percentage is below 0 however far the markers are out of step.
struct Composition {
    const char* name;
    BankFigures figures;
    bool wholeBank;
    const char *N, *CC, *TC, *XX, *Un;
    QString text;
};

void PrintTo(const Composition& c, std::ostream* out) {
    *out << c.name;
}

const Composition compositions[] = {
    {"a chapter in step",
     {500, 50, 3, 20, 30},
     false,
     "3",
     "20",
     "17",
     "85",
     "30",
     "Hydraulics has 50 questions.\r\r"
     "3  Incorrectly Answered Questions.\r"
     "17  Correctly Answered Questions.\r" +
         hyphens +
         "\r"
         "20  Total Questions Answered.\r\r"
         "30 Unanswered Questions.\r\r"
         "85%  From All Questions Answered\r\r"
         "There are 500 Questions in Veltrane Version 2.0\r\r"},
    {"the whole bank, more incorrect than answered",
     {7, 7, 5, 2, 1},
     true,
     "5",
     "2",
     "0",
     "0",
     "1",
     "All has 7 questions.\r\r"
     "5  Incorectly Answered Questions.\r"
     "0  Correctly Answered Questions.\r\r" +
         hyphens +
         "\r"
         "2  Total Questions Answered.\r\r"
         "1 Unanswered Questions.\r\r"
         "0%  From All Questions Answered\r\r"
         "There are 7 Questions in Veltrane Version 2.0\r\r"},
    {"a chapter, one more incorrect than answered",
     {9, 3, 3, 2, 0},
     false,
     "3",
     "2",
     "0",
     "0",
     "0",
     "Hydraulics has 3 questions.\r\r"
     "3  Incorrectly Answered Questions.\r"
     "0  Correctly Answered Questions.\r" +
         hyphens +
         "\r"
         "2  Total Questions Answered.\r\r"
         "0 Unanswered Questions.\r\r"
         "0%  From All Questions Answered\r\r"
         "There are 9 Questions in Veltrane Version 2.0\r\r"},
    {"incorrect with nothing answered",
     {4, 1, 1, 0, 1},
     false,
     "1",
     "0",
     "0",
     "0",
     "1",
     "Hydraulics has 1 question.\r\r"
     "1  Incorrectly Answered Questions.\r"
     "0  Correctly Answered Questions.\r" +
         hyphens +
         "\r"
         "0  Total Questions Answered.\r\r"
         "1 Unanswered Questions.\r\r"
         "There are 4 Questions in Veltrane Version 2.0\r\r"},
    {"every answer incorrect",
     {4, 2, 2, 2, 0},
     false,
     "2",
     "2",
     "0",
     "0",
     "0",
     "Hydraulics has 2 questions.\r\r"
     "2  Incorrectly Answered Questions.\r"
     "0  Correctly Answered Questions.\r" +
         hyphens +
         "\r"
         "2  Total Questions Answered.\r\r"
         "0 Unanswered Questions.\r\r"
         "0%  From All Questions Answered\r\r"
         "There are 4 Questions in Veltrane Version 2.0\r\r"},
};

class StatisticsComposition : public ::testing::TestWithParam<Composition> {};

TEST_P(StatisticsComposition, FieldsHoldWhatTheTextShows) {
    const Composition c = GetParam();
    const StatisticsText shown =
        composeStatistics(c.figures, c.wholeBank ? "All" : "Hydraulics", c.wholeBank);
    EXPECT_EQ(shown.text, c.text);
    EXPECT_EQ(shown.N, c.N);
    EXPECT_EQ(shown.CC, c.CC);
    EXPECT_EQ(shown.TC, c.TC);
    EXPECT_EQ(shown.XX, c.XX);
    EXPECT_EQ(shown.Un, c.Un);
}

INSTANTIATE_TEST_SUITE_P(Figures, StatisticsComposition, ::testing::ValuesIn(compositions));

} // namespace
