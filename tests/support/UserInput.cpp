// Synthetic key and mouse events, delivered through QApplication as the platform would.
#include "support/UserInput.h"

#include "platform/Control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace support {

// Sends the press and then the release straight to the widget with sendEvent, so both are handled
// before this returns.
void typeKey(QWidget* widget, int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Each character becomes the first key of its own key sequence, so "a" is typed as Qt::Key_A with
// the text "a".
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text)
        typeKey(widget, QKeySequence(QString(c))[0].key(), QString(c));
}

namespace {
// The point (-1, -1) stands for the widget's centre: a 60x20 widget is clicked at (29, 9). A
// release reports no button held, while a press or double-click reports the button.
void mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    if (at == QPoint(-1, -1)) at = widget->rect().center();
    const QPointF local(at), global(widget->mapToGlobal(at));
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, local, local, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
} // namespace

void click(QWidget* widget, QPoint at, Qt::MouseButton button) {
    mouse(widget, QEvent::MouseButtonPress, at, button);
    mouse(widget, QEvent::MouseButtonRelease, at, button);
}

// Follows the order a real double-click arrives in: press, release, double-click, release.
void doubleClick(QWidget* widget, QPoint at) {
    click(widget, at);
    mouse(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    mouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

// Runs ten rounds so that events posted while one round is handled still run in a later round.
void runEventLoop() {
    for (int round = 0; round < 10; ++round)
        QApplication::processEvents(QEventLoop::AllEvents);
}

// Walks up from the focused widget to the first fw::Control, so a control's inner part is named by
// its control.
QString focusedControl() {
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        if (auto* control = dynamic_cast<fw::Control*>(widget)) return control->Name();
    return "nothing";
}

QStringList tabWalk(QWidget* window, QWidget* from, int presses, bool backwards) {
    QApplication::setActiveWindow(window);
    from->setFocus(Qt::OtherFocusReason);
    QStringList walked{focusedControl()};
    // Each press goes to whatever widget holds the focus now, since the previous Tab may have
    // moved it.
    for (int i = 0; i < presses; ++i) {
        typeKey(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab, "\t",
                backwards ? Qt::ShiftModifier : Qt::NoModifier);
        walked << focusedControl();
    }
    return walked;
}

} // namespace support
