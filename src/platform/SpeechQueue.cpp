// The speech queue over a one-utterance-at-a-time engine.
#include "platform/SpeechQueue.h"

namespace fw {

void SpeechQueue::speak(const QString& text, bool interrupt) {
    if (interrupt) {
        waiting_.clear();
        if (current_) {
            current_ = false;
            currentText_.clear();
            engine_.stop();
        }
    }
    if (text.trimmed().isEmpty()) return; // nothing to say: at most a silencing
    waiting_ << text;
    if (!current_) sayNext();
}

void SpeechQueue::sayNext() {
    if (waiting_.isEmpty()) return;
    // The state is set before the engine is called: an engine may report back from inside say().
    currentText_ = waiting_.takeFirst();
    current_ = true;
    awaitingStart_ = true;
    engine_.say(currentText_);
}

void SpeechQueue::utteranceStarted() {
    awaitingStart_ = false;
}

void SpeechQueue::utteranceFinished() {
    if (!current_ || awaitingStart_) return;
    current_ = false;
    currentText_.clear();
    sayNext();
}

void SpeechQueue::utteranceFailed() {
    waiting_.clear();
    current_ = false;
    awaitingStart_ = false;
    currentText_.clear();
}

} // namespace fw
