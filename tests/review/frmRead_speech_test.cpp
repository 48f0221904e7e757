// Reading aloud: Number, Don't Number, Read and Show Me All Answers silence what is being spoken,
// then queue one utterance a piece in the order of the set; Stop silences; Exit stops speech and
// brings the study window forward, the close box does neither.
#include "review/ReviewTest.h"

namespace {

using frmReadSpeech = ReviewTest;

TEST_F(frmReadSpeech, EachRebuildSpeaksItsPiecesInOrderAfterASilence) {
    addQuestions("Pumps", 3);
    frmMain& study = openStudy("Pumps");
    frmRead& w = openReview(study);
    const qsizetype heardBefore = seam->heard().size();
    const QStringList numbered = {"1) Q1 \r\rQ1 A \r\r", "2) Q2 \r\rQ2 A \r\r", "3) Q3 \r\rQ3 A \r\r"};
    const QStringList unnumbered = {"Q1 \r\rQ1 A \r\r", "Q2 \r\rQ2 A \r\r", "Q3 \r\rQ3 A \r\r"};
    QStringList allAnswers;
    for (int i = 1; i <= 3; ++i)
        allAnswers << QString("%1) Q%1 \r\rA) Q%1 A \rB) Q%1 B \rC) Q%1 C \rD) Q%1 D \r\rQ%1 A \r\r").arg(i);
    const struct {
        const char* push;
        QStringList pieces;
    } steps[] = {
        {"cmdRead", numbered}, {"cmdNo", unnumbered},       {"cmdRead", unnumbered},
        {"cmdYes", numbered},  {"PushButton1", allAnswers}, {"cmdRead", unnumbered},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.push);
        const size_t from = seam->speakCalls().size();
        fw::PushButton* button = w.Find<fw::PushButton>(step.push);
        ASSERT_TRUE(button->isVisible());
        support::click(button);
        // Read silences once itself and once more in the handler it pushes.
        QStringList expected = {"[interrupt]  "};
        if (QString(step.push) == "cmdRead") expected << "[interrupt]  ";
        EXPECT_EQ(speakCallsFrom(from), expected + step.pieces);
        EXPECT_EQ(seam->nowSpeaking(), step.pieces.first());
        EXPECT_EQ(seam->speechWaiting(), step.pieces.mid(1));
    }
    seam->finishSpeaking();
    EXPECT_EQ(seam->nowSpeaking(), unnumbered[1]);
    support::click(w.cmdStop);
    EXPECT_EQ(seam->nowSpeaking(), "");
    EXPECT_EQ(seam->speechWaiting(), QStringList{});
    // What was heard: each rebuild's first piece, cut off by the next; then the last one's first two.
    QStringList heard;
    for (const auto& step : steps)
        heard << step.pieces.first();
    EXPECT_EQ(seam->heard().mid(heardBefore), heard << unnumbered[1]);
}

// Stop while nothing is spoken changes nothing in the window.
TEST_F(frmReadSpeech, StopChangesNothingElse) {
    addQuestions("Pumps", 2);
    frmRead& w = openReview(openStudy("Pumps"));
    support::click(w.PushButton1);
    const QString text = w.txtRead->Text();
    seam->finishAllSpeech();
    support::click(w.cmdStop);
    EXPECT_EQ(w.txtRead->Text(), text);
    EXPECT_EQ(w.txtGuide->Text(), "Show All");
    EXPECT_TRUE(w.cmdYes->Visible());
    EXPECT_FALSE(w.cmdNo->Visible());
    EXPECT_EQ(seam->nowSpeaking(), "");
}

// Exit silences the reading and brings the study window forward; the close box only closes.
TEST_F(frmReadSpeech, ExitStopsSpeechAndShowsTheStudyWindowTheCloseBoxDoesNeither) {
    addQuestions("Pumps", 3);
    for (const bool exit : {true, false}) {
        SCOPED_TRACE(exit ? "Exit" : "close box");
        frmMain& study = openStudy("Pumps");
        frmRead& w = openReview(study);
        support::click(w.cmdRead);
        ASSERT_EQ(seam->nowSpeaking(), "1) Q1 \r\rQ1 A \r\r");
        study.Hide();
        if (exit)
            support::click(w.cmdExit);
        else
            w.close();
        EXPECT_EQ(fw::Existing<frmRead>(), nullptr);
        EXPECT_EQ(study.Visible(), exit);
        EXPECT_EQ(seam->nowSpeaking(), exit ? "" : "1) Q1 \r\rQ1 A \r\r");
        EXPECT_EQ(seam->speechWaiting().size(), exit ? 0 : 2);
        fw::CloseAllWindows();
        seam->finishAllSpeech();
    }
}

} // namespace
