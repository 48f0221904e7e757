// Values between Qt and SQLite, and the one colour codec of the database.
#include "platform/DatabaseValues.h"

#include "platform/Database.h"

#include <charconv>

namespace fw {

namespace detail {

Cell makeCell(const QVariant& value) {
    // A StoredValue keeps its type code and bytes unchanged, so it binds exactly as it was read.
    if (value.metaType() == QMetaType::fromType<StoredValue>()) {
        const StoredValue stored = value.value<StoredValue>();
        return Cell{uint8_t(stored.type), stored.bytes.toStdString()};
    }
    Cell cell;
    // An invalid or null variant stays the default cell: NULL with no bytes.
    if (!value.isValid() || value.isNull()) return cell;
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        cell.type = SQLITE_INTEGER;
        // A bool becomes "1" or "0" through toLongLong.
        cell.bytes = std::to_string(value.toLongLong());
        break;
    case QMetaType::Float:
    case QMetaType::Double: {
        char buffer[32];
        // to_chars writes the shortest text that parses back to the same double, so 0.1 is stored
        // as "0.1".
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value.toDouble());
        cell.type = SQLITE_FLOAT;
        cell.bytes.assign(buffer, result.ptr);
        break;
    }
    case QMetaType::QColor:
        cell.type = SQLITE_INTEGER;
        cell.bytes = std::to_string(colorToValue(value.value<QColor>()));
        break;
    default:
        cell.type = SQLITE_TEXT;
        cell.bytes = value.toString().toStdString();
        break;
    }
    return cell;
}

Cell cellOf(sqlite3_value* value) {
    Cell cell;
    cell.type = uint8_t(sqlite3_value_type(value));
    switch (cell.type) {
    case SQLITE_NULL:
        break;
    case SQLITE_INTEGER:
        cell.bytes = std::to_string(sqlite3_value_int64(value));
        break;
    case SQLITE_FLOAT: {
        // The shortest text that reads back as the same double; SQLite's own text may round it.
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, sqlite3_value_double(value));
        cell.bytes.assign(buffer, result.ptr);
        break;
    }
    case SQLITE_BLOB:
        if (const void* bytes = sqlite3_value_blob(value))
            cell.bytes.assign(static_cast<const char*>(bytes), size_t(sqlite3_value_bytes(value)));
        break;
    default:
        if (const unsigned char* text = sqlite3_value_text(value))
            cell.bytes.assign(reinterpret_cast<const char*>(text), size_t(sqlite3_value_bytes(value)));
        break;
    }
    return cell;
}

qlonglong toInteger(std::string_view bytes) {
    qlonglong n = 0;
    // from_chars stops at the first non-digit and leaves `n` at 0 when nothing parses. "42abc"
    // gives 42, while "abc", " 7" and "+7" give 0.
    std::from_chars(bytes.data(), bytes.data() + bytes.size(), n);
    return n;
}

QVariant toVariant(uint8_t type, std::string_view bytes) {
    const char* end = bytes.data() + bytes.size();
    if (type == SQLITE_INTEGER) {
        qlonglong n = 0;
        const auto result = std::from_chars(bytes.data(), end, n);
        // Only a text that parses completely becomes a number. "12" gives 12, while "12a", an
        // empty text or a value beyond 64 bits stays text.
        if (result.ec == std::errc() && result.ptr == end && !bytes.empty()) return n;
    } else if (type == SQLITE_FLOAT) {
        double d = 0;
        const auto result = std::from_chars(bytes.data(), end, d);
        if (result.ec == std::errc() && result.ptr == end && !bytes.empty()) return d;
    } else if (type == SQLITE_NULL) {
        // A NULL field reads as an empty string, not as a null variant.
        return QString();
    }
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

} // namespace detail

qlonglong colorToValue(const QColor& color) {
    const QColor rgb = color.toRgb();
    // Packs the colour as 0xRRGGBB with alpha dropped: red 255, green 128, blue 0 gives 16744448.
    return (qlonglong(rgb.red()) << 16) | (qlonglong(rgb.green()) << 8) | qlonglong(rgb.blue());
}

QColor colorFromValue(const QVariant& value) {
    if (value.typeId() == QMetaType::QColor) return value.value<QColor>();
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    if (!ok || n < 0) return QColor(Qt::black);
    // Reverses the packing, masking off any bits above 24, so 16744448 gives (255, 128, 0). A
    // non-number or negative value gives black.
    return QColor(int((n >> 16) & 0xFF), int((n >> 8) & 0xFF), int(n & 0xFF));
}

} // namespace fw
