// Speech: queued utterances wait their turn, an interruption cuts off and drops what waits, a
// blank interruption silences; the queue survives an engine that cannot speak.
#include "platform/SpeechQueue.h"
#include "support/TestSeam.h"

#include <gtest/gtest.h>

using namespace fw;

namespace {

// An engine that records what it was asked and reports nothing by itself: the test plays the
// engine's reports.
struct FakeEngine : SpeechEngine {
    QStringList log;
    void say(const QString& text) override { log << "say " + text; }
    void stop() override { log << "stop"; }
};

TEST(SpeechQueue, QueuedTwiceThenInterrupted) {
    FakeEngine engine;
    SpeechQueue queue(engine);
    queue.speak("Question one", false);
    queue.speak("Choice A", false);
    EXPECT_EQ(engine.log, QStringList({"say Question one"})); // the second waits
    EXPECT_EQ(queue.waiting(), QStringList({"Choice A"}));

    queue.utteranceStarted();
    queue.speak("Correct", true);
    EXPECT_EQ(engine.log, QStringList({"say Question one", "stop", "say Correct"}));
    EXPECT_TRUE(queue.waiting().isEmpty()); // "Choice A" never gets its turn

    queue.utteranceStarted();
    queue.utteranceFinished();
    EXPECT_FALSE(queue.speaking());
    EXPECT_EQ(engine.log.size(), 3);
}

TEST(SpeechQueue, NextUtteranceStartsWhenTheEngineIsReady) {
    FakeEngine engine;
    SpeechQueue queue(engine);
    queue.speak("one", false);
    queue.speak("two", false);
    queue.speak("three", false);
    for (int i = 0; i < 3; ++i) {
        queue.utteranceStarted();
        queue.utteranceFinished();
    }
    EXPECT_EQ(engine.log, QStringList({"say one", "say two", "say three"}));
    EXPECT_FALSE(queue.speaking());
}

TEST(SpeechQueue, StaleReadyAfterAnInterruptionDoesNotEndTheNewUtterance) {
    FakeEngine engine;
    SpeechQueue queue(engine);
    queue.speak("long reading", false);
    queue.utteranceStarted();
    queue.speak("Incorrect", true);
    queue.speak("Try again", false);
    // The engine reports the end of the cut-off reading after the new one was asked for.
    queue.utteranceFinished();
    EXPECT_EQ(queue.current(), "Incorrect");
    EXPECT_EQ(queue.waiting(), QStringList({"Try again"}));
    queue.utteranceStarted();
    queue.utteranceFinished();
    EXPECT_EQ(queue.current(), "Try again");
}

TEST(SpeechQueue, BlankInterruptionSilencesAndSaysNothing) {
    FakeEngine engine;
    SpeechQueue queue(engine);
    queue.speak(" ", true); // nothing speaking: nothing to stop
    EXPECT_TRUE(engine.log.isEmpty());
    queue.speak("reading", false);
    queue.speak("more", false);
    queue.utteranceStarted();
    queue.speak(" ", true);
    EXPECT_EQ(engine.log, QStringList({"say reading", "stop"}));
    EXPECT_FALSE(queue.speaking());
    EXPECT_TRUE(queue.waiting().isEmpty());
}

TEST(SpeechQueue, FailingEngineLeavesTheProgramSilentAndWorking) {
    // Like Qt's engine without a sound device: every utterance fails as soon as it is asked for.
    struct FailingEngine : SpeechEngine {
        SpeechQueue* queue = nullptr;
        int says = 0;
        void say(const QString&) override {
            ++says;
            queue->utteranceFailed();
        }
        void stop() override {}
    } engine;
    SpeechQueue queue(engine);
    engine.queue = &queue;
    queue.speak("one", false);
    queue.speak("two", false);
    EXPECT_FALSE(queue.speaking());
    EXPECT_EQ(engine.says, 2); // each Speak tries again; nothing piles up
    queue.speak("three", true);
    EXPECT_EQ(engine.says, 3);
    EXPECT_TRUE(queue.waiting().isEmpty());
}

TEST(TestSeamSpeech, RecordsCallsAndTheAudibleSequence) {
    support::ScopedTestSeam seam;
    seam->Speak("Question one", false);
    seam->Speak("Choice A", false);
    seam->Speak("Correct", true);
    seam->Speak("Next", false);

    ASSERT_EQ(seam->speakCalls().size(), 4u);
    EXPECT_EQ(seam->speakCalls()[1].text, "Choice A");
    EXPECT_FALSE(seam->speakCalls()[1].interrupt);
    EXPECT_TRUE(seam->speakCalls()[2].interrupt);

    EXPECT_EQ(seam->heard(), QStringList({"Question one", "Correct"}));
    EXPECT_EQ(seam->nowSpeaking(), "Correct");
    EXPECT_EQ(seam->speechWaiting(), QStringList({"Next"}));
    EXPECT_EQ(seam->speechStops(), 1);

    seam->finishAllSpeech();
    EXPECT_EQ(seam->heard(), QStringList({"Question one", "Correct", "Next"}));
    EXPECT_EQ(seam->nowSpeaking(), "");

    seam->Speak("Reading", false);
    seam->Speak(" ", true);
    EXPECT_EQ(seam->nowSpeaking(), "");
    EXPECT_EQ(seam->speechStops(), 2);
    EXPECT_EQ(seam->heard().last(), "Reading");
}

} // namespace
