// The resizing kit: the recording at open and the proportional passes.
#include "platform/ElasticWindow.h"

namespace fw {

// Recording follows openControls, so the controls exist to be recorded, and precedes Event_Open,
// so anything Event_Open sets on a control is replaced by the forced pass.
void ElasticWindow::openWindow() {
    openControls();
    record();
    Event_Open();
    opened_ = true;
    pass(true);
}

void ElasticWindow::record() {
    recordedWidth_ = Width();
    recordedHeight_ = Height();
    records_.clear();
    for (int i = 0; i < ControlCount(); ++i) {
        fw::Control* control = ControlAt(i);
        records_.push_back({control, control->Left(), control->Top(), control->Width(), control->Height(),
                            control->Visible(), control->HasText() ? int(control->TextSize()) : 0});
    }
}

void ElasticWindow::sizeChanged(bool interactive) {
    // The pass runs before the base handler, so the controls are already rescaled when the
    // window's own resize events follow.
    pass(false);
    Window::sizeChanged(interactive);
}

void ElasticWindow::pass(bool forced) {
    // The recorded-size check keeps the percentages below from dividing by zero.
    if (!opened_ || recordedWidth_ <= 0 || recordedHeight_ <= 0) return;
    const int width = Width(), height = Height();
    if (!forced && width == lastWidth_ && height == lastHeight_) return;
    lastWidth_ = width;
    lastHeight_ = height;
    // Recorded 400 wide, now 600: w = 150, so a control at Left 10, Width 33 moves to 15, width
    // 49.
    const int w = width * 100 / recordedWidth_;
    const int h = height * 100 / recordedHeight_;
    // The smaller factor keeps text fitting both ways: w 150, h 120 gives f 120, so size 10
    // becomes 12.
    const int f = std::min(w, h);
    // In creation order, so that each container has moved before its members are placed.
    for (const Record& r : records_) {
        r.control->SetBounds(r.left * w / 100, r.top * h / 100, r.width * w / 100, r.height * h / 100);
        if (r.control->HasText()) r.control->SetTextSize(r.textSize * f / 100);
    }
    HandlerScope scope;
    Event_ControlsScaled();
}

} // namespace fw
