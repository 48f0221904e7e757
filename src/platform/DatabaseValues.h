// How the database layer holds a value between Qt and SQLite: SQLite's type code and the value's
// text in UTF-8. A bound value, a field a record set shows and a value written back all take this
// form, so a value reads back as it was given.
#pragma once

#include <QVariant>
#include <cstdint>
#include <sqlite3.h>
#include <string>
#include <string_view>

namespace fw::detail {

struct Cell {
    uint8_t type = SQLITE_NULL;
    std::string bytes;
};

// A StoredValue as the very value it holds, a QColor through the colour codec, a number as a
// number, a null variant as NULL, anything else as its text.
Cell makeCell(const QVariant& value);
// A value as SQLite holds it, of any type, such that binding the cell gives that value again.
Cell cellOf(sqlite3_value* value);
// The integer at the start of the text; 0 when there is none.
qlonglong toInteger(std::string_view bytes);
// A field as a variant: a number when its column holds numbers and its text is one (SQLite lets
// an INTEGER column hold any text), else its text.
QVariant toVariant(uint8_t type, std::string_view bytes);

} // namespace fw::detail
