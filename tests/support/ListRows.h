// The texts of a list box's or pop-up menu's rows, top to bottom, as a test reads them.
#pragma once

#include <QStringList>

namespace support {

template <class List> QStringList rowsOf(const List* list) {
    QStringList texts;
    for (int row = 0; row < list->ListCount(); ++row)
        texts << list->List(row);
    return texts;
}

} // namespace support
