// The common side of every control: window coordinates over Qt's parent-relative geometry, the
// control's own Visible flag, its text style, and the translation of Qt's mouse, key and focus
// events into the framework's events.
#include "platform/Control.h"

#include "platform/Window.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <vector>

namespace fw {

namespace {

// Set only while a MouseDown handler runs, and read through IsContextualClick.
bool contextualClick = false;
// A count rather than a flag, because handlers can nest, for example when one waits in a modal
// dialog whose events run other handlers.
int runningHandlers = 0;

std::vector<std::function<void()>>& idleActions() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

// The watched object is either a Control itself or a part registered by watchAlso that carries its
// owner in "fw_control". For any other object the property is empty and the result is nullptr.
Control* controlOf(QObject* object) {
    if (auto* control = dynamic_cast<Control*>(object)) return control;
    return static_cast<Control*>(object->property("fw_control").value<void*>());
}

// One watcher serves every control: it turns Qt's events into the framework's.
class EventWatcher : public QObject {
public:
    // Returning true keeps the event from reaching the widget. Only presses and KeyPress can
    // return true, and only from their handler's result.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return mouseDown(watched, static_cast<QMouseEvent*>(event));
        case QEvent::Enter:
            // Enter and the focus events use dynamic_cast alone, so parts added by watchAlso never
            // raise them for their owner.
            if (auto* control = dynamic_cast<Control*>(watched)) fire(control->MouseEnter);
            return false;
        case QEvent::KeyPress: {
            Control* control = controlOf(watched);
            const QString key = KeyText(static_cast<QKeyEvent*>(event));
            // A key is consumed, and so not typed, only when KeyDown returns true. Keys whose
            // KeyText is empty never reach KeyDown or KeyUp.
            return control && !key.isEmpty() && fire(control->KeyDown, key);
        }
        case QEvent::KeyRelease: {
            Control* control = controlOf(watched);
            const QString key = KeyText(static_cast<QKeyEvent*>(event));
            if (control && !key.isEmpty()) fire(control->KeyUp, key);
            return false;
        }
        case QEvent::FocusIn:
            if (auto* control = dynamic_cast<Control*>(watched)) fire(control->GotFocus);
            return false;
        case QEvent::FocusOut:
            if (auto* control = dynamic_cast<Control*>(watched)) fire(control->LostFocus);
            return false;
        default:
            return false;
        }
    }

private:
    static bool mouseDown(QObject* watched, QMouseEvent* event) {
        Control* control = controlOf(watched);
        auto* part = qobject_cast<QWidget*>(watched);
        // With no MouseDown handler bound, the press goes on to Qt untouched.
        if (!control || !control->MouseDown || !part) return false;
        const QPoint at = event->position().toPoint();
        // A press that a member of this container ignored reaches the container too; the
        // container's MouseDown is for presses on itself only.
        if (QWidget* child = part->childAt(at); child && child != part && part == control->widget())
            return false;
        // Points on a watched part are mapped into the control's own widget. For example, a
        // viewport at (2,2) with a press at (10,5) gives x = 12, y = 7.
        const QPoint inControl = part == control->widget() ? at : part->mapTo(control->widget(), at);
        contextualClick = event->button() == Qt::RightButton ||
                          (event->button() == Qt::LeftButton && (event->modifiers() & Qt::MetaModifier));
        const bool took = fire(control->MouseDown, inControl.x(), inControl.y());
        // The flag is cleared right after the handler, so IsContextualClick is true only during
        // that one MouseDown.
        contextualClick = false;
        return took;
    }
};

EventWatcher* watcher() {
    // Created on first use, never deleted, and installed as the filter on every control and
    // watched part.
    static EventWatcher* instance = new EventWatcher;
    return instance;
}

} // namespace

Control::Control(QWidget* self) : self_(self) {
    self_->installEventFilter(watcher());
    // Called from Control's constructor, this runs Control::applyFont even in kinds that override
    // it, because virtual calls in a base constructor resolve to the base.
    applyFont();
}

Control::~Control() = default;

void Control::SetName(const QString& name) {
    name_ = name;
    self_->setObjectName(name);
}

fw::Window* Control::ParentWindow() const {
    return qobject_cast<fw::Window*>(self_->window());
}

// Walks up to the nearest enclosing Control, stopping at the window, so a control placed directly
// on the window gets nullptr.
Control* Control::Container() const {
    for (QWidget* up = self_->parentWidget(); up; up = up->parentWidget()) {
        if (auto* control = dynamic_cast<Control*>(up)) return control;
        if (qobject_cast<fw::Window*>(up)) break;
    }
    return nullptr;
}

namespace {
// The origin of the widget's parent in the content area of its window.
QPoint parentOrigin(const QWidget* self) {
    const QWidget* parent = self->parentWidget();
    const auto* window = qobject_cast<const fw::Window*>(self->window());
    // With no parent, no fw::Window, or the content area as parent, the origin is (0,0), and Qt's
    // geometry already is in window coordinates.
    if (!parent || !window || parent == window->contentArea()) return {};
    return parent->mapTo(window->contentArea(), QPoint());
}
} // namespace

