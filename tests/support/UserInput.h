// Drives widgets as a user would, without a real display: keys typed into a widget (and passed
// on to its parents when it ignores them, as Qt does), clicks at a point, and a turn of the event
// loop for what the program deferred.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class QWidget;

namespace support {

// Types one key (Qt::Key_...) into the widget; `text` is what the key types, if anything.
void typeKey(QWidget* widget, int key, const QString& text = {},
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types each character of the text into the widget.
void typeText(QWidget* widget, const QString& text);
// Presses and releases a mouse button at a point of the widget (its centre by default).
void click(QWidget* widget, QPoint at = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton);
void doubleClick(QWidget* widget, QPoint at = QPoint(-1, -1));
// Runs the event loop until nothing is pending: timers of period 0 and posted events run.
void runEventLoop();

// The name of the control that has the keyboard focus ("nothing" when none has): a control's
// inner part, such as a combo box's edit line, stands for the control.
QString focusedControl();
// Makes the window the active one, gives `from` the focus and presses Tab (Shift+Tab when going
// backwards) as often as asked: the focused control's name first and after each press.
QStringList tabWalk(QWidget* window, QWidget* from, int presses, bool backwards = false);

} // namespace support
