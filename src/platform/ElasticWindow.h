// The resizing kit's window: keeps every control's position, size and text size in proportion
// to the window's size.
//
// When the window opens it records the content size and, for every control (not the timers),
// Left, Top, Width, Height, Visible and the text size as a whole number (0 for the system size
// and for kinds without text); then Event_Open runs; then a first pass, forced. A pass runs on
// every later change of size (before Event_Resized or Event_Resizing) and does nothing when the
// size has not changed since the last one: W = width x 100 / recorded width and H likewise, in
// whole numbers; every recorded control gets Left and Width scaled by W / 100, Top and Height by
// H / 100 and its text size by min(W, H) / 100, each division dropping the fraction toward zero.
// What code sets after the recording is replaced at the next pass; visibility is never touched.
// A window that keeps a value of its own (a text size the user chose, say) puts it back in
// Event_ControlsScaled, which follows every pass that moved the controls.
#pragma once

#include "platform/Window.h"

namespace fw {

class ElasticWindow : public Window {
    Q_OBJECT
public:
    // The kit's resize mode. The program uses 0: controls are moved and scaled in place, none is
    // hidden during a pass.
    void ResizeMode(int mode) { resizeMode_ = mode; }
    int CurrentResizeMode() const { return resizeMode_; }

protected:
    // Raised after every pass that rescaled the controls: at the end of Open and before the
    // window's Event_Resized or Event_Resizing.
    virtual void Event_ControlsScaled() {}

    void openWindow() override;
    void sizeChanged(bool interactive) override;

private:
    struct Record {
        fw::Control* control;
        int left, top, width, height;
        bool visible;
        int textSize;
    };
    void record();
    void pass(bool forced);

    std::vector<Record> records_;
    int recordedWidth_ = 0, recordedHeight_ = 0;
    int lastWidth_ = -1, lastHeight_ = -1;
    bool opened_ = false;
    int resizeMode_ = 0;
};

} // namespace fw
