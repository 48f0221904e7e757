// The speech queue: the engine speaks one utterance at a time, so the layer keeps what waits.
// Speak(text, false) waits behind what is being spoken; Speak(text, true) cuts off what is being
// spoken, drops what waits, then speaks; a blank text with interrupt only silences. The engine is
// behind a small interface so the queue runs the same over Qt's speech, the tests' recording
// engine, or no engine at all.
#pragma once

#include <QString>
#include <QStringList>

namespace fw {

class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // Starts speaking; what the engine was speaking stops.
    virtual void say(const QString& text) = 0;
    // Stops speaking at once.
    virtual void stop() = 0;
};

class SpeechQueue {
public:
    explicit SpeechQueue(SpeechEngine& engine) : engine_(engine) {}

    void speak(const QString& text, bool interrupt);

    // What the engine reports. An engine that ends one utterance and starts another in quick
    // succession may report the end of the first after the second was asked for; an end that
    // comes before the current utterance was seen to start is that stale report and is ignored.
    void utteranceStarted();
    void utteranceFinished();
    // The engine could not speak (no audio device, no voice): the program stays silent, so what
    // waits is dropped, and the next Speak tries again.
    void utteranceFailed();

    bool speaking() const { return current_; }
    const QString& current() const { return currentText_; }
    const QStringList& waiting() const { return waiting_; }

private:
    void sayNext();

    SpeechEngine& engine_;
    QStringList waiting_;
    QString currentText_;
    bool current_ = false;       // an utterance was handed to the engine and has not ended
    bool awaitingStart_ = false; // ... and the engine has not yet said it started
};

} // namespace fw
