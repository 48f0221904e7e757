// The pictures with the program's emblem or words on them, and the question card's choice buttons.
#pragma once

#include "Paint.h"

namespace pictures {

// The splash picture and the About box's picture: the emblem and the program's name on night blue.
QImage splash(QSize size);
QImage about(QSize size);
// A window's title banner on its white background.
QImage banner(QSize size, const QString& title);
// A choice button of the question card, off or on.
QImage radio(QSize size, bool on);
// The side panel for the maker's other product.
QImage zorbel(QSize size);

} // namespace pictures
