#include "support/ScreenReader.h"

#include "platform/Control.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QWidget>

namespace support {

QString accessibleName(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

QString spokenCaption(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (!face) return {};
    if (!qobject_cast<QComboBox*>(control)) return face->text(QAccessible::Name);
    for (const auto& [label, relation] : face->relations(QAccessible::Label))
        if (!label->text(QAccessible::Name).trimmed().isEmpty()) return label->text(QAccessible::Name);
    return control->accessibleName();
}

// Only the window's own controls count: a list's heading, a pop-up's drop-down list and an
// editable pop-up's edit line are parts of the control that the control's name covers.
QStringList uncaptionedFields(QWidget* window) {
    QStringList uncaptioned;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const bool field = qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget) ||
                           qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QComboBox*>(widget);
        if (field && dynamic_cast<fw::Control*>(widget) && widget->isVisibleTo(window) &&
            spokenCaption(widget).trimmed().isEmpty())
            uncaptioned << widget->objectName();
    }
    return uncaptioned;
}

} // namespace support
