// The text and number helpers that handlers use, with the meanings the program's counters, scores
// and print-outs rely on: a field's number is its leading number, a count is written as plain
// digits, and texts compare without regard to letter case.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace fw {

// Carriage return, the line break of labels, text areas and printed texts.
inline const QString CR = QStringLiteral("\r");

// The leading number of a text: white space before it is skipped, then an optional sign, digits
// with an optional fraction and an optional exponent. Reading stops at the first character that
// cannot continue the number. No number gives 0 ("abc", "", "-", ".").
double Val(const QString& text);

// A number as whole digits for masks made of zeros ("0", "00"): rounded half away from zero,
// padded with leading zeros to the mask's length, a minus sign before the digits of a negative
// number. A value that rounds to zero is "0" (or "00"), never "-0". Any other mask gives the
// rounded number unpadded.
QString Format(double value, const QString& mask);

// Text without leading and trailing white space.
QString Trim(const QString& text);
// Trim of UTF-8 text, with the bytes Trim of its QString gives back: the text itself when nothing
// would change, else the trimmed text, held in `scratch`.
std::string_view TrimUtf8(std::string_view text, std::string& scratch);
QString Uppercase(const QString& text);

// True when the whole text, apart from white space around it, is one number that Val reads.
bool IsNumeric(const QString& text);

// A number as text: whole numbers without a fraction ("3", "-12"); other numbers with up to
// seven significant digits ("2.5", "0.3333333").
QString Str(double value);

// Whole-text comparison that ignores letter case and does not trim.
bool textEquals(const QString& a, const QString& b);

// The character with the given code (13 is a carriage return).
QString Chr(int code);

// A double as a 32-bit integer, the fraction dropped (towards zero). Values beyond the range of
// a 32-bit integer stop at its ends; NaN gives 0.
int CInt(double value);
inline int toInt32(double value) {
    return CInt(value);
}

// The largest whole number not above the value.
double Floor(double value);

} // namespace fw
