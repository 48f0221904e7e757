// The last session and the best score: the last-session panel and fields from Settings1, the best
// score of the chapter key, and a new best score stored only when it beats the stored one.
#include "contents/ContentsTest.h"

namespace {

using frmContentsLastSession = support::ContentsTest;

// Each of the eight captions ends in "\r", so the panel lines up one caption per value in
// staScores2; both panel tests expect this text unchanged whatever the session holds.
const QString captions = "Last Chapter Accessed -\r"
                         "Date Of Access -\r"
                         "Time Of Access -\r"
                         "Time Duration -\r"
                         "Number Of Questions Answered Correctly -\r"
                         "Number Of Questions Answered Incorrectly -\r"
                         "Score -\r"
                         "Last Question Answered -\r";

// The Settings1 values come out in caption order, each ended by "\r", and only Score gains a
// percent sign: "70" shows as "70%". The key is taken from the last chapter, yet no row of List1
// is selected.
TEST_F(frmContentsLastSession, ThePanelShowsTheLastSessionBesideItsCaptions) {
    fx().addChapter("Ventilation", "70");
    setLastSession({{"Chapter", "Ventilation"},
                    {"Date1", "Tuesday, May 7, 2024"},
                    {"Time1", "2:15:09 PM"},
                    {"balloon", "04:35"},
                    {"Correct", "7"},
                    {"Incorrect", "3"},
                    {"Score", "70"},
                    {"Count", "10"}});
    frmContents& w = contents();
    EXPECT_EQ(w.staScores->Text(), captions);
    EXPECT_EQ(w.staScores2->Text(), "Ventilation\rTuesday, May 7, 2024\r2:15:09 PM\r04:35\r7\r3\r70%\r10\r");
    EXPECT_EQ(w.txtK->Text(), "Ventilation");
    EXPECT_EQ(w.txtChapter->Text(), "Ventilation");
    EXPECT_EQ(w.List1->ListIndex(), -1);
    EXPECT_EQ(w.txtLastScore->Text(), "70");
    EXPECT_EQ(w.lblScore->Text(), "High Score -->");
    EXPECT_TRUE(w.lblPercent->Visible());
}

TEST_F(frmContentsLastSession, EmptyColumnsGiveEmptyLinesAndAnEmptyKey) {
    fx().addChapter("Pumps", "80");
    frmContents& w = contents(); // the shipped row: no last session, no name
    EXPECT_EQ(w.staScores->Text(), captions);
    // With every column empty the eight value lines are empty, except Score, which keeps its "%".
    EXPECT_EQ(w.staScores2->Text(), "\r\r\r\r\r\r%\r\r");
    EXPECT_EQ(w.txtK->Text(), "");
    EXPECT_EQ(w.txtChapter->Text(), "");
    EXPECT_EQ(w.txtUser->Text(), " ");
    EXPECT_EQ(w.txtLastScore->Text(), "");
    EXPECT_EQ(w.lblScore->Text(), "");
    EXPECT_FALSE(w.lblPercent->Visible());
    // The chapter name is empty, so the count line begins with the space before "has".
    EXPECT_TRUE(w.staCount->Text().startsWith(" has 0 questions.\r\r"));
}

// The key "All" looks up no best score, though Pumps stores 90, and hides the percent sign.
TEST_F(frmContentsLastSession, TheWholeBankHasNoBestScore) {
    fx().addChapter("Pumps", "90");
    setLastSession({{"Chapter", "All"}});
    frmContents& w = contents();
    EXPECT_EQ(w.txtK->Text(), "All");
    EXPECT_EQ(w.txtLastScore->Text(), "");
    EXPECT_EQ(w.lblScore->Text(), "");
    EXPECT_FALSE(w.lblPercent->Visible());
}

// "ventilation" matches both rows, which differ only in case; the row added first, with 60, gives
// the score, not the higher 95.
TEST_F(frmContentsLastSession, TheBestScoreIsFoundWithoutRegardToCaseAndFromTheFirstRow) {
    fx().addChapter("Ventilation", "60");
    fx().addChapter("VENTILATION", "95");
    setLastSession({{"Chapter", "ventilation"}});
    EXPECT_EQ(contents().txtLastScore->Text(), "60");
}

// The study window's Exit writes the session's score into txtLastScore, then calls SaveLastScore.
struct BestScore {
    const char* key;
    const char* stored;  // Line of the chapter's row before
    const char* session; // what the caller writes into txtLastScore
    const char* line;    // Line afterwards
    const char* shown;   // txtLastScore afterwards
    const char* caption; // lblScore afterwards
};

// Names each case in the test output by its key, stored Line and session score.
void PrintTo(const BestScore& b, std::ostream* out) {
    *out << b.key << " stored \"" << b.stored << "\" session \"" << b.session << '"';
}

class frmContentsBestScore : public support::ContentsTest, public ::testing::WithParamInterface<BestScore> {};

// SaveLastScore compares txtLastScore with the chapter's stored Line, writes it only when it is
// higher, and sets lblScore to say which happened.
TEST_P(frmContentsBestScore, IsStoredOnlyWhenItBeatsTheStoredOne) {
    const BestScore b = GetParam();
    fx().addChapter("Pumps", b.stored);
    setLastSession({{"Chapter", b.key}});
    frmContents& w = contents();
    w.txtLastScore->SetText(b.session);
    w.SaveLastScore();
    EXPECT_EQ(fx().value("SELECT Line FROM Chapters"), b.line);
    EXPECT_EQ(w.txtLastScore->Text(), b.shown);
    EXPECT_EQ(w.lblScore->Text(), b.caption);
    EXPECT_TRUE(seam->messages().empty());
}

// Worked cases: 85 beats 80 and is stored; " 90 " is stored as "90" while the field keeps the
// spaces; an empty Line takes any positive score; 80 against 80 does not beat it, and 75 shows the
// stored 80 instead; 0 against an empty Line stores nothing and clears the caption; under the key
// "All" nothing is stored and the field is emptied.
INSTANTIATE_TEST_SUITE_P(
    Scores, frmContentsBestScore,
    ::testing::Values(BestScore{"Pumps", "80", "85", "85", "85", "New High Score --> "},
                      BestScore{"pumps", "80", " 90 ", "90", " 90 ", "New High Score --> "},
                      BestScore{"Pumps", "", "50", "50", "50", "New High Score --> "},
                      BestScore{"Pumps", "80", "80", "80", "80", "High Score -->"},
                      BestScore{"Pumps", "80", "75", "80", "80", "High Score -->"},
                      BestScore{"Pumps", "", "0", "", "", ""}, BestScore{"All", "80", "95", "80", "", ""}));

// The key matches both rows; only the first by ID takes 70, and the later one keeps 95 although it
// scores higher.
TEST_F(frmContentsLastSession, ANewBestScoreIsWrittenToTheFirstOfTwoRowsOfTheSameName) {
    fx().addChapter("Ventilation", "60");
    fx().addChapter("VENTILATION", "95");
    setLastSession({{"Chapter", "ventilation"}});
    frmContents& w = contents();
    w.txtLastScore->SetText("70");
    w.SaveLastScore();
    EXPECT_EQ(fx().column("SELECT Line FROM Chapters ORDER BY ID"), (QStringList{"70", "95"}));
    EXPECT_EQ(w.lblScore->Text(), "New High Score --> ");
}

// The name holds both an apostrophe and double quotes; the test reads the stored row back through
// a bound parameter, so the name must reach the bank whole for both the read and the write.
TEST_F(frmContentsLastSession, AChapterNameWithQuotesHasItsBestScoreLikeAnyOther) {
    const QString duties = "Chief's \"Duties\"";
    fx().addChapter(duties, "70");
    setLastSession({{"Chapter", duties}});
    frmContents& w = contents();
    EXPECT_EQ(w.txtLastScore->Text(), "70");
    w.txtLastScore->SetText("75");
    w.SaveLastScore();
    EXPECT_EQ(fx().value("SELECT Line FROM Chapters WHERE Chapter = ?", {duties}), "75");
    EXPECT_EQ(w.lblScore->Text(), "New High Score --> ");
}

// Saving sets the new-high-score caption but leaves the percent sign hidden; only GetLastScore's
// fresh read turns it into "High Score -->" and shows the percent sign.
TEST_F(frmContentsLastSession, AFirstBestScoreLeavesThePercentSignHiddenUntilTheNextLookUp) {
    fx().addChapter("Pumps");
    setLastSession({{"Chapter", "Pumps"}});
    frmContents& w = contents();
    w.txtLastScore->SetText("50");
    w.SaveLastScore();
    EXPECT_FALSE(w.lblPercent->Visible());
    w.GetLastScore();
    EXPECT_EQ(w.lblScore->Text(), "High Score -->");
    EXPECT_TRUE(w.lblPercent->Visible());
}

TEST_F(frmContentsLastSession, AFailedWriteIsReportedAndTheStoredBestScoreShown) {
    fx().addChapter("Pumps", "80");
    // The trigger aborts every UPDATE on Chapters, so the new best score cannot be written.
    fx().exec("CREATE TRIGGER keep BEFORE UPDATE ON Chapters BEGIN SELECT RAISE(ABORT, 'locked'); END");
    setLastSession({{"Chapter", "Pumps"}});
    frmContents& w = contents();
    w.txtLastScore->SetText("90");
    w.SaveLastScore();
    // Exactly one message; the field then falls back to the stored 80 and the caption reads as if
    // no new score had come.
    ASSERT_EQ(seam->messages().size(), 1u);
    EXPECT_TRUE(seam->messages()[0].text.startsWith("The new high score could not be saved"));
    EXPECT_EQ(fx().value("SELECT Line FROM Chapters"), "80");
    EXPECT_EQ(w.txtLastScore->Text(), "80");
    EXPECT_EQ(w.lblScore->Text(), "High Score -->");
}

} // namespace
