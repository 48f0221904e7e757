// The texts of a list box's or pop-up menu's rows, top to bottom, as a test reads them, and a click
// on the row that shows a text, as a user chooses it.
#pragma once

#include "support/UserInput.h"

#include <QStringList>
#include <QTreeWidget>
#include <stdexcept>
#include <string>

namespace support {

template <class List> QStringList rowsOf(const List* list) {
    QStringList texts;
    for (int row = 0; row < list->ListCount(); ++row)
        texts << list->List(row);
    return texts;
}

// Clicks the list box's row at that place (0 the top one); throws when there is none.
template <class List> void clickRow(List* list, int row) {
    if (row < 0 || row >= list->ListCount()) throw std::runtime_error("no list row " + std::to_string(row));
    click(list->viewport(), list->visualItemRect(list->topLevelItem(row)).center());
}

// Clicks the first row of a list box that shows the text; throws when no row does.
template <class List> void clickRow(List* list, const QString& text) {
    const int row = int(rowsOf(list).indexOf(text));
    if (row < 0) throw std::runtime_error("no list row " + text.toStdString());
    clickRow(list, row);
}

} // namespace support
