// Where printed text breaks: its lines break at blanks and at line breaks, and a text broken
// across pages or blocks goes on after the break.
#pragma once

#include <QString>

namespace fw {

inline bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}
inline bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// What a text broken at `from` goes on with: the blanks at the break, and the one line break (CR,
// LF or CR LF) that ended the part before it, belong to neither part.
inline QString textAfterBreak(const QString& text, qsizetype from) {
    while (from < text.size() && isBlank(text[from]))
        ++from;
    if (from < text.size() && text[from] == u'\r') ++from;
    if (from < text.size() && text[from] == u'\n') ++from;
    return text.mid(from);
}

} // namespace fw
