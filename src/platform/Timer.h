// The framework's timer: a window's deferred actions (a one-shot of period 0 or 1 ms runs a step
// after the current event) and repeating clocks (the stopwatch). A timer is no widget: it has a
// name, a Mode, a Period and an Action, and belongs to its window, which stops it on Close.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace fw {

class Timer : public QObject {
    Q_OBJECT
public:
    enum { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };

    explicit Timer(QObject* parent = nullptr);

    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }

    // 0 off, 1 fires once (then turns itself off), 2 fires every Period. Setting a mode other
    // than 0 (re)starts the count from now.
    int Mode() const { return mode_; }
    void SetMode(int mode);
    // Milliseconds; changing it restarts a running timer.
    int Period() const { return period_; }
    void SetPeriod(int milliseconds);
    // Starts the current count again.
    void Reset();

    // A repeating timer that only refreshes a reading on screen (a clock) ticks no more often than
    // every DisplayTick milliseconds, whatever its Period: a screen shows nothing finer, and a
    // millisecond tick wakes the program a thousand times a second. Its action must compute the
    // reading from the clock, not count ticks. Period keeps the designed value.
    static constexpr int DisplayTick = 100;
    bool ShowsAClock() const { return showsAClock_; }
    void SetShowsAClock(bool clock);
    // The milliseconds between ticks while the timer runs.
    int Tick() const;

    // Runs from the event loop, never inside a running handler of the program: when the time
    // comes while a handler runs (say, one waiting in a modal dialog), the action waits until
    // the handler has returned.
    std::function<void()> Action;

private:
    void restart();
    void elapsed();
    QTimer clock_;
    int mode_ = ModeOff;
    int period_ = 1000;
    bool waiting_ = false;
    bool showsAClock_ = false;
    unsigned generation_ = 0;
};

} // namespace fw
