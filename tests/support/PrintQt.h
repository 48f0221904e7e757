// How a failing check prints Qt's texts: as the text in quotes, where gtest would print a QString
// as its bytes. Every support header that compares or hands out texts includes it, so that the
// whole of a test binary prints them one way.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
