// Text and number helpers with the meanings the handlers depend on.
#include "platform/Text.h"

#include <QByteArrayView>
#include <cmath>
#include <limits>

namespace fw {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The length of the number that starts at `start` (sign, digits, fraction, exponent), or 0 when
// no digit is found there.
qsizetype numberLength(const QString& text, qsizetype start) {
    qsizetype i = start;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i]))
        ++i, ++digits;
    if (i < n && text[i] == u'.') {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (j < n && isDigit(text[j]))
            ++j, ++fraction;
        if (digits + fraction > 0) i = j;
        digits += fraction;
    }
    if (digits == 0) return 0;
    // An exponent counts only when at least one digit follows it ("2e" is 2, "2e3" is 2000).
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i - start;
}

qsizetype firstNonSpace(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return i;
}

} // namespace

double Val(const QString& text) {
    const qsizetype start = firstNonSpace(text);
    const qsizetype length = numberLength(text, start);
    if (length == 0) return 0;
    // QString reads "." as the decimal point whatever the user's locale.
    return text.mid(start, length).toDouble();
}

QString Format(double value, const QString& mask) {
    double rounded = std::round(value); // half away from zero
    if (rounded == 0) rounded = 0;      // no "-0"
    QString digits = QString::number(std::fabs(rounded), 'f', 0);
    const bool zeros = !mask.isEmpty() && mask.count(u'0') == mask.size();
    if (zeros && digits.size() < mask.size()) digits = QString(mask.size() - digits.size(), u'0') + digits;
    return rounded < 0 ? QStringLiteral("-") + digits : digits;
}

QString Trim(const QString& text) {
    return text.trimmed();
}

// Most texts are valid UTF-8 between two visible ASCII characters: Trim would give their bytes back.
std::string_view TrimUtf8(std::string_view text, std::string& scratch) {
    const auto visible = [](char c) { return c > ' ' && c < '\x7f'; };
    if (text.empty()) return text;
    if (visible(text.front()) && visible(text.back()) &&
        QByteArrayView(text.data(), qsizetype(text.size())).isValidUtf8())
        return text;
    scratch = Trim(QString::fromUtf8(text.data(), qsizetype(text.size()))).toStdString();
    return scratch;
}

QString Uppercase(const QString& text) {
    return text.toUpper();
}

bool IsNumeric(const QString& text) {
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && numberLength(trimmed, 0) == trimmed.size();
}

QString Str(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(value == 0 ? 0.0 : value, 'f', 0);
    return QString::number(value, 'g', 7);
}

bool textEquals(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString Chr(int code) {
    if (code < 0) return {};
    const char32_t c = static_cast<char32_t>(code);
    return QString::fromUcs4(&c, 1);
}

int CInt(double value) {
    if (std::isnan(value)) return 0;
    const double whole = std::trunc(value);
    if (whole >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (whole <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

double Floor(double value) {
    return std::floor(value);
}

} // namespace fw
