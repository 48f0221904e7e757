// What a screen reader is told about the program's controls, read through Qt's accessibility
// interface as an assistive technology reads it.
#pragma once

#include <QString>
#include <QStringList>

class QObject;
class QWidget;

namespace support {

// The Name the accessibility interface gives the object ("" when it has no interface).
QString accessibleName(QObject* object);

// The caption a screen reader gives a control: its Name, except for a pop-up, which Qt on Unix
// names by its chosen row, as the desktop's screen readers expect, and captions through the Label
// relation of the label beside it; a pop-up that no label names is captioned by its designed name,
// the Name it has where a pop-up's Name is its caption.
QString spokenCaption(QWidget* control);

// The visible controls of the window that a screen reader would meet without a caption: its
// text fields, text areas, lists and pop-ups, by name.
QStringList uncaptionedFields(QWidget* window);

} // namespace support