int Control::Left() const {
    // Adds the parent's origin. For example, a container at (100,50) holding a control at x = 10
    // gives Left() = 110.
    return parentOrigin(self_).x() + self_->x();
}
int Control::Top() const {
    return parentOrigin(self_).y() + self_->y();
}
int Control::Width() const {
    return self_->width();
}
int Control::Height() const {
    return self_->height();
}
void Control::SetLeft(int left) {
    SetBounds(left, Top(), Width(), Height());
}
void Control::SetTop(int top) {
    SetBounds(Left(), top, Width(), Height());
}
void Control::SetWidth(int width) {
    SetBounds(Left(), Top(), width, Height());
}
void Control::SetHeight(int height) {
    SetBounds(Left(), Top(), Width(), height);
}

void Control::SetBounds(int left, int top, int width, int height) {
    const QPoint origin = parentOrigin(self_);
    // Turns window coordinates back into parent-relative geometry; negative sizes become 0.
    self_->setGeometry(left - origin.x(), top - origin.y(), std::max(0, width), std::max(0, height));
}

void Control::SetVisible(bool visible) {
    // visible_ keeps the control's own flag, because QWidget::isVisible also turns false when a
    // container is hidden.
    visible_ = visible;
    self_->setVisible(visible);
}

bool Control::Enabled() const {
    // Qt sets WA_ForceDisabled only when the widget itself is disabled, so a member of a disabled
    // container still reports its own flag.
    return !self_->testAttribute(Qt::WA_ForceDisabled);
}
void Control::SetEnabled(bool enabled) {
    self_->setEnabled(enabled);
}

void Control::SetHelpTag(const QString& tag) {
    helpTag_ = tag;
    self_->setToolTip(tag);
}

void Control::SetTextFont(const QString& face) {
    textFont_ = face;
    applyFont();
}
void Control::SetTextSize(double points) {
    textSize_ = std::max(0.0, points);
    applyFont();
}
void Control::SetBold(bool on) {
    bold_ = on;
    applyFont();
}
void Control::SetItalic(bool on) {
    italic_ = on;
    applyFont();
}
void Control::SetUnderline(bool on) {
    underline_ = on;
    applyFont();
}

void Control::applyFont() {
    // Every property is set on every control, so that no control takes its container's style.
    QFont font = SystemFont();
    // An empty face, or "System" in any letter case, keeps SystemFont's family.
    if (!textFont_.isEmpty() && textFont_.compare("System", Qt::CaseInsensitive) != 0)
        font.setFamily(textFont_);
    // The designed sizes are the framework's text unit, one pixel each (a point at 72 dpi), so that
    // text fits the boxes the design gives it whatever the screen's resolution.
    if (textSize_ > 0) font.setPixelSize(std::max(1, qRound(textSize_)));
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    font.setResolveMask(QFont::AllPropertiesResolved);
    self_->setFont(font);
}

QFont SystemFont() {
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(12);
    return font;
}

void Control::SetFocus() {
    self_->setFocus(Qt::OtherFocusReason);
}
void Control::Refresh() {
    self_->update();
}

void Control::SetMouseCursor(Cursor cursor) {
    switch (cursor) {
    case Cursor::Arrow:
        self_->setCursor(Qt::ArrowCursor);
        break;
    case Cursor::Wait:
        self_->setCursor(Qt::WaitCursor);
        break;
    case Cursor::Finger:
        self_->setCursor(Qt::PointingHandCursor);
        break;
    }
}

void Control::watchAlso(QWidget* part) {
    // The property points back to the owner so that controlOf can resolve presses and keys on this
    // part.
    part->setProperty("fw_control", QVariant::fromValue<void*>(this));
    part->installEventFilter(watcher());
}

QString KeyText(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
        // Return and the keypad's Enter give different characters, 13 and 3, so a handler can tell
        // them apart.
        return QString(QChar(13));
    case Qt::Key_Enter:
        return QString(QChar(3));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QString(QChar(9));
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Delete:
        return QString(QChar(127));
    case Qt::Key_Escape:
        return QString(QChar(27));
    case Qt::Key_Left:
        return QString(QChar(28));
    case Qt::Key_Right:
        return QString(QChar(29));
    case Qt::Key_Up:
        return QString(QChar(30));
    case Qt::Key_Down:
        return QString(QChar(31));
    case Qt::Key_Home:
        return QString(QChar(1));
    case Qt::Key_End:
        return QString(QChar(4));
    case Qt::Key_PageUp:
        return QString(QChar(11));
    case Qt::Key_PageDown:
        return QString(QChar(12));
    default:
        return event->text();
    }
}

bool IsContextualClick() {
    return contextualClick;
}

HandlerScope::HandlerScope() {
    ++runningHandlers;
}

HandlerScope::~HandlerScope() {
    // Only the end of the outermost scope releases the waiting actions, and it does nothing when
    // none are waiting.
    if (--runningHandlers > 0 || idleActions().empty()) return;
    // The waiting actions run from the event loop, not inside the code that ran the handler.
    std::vector<std::function<void()>> actions;
    // The swap empties the shared list before scheduling. Each action then gets its own zero-delay
    // timer on qApp and runs, in queue order, once control is back in the event loop.
    actions.swap(idleActions());
    for (auto& action : actions)
        QTimer::singleShot(0, qApp, std::move(action));
}

bool HandlerScope::Active() {
    return runningHandlers > 0;
}

void HandlerScope::WhenIdle(std::function<void()> action) {
    // While any handler runs the action waits in the queue; otherwise it runs at once, inside the
    // caller.
    if (runningHandlers > 0)
        idleActions().push_back(std::move(action));
    else
        action();
}

} // namespace fw
