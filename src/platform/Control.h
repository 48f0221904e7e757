// What every control of a window shares: its name, its place in window coordinates, its own
// Visible and Enabled flags, its text style, its help tag, and the events a window's handlers are
// bound to. Each control kind is a standard Qt widget of its kind that also derives from Control,
// so keyboard users and screen readers work the program as they would any Qt program.
#pragma once

#include "platform/Seam.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <utility>

class QKeyEvent;
class QWidget;

namespace fw {

class Window;

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The name other code reaches the control by ("cmdNext").
    QString Name() const { return name_; }
    void SetName(const QString& name);

    // The window the control lies on, and the control it was placed in (nullptr: the window).
    fw::Window* ParentWindow() const;
    Control* Container() const;

    // Position and size in pixels in the window's content coordinates, also for a control that
    // lies inside a container; values outside the window put the control out of sight.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    // The control's own Visible flag. A hidden container hides its members, whose own flags stay.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);

    QString HelpTag() const { return helpTag_; }
    void SetHelpTag(const QString& tag);

    // The control's place in the keyboard focus order among the controls of its container, as
    // designed; -1 when the design gives none. The window orders Tab by it once its controls are
    // made (Window::orderTabStops).
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int index) { tabIndex_ = index; }

    // Text style. "System" and size 0 mean the platform's default typeface and size. Sizes are in the
    // framework's text unit, one pixel (a point at 72 dpi), as the designed layouts measure them.
    QString TextFont() const { return textFont_; }
    void SetTextFont(const QString& face);
    double TextSize() const { return textSize_; }
    void SetTextSize(double points);
    bool Bold() const { return bold_; }
    void SetBold(bool on);
    bool Italic() const { return italic_; }
    void SetItalic(bool on);
    bool Underline() const { return underline_; }
    void SetUnderline(bool on);
    // Whether the kind carries text (the resizing kit scales the text size of these only).
    virtual bool HasText() const { return true; }

    void SetFocus();
    void Refresh();
    void SetMouseCursor(Cursor cursor);

    QWidget* widget() const { return self_; }

    // Events every kind can raise. A MouseDown or KeyDown handler returns true when it took the
    // click or consumed the key (which is then not typed); x and y are inside the control.
    std::function<void()> Open;
    std::function<bool(int x, int y)> MouseDown;
    std::function<void()> MouseEnter;
    std::function<bool(const QString& key)> KeyDown;
    std::function<void(const QString& key)> KeyUp;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

protected:
    explicit Control(QWidget* self);
    // Applies the text style to the widget; kinds with more than one text part override it.
    virtual void applyFont();
    // The widget that receives mouse events (a scroll area's viewport), when not the control.
    void watchAlso(QWidget* part);
    // Called when the window closes, before it is deleted: stops what must not outlive it.
    virtual void windowClosing() {}
    friend class Window;

private:
    QWidget* self_;
    QString name_;
    bool visible_ = true;
    QString helpTag_;
    int tabIndex_ = -1;
    QString textFont_ = "System";
    double textSize_ = 0;
    bool bold_ = false, italic_ = false, underline_ = false;
};

// The typeface and size that "System" and size 0 stand for: DejaVu Sans Condensed at 12 pixels.
// The designed boxes were drawn for a system font narrower than Qt's usual DejaVu Sans, which cuts
// their captions off; the condensed cut of the same family fits every caption at the same size (9
// points at 96 dpi). The size is in pixels, like every designed size, so that the captions fit
// their boxes whatever the screen's resolution.
QFont SystemFont();

// The framework's key text: the character typed, with Return chr(13), Enter chr(3), Tab chr(9),
// Backspace chr(8), Delete chr(127), Escape chr(27), the arrows chr(28) to chr(31) (left, right,
// up, down), Home chr(1), End chr(4), Page Up chr(11), Page Down chr(12). "" for a key that types
// nothing (a lone modifier, a function key).
QString KeyText(const QKeyEvent* event);

// True while a MouseDown handler runs for a contextual click (right button, or Ctrl with the left).
bool IsContextualClick();

// Marks a handler of the program as running. Timer actions wait until no handler runs, so that
// a timer never fires inside a handler, even one that waits in a modal dialog.
class HandlerScope {
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
    static bool Active();
    // Runs `action` as soon as no handler is running (at once when none is).
    static void WhenIdle(std::function<void()> action);
};

// Runs a bound event handler, if there is one, as a handler of the program; an unbound handler
// gives the result type's default (false: not handled).
template <class Fn, class... Args> auto fire(const Fn& handler, Args&&... args) {
    using Result = decltype(handler(std::forward<Args>(args)...));
    if (!handler) return Result();
    HandlerScope scope;
    return handler(std::forward<Args>(args)...);
}

// Runs `change` with the event handler `handler` unbound, so that a change made from code (a list
// or a choice put back) raises no event of its own; the handler is bound again afterwards.
inline void changeQuietly(std::function<void()>& handler, const std::function<void()>& change) {
    const std::function<void()> bound = std::exchange(handler, nullptr);
    change();
    handler = bound;
}

} // namespace fw
