// Reading aloud: Read speaks the question and its choices (or only the correct one) through the
// speech synthesizer, Stop silences it, and with Voice Assist ticked every move reads the new
// question.
#include "contents/frmContents.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

namespace {

using Calls = std::vector<std::pair<QString, bool>>;

Calls calls(const support::TestSeam& seam) {
    Calls made;
    for (const auto& call : seam.speakCalls())
        made.emplace_back(call.text, call.interrupt);
    return made;
}

class frmMainReadAloud : public support::BankWindowTest {
protected:
    frmMain& openOn(const QString& mode, const QString& answer, const QString& d) {
        fx().addChapter("Hose");
        fx().addQuestion({{"Chapter", "Hose"},
                          {"Question", " What flows? "},
                          {"A", "Water"},
                          {"B", "Foam"},
                          {"C", ""},
                          {"D", d},
                          {"Answer", answer},
                          {"Teach", "Water flows."}});
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "Second"}});
        fx().exec("UPDATE Settings1 SET state = ?", {mode});
        fw::Instance<frmContents>().txtK->SetText("Hose");
        return fw::Instance<frmMain>();
    }
};

TEST_F(frmMainReadAloud, ReadSpeaksTheQuestionAndTheChoicesTheModeAsksFor) {
    const struct {
        const char* mode;
        const char* answer;
        const char* d;
        Calls spoken;
    } cases[] = {
        {"Use Answer Button",
         "C",
         "All the above.",
         {{" ", true},
          {" What flows? ", false},
          {"A!", false},
          {"Water.", false},
          {"B!", false},
          {"Foam.", false},
          {"C!", false},
          {".", false},
          {"D!", false},
          {"All the above..", false}}},
        {"Show Only Correct Answer", "B", "Smoke", {{" What flows? ", false}, {"Foam.", false}}},
        {"Show Only Correct Answer",
         "D",
         "all the ABOVE.",
         {{" What flows? ", false},
          {"Water.", false},
          {"Foam.", false},
          {".", false},
          {"all the ABOVE..", false}}},
        {"Show Only Correct Answer",
         "D",
         "All of the above",
         {{" What flows? ", false}, {"All of the above.", false}}},
        {"Show Only Correct Answer", "E", "Smoke", {{" What flows? ", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.answer + " " + c.d);
        support::ScopedTestSeam local;
        frmMain& w = openOn(c.mode, c.answer, c.d);
        support::click(w.cmdRead);
        EXPECT_EQ(calls(*local), c.spoken);
        EXPECT_TRUE(local->messages().empty());
        w.Close();
        fx().exec("DELETE FROM Questions");
        fx().exec("DELETE FROM Chapters");
    }
}

// Showing only the correct answer queues a second reading behind the first; the other modes cut
// the first off and start over. Stop silences whatever is being said or waits.
TEST_F(frmMainReadAloud, ASecondReadQueuesOrRestartsAndStopSilences) {
    const struct {
        const char* mode;
        QStringList heard; // after Read, Read and the end of all speech
        int stops;
    } cases[] = {
        {"Show Only Correct Answer", {" What flows? ", "Water.", " What flows? ", "Water."}, 0},
        {"Use Answer Button",
         {" What flows? ", " What flows? ", "A!", "Water.", "B!", "Foam.", "C!", ".", "D!", "D."},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        support::ScopedTestSeam local;
        frmMain& w = openOn(c.mode, "A", "D");
        support::click(w.cmdRead);
        support::click(w.cmdRead);
        local->finishAllSpeech();
        EXPECT_EQ(local->heard(), c.heard);
        EXPECT_EQ(local->speechStops(), c.stops);

        support::click(w.cmdRead);
        ASSERT_FALSE(local->speechWaiting().isEmpty());
        support::click(w.cmdStop);
        EXPECT_EQ(local->nowSpeaking(), "");
        EXPECT_TRUE(local->speechWaiting().isEmpty());
        EXPECT_EQ(local->speechStops(), c.stops + 1);
        w.Close();
        fx().exec("DELETE FROM Questions");
        fx().exec("DELETE FROM Chapters");
    }
}

// T cuts off a reading and speaks the teaching text as it stands.
TEST_F(frmMainReadAloud, TeachingTextCutsTheReadingOff) {
    frmMain& w = openOn("Use Answer Button", "A", "D");
    ASSERT_TRUE(w.cmdTeach2->Visible());
    support::click(w.cmdRead);
    support::click(w.cmdTeach2);
    EXPECT_EQ(seam->nowSpeaking(), "Water flows.");
    EXPECT_TRUE(seam->speechWaiting().isEmpty());
    EXPECT_EQ(seam->heard(), (QStringList{" What flows? ", "Water flows."}));
}

// With Voice Assist ticked, each move reads the new question without a click on Read; unticked,
// moves are silent.
TEST_F(frmMainReadAloud, VoiceAssistReadsEachQuestionMovedTo) {
    frmMain& w = openOn("Use Answer Button", "A", "D");
    support::click(w.cmdNext);
    EXPECT_TRUE(seam->speakCalls().empty());
    support::click(w.lblSpeak);
    support::click(w.cmdPrevious);
    support::runEventLoop();
    EXPECT_EQ(seam->nowSpeaking(), " What flows? ");
    support::click(w.cmdNext);
    support::runEventLoop();
    EXPECT_EQ(seam->nowSpeaking(), "Second");
    seam->finishAllSpeech();
    EXPECT_EQ(seam->heard().mid(1), (QStringList{"Second", "A!", "Choice A.", "B!", "Choice B.", "C!",
                                                 "Choice C.", "D!", "Choice D."}));
    EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("|").toStdString();
}

} // namespace
