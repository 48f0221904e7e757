// Timers run their action from the event loop and only while no handler of the program runs.
#include "platform/Timer.h"

#include "platform/Control.h"

#include <QPointer>

namespace fw {

Timer::Timer(QObject* parent) : QObject(parent) {
    clock_.setTimerType(Qt::PreciseTimer);
    connect(&clock_, &QTimer::timeout, this, [this] { elapsed(); });
}

void Timer::SetMode(int mode) {
    mode_ = mode;
    restart();
}

void Timer::SetPeriod(int milliseconds) {
    period_ = std::max(0, milliseconds);
    if (mode_ != ModeOff) restart();
}

void Timer::Reset() {
    restart();
}

void Timer::SetShowsAClock(bool clock) {
    showsAClock_ = clock;
    if (mode_ != ModeOff) restart();
}

int Timer::Tick() const {
    return showsAClock_ && mode_ == ModeMultiple ? std::max(period_, DisplayTick) : period_;
}

void Timer::restart() {
    ++generation_; // an action still waiting for the running handler to end is dropped
    waiting_ = false;
    clock_.stop();
    if (mode_ == ModeOff) return;
    clock_.setSingleShot(mode_ == ModeSingle);
    clock_.start(Tick());
}

void Timer::elapsed() {
    // A one-shot is off from the moment it fires, so its action may arm it again.
    if (mode_ == ModeSingle) mode_ = ModeOff;
    if (waiting_) return; // a repeating tick that came while the last one still waits
    waiting_ = true;
    QPointer<Timer> self(this);
    const unsigned generation = generation_;
    HandlerScope::WhenIdle([self, generation] {
        if (!self || self->generation_ != generation) return;
        self->waiting_ = false;
        fire(self->Action);
    });
}

} // namespace fw
