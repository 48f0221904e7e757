// The block printer: where a block's text ends and what the next block goes on with.
#include "platform/StyledTextPrinter.h"

#include "platform/Graphics.h"
#include "platform/TextBreaks.h"

#include <vector>

namespace fw {

namespace {

// The places where a block may end: before every line break (the second half of a CR LF is the
// same break) and before the blanks that follow a word, where wrapping may break a line.
std::vector<qsizetype> lineEnds(const QString& text) {
    std::vector<qsizetype> ends;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar before = text[i - 1];
        if (isLineBreak(text[i]) && !(text[i] == u'\n' && before == u'\r'))
            ends.push_back(i);
        else if (isBlank(text[i]) && !isBlank(before) && !isLineBreak(before))
            ends.push_back(i);
    }
    ends.push_back(text.size());
    return ends;
}

// The longest of the starts `ends` marks whose lines are no taller than `height`; 0 when not even
// the first is. A longer start never takes fewer lines, so it is found by halving.
qsizetype longestFitting(Graphics& page, const QString& text, const std::vector<qsizetype>& ends,
                         double width, double height) {
    qsizetype low = -1, high = qsizetype(ends.size()) - 1;
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (page.StringHeight(text.left(ends[mid]), width) <= height)
            low = mid;
        else
            high = mid - 1;
    }
    return low < 0 ? 0 : ends[low];
}

// The longest start, cut between any two characters, that stays on one line; at least one
// character.
qsizetype firstLineStart(Graphics& page, const QString& text, double width) {
    const double line = page.TextHeight();
    qsizetype low = 1, high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (page.StringHeight(text.left(mid), width) <= line)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

} // namespace

// Blank lines at the end print nothing, so they are no part of any block.
StyledTextPrinter::StyledTextPrinter(Graphics& page, QString text, double width)
    : page_(page), rest_(std::move(text)), width_(width) {
    qsizetype end = rest_.size();
    while (end > 0 && (isBlank(rest_[end - 1]) || isLineBreak(rest_[end - 1])))
        --end;
    rest_.truncate(end);
}

void StyledTextPrinter::DrawBlock(double x, double y, double height) {
    if (AtEOF()) return;
    qsizetype cut = longestFitting(page_, rest_, lineEnds(rest_), width_, height);
    if (cut == 0) cut = firstLineStart(page_, rest_, width_);
    page_.DrawString(rest_.left(cut), x, y + page_.TextAscent(), width_);
    rest_ = textAfterBreak(rest_, cut);
}

bool StyledTextPrinter::AtEOF() const {
    return rest_.isEmpty();
}

} // namespace fw
