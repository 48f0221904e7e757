// A recording Graphics with fixed text metrics, for tests that check what was drawn where.
#include "support/RecordingGraphics.h"

#include <cmath>

namespace support {

// Texts come in drawing order across all pages; shapes, lines and page breaks are skipped.
QStringList GraphicsLog::texts() const {
    QStringList out;
    for (const DrawCall& call : calls)
        if (call.kind == DrawCall::Text) out << call.text;
    return out;
}

// A call's page is the page counter at the time it was drawn, which NextPage advances.
QStringList GraphicsLog::textsOnPage(int page) const {
    QStringList out;
    for (const DrawCall& call : calls)
        if (call.kind == DrawCall::Text && call.page == page) out << call.text;
    return out;
}

// Exact match only, the first drawn; textsContaining is for part of a text.
const DrawCall* GraphicsLog::findText(const QString& text) const {
    for (const DrawCall& call : calls)
        if (call.kind == DrawCall::Text && call.text == text) return &call;
    return nullptr;
}

std::vector<const DrawCall*> GraphicsLog::textsContaining(const QString& part) const {
    std::vector<const DrawCall*> out;
    for (const DrawCall& call : calls)
        if (call.kind == DrawCall::Text && call.text.contains(part)) out.push_back(&call);
    return out;
}

RecordingGraphics::RecordingGraphics(int width, int height) : width_(width), height_(height) {}

// CRLF and CR become LF, and each paragraph wraps on its own; a width of 0 or less means no
// wrapping. An empty text is still one empty line.
QStringList RecordingGraphics::wrap(const QString& text, double wrapWidth) const {
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList paragraphs = normal.split(u'\n');
    QStringList lines;
    // Characters that fit on one line; at least one, so that every line makes progress.
    const qsizetype fit =
        wrapWidth > 0 ? std::max<qsizetype>(1, qsizetype(std::floor(wrapWidth / charWidth()))) : 0;
    for (const QString& paragraph : paragraphs) {
        if (fit == 0 || paragraph.size() <= fit) {
            lines << paragraph;
            continue;
        }
        qsizetype start = 0;
        while (start < paragraph.size()) {
            if (paragraph.size() - start <= fit) {
                lines << paragraph.mid(start);
                break;
            }
            // Break at the last blank within the line (the blank may sit just past it), else
            // cut the word at the width.
            qsizetype cut = paragraph.lastIndexOf(u' ', start + fit);
            qsizetype next;
            // With fit 10, "hello world again" breaks at the blank at 5, giving "hello", then at
            // 11, giving "world", then "again"; blanks at the break are dropped from both lines.
            if (cut > start) {
                next = cut;
                while (next < paragraph.size() && paragraph[next] == u' ')
                    ++next;
                while (cut > start && paragraph[cut - 1] == u' ')
                    --cut;
            } else {
                // No blank past the line start: a word longer than the line is cut at exactly fit
                // characters.
                cut = start + fit;
                next = cut;
            }
            lines << paragraph.mid(start, cut - start);
            start = next;
        }
    }
    return lines;
}

// Copies the style and page in force now, so changing Bold or the page later does not alter calls
// already recorded.
DrawCall RecordingGraphics::styled(DrawCall::Kind kind) const {
    DrawCall call;
    call.kind = kind;
    call.page = log_->pages;
    call.font = TextFont;
    call.size = TextSize;
    call.bold = Bold;
    call.italic = Italic;
    call.underline = Underline;
    call.color = ForeColor;
    call.penWidth = PenWidth;
    return call;
}

void RecordingGraphics::DrawString(const QString& text, double x, double y, double wrapWidth) {
    DrawCall call = styled(DrawCall::Text);
    call.text = text;
    call.x = x;
    call.y = y;
    call.wrapWidth = wrapWidth;
    call.lines = wrap(text, wrapWidth);
    record(std::move(call));
}

// One TextHeight per wrapped line: at size 10 that is 12, so three lines give 36.
double RecordingGraphics::StringHeight(const QString& text, double wrapWidth) {
    return TextHeight() * wrap(text, wrapWidth).size();
}

// No wrapping here, and every character counts, line breaks included.
double RecordingGraphics::StringWidth(const QString& text) {
    return charWidth() * text.size();
}

double RecordingGraphics::TextHeight() {
    // At size 10 this is round(12) = 12, and the ascent below round(8) = 8.
    return std::round(size() * 1.2);
}

double RecordingGraphics::TextAscent() {
    return std::round(size() * 0.8);
}

void RecordingGraphics::DrawLine(double x1, double y1, double x2, double y2) {
    DrawCall call = styled(DrawCall::Line);
    call.x = x1;
    call.y = y1;
    call.x2 = x2;
    call.y2 = y2;
    record(std::move(call));
}

void RecordingGraphics::recordShape(DrawCall::Kind kind, double x, double y, double w, double h) {
    DrawCall call = styled(kind);
    call.x = x;
    call.y = y;
    call.w = w;
    call.h = h;
    record(std::move(call));
}

void RecordingGraphics::DrawRect(double x, double y, double w, double h) {
    recordShape(DrawCall::Rect, x, y, w, h);
}
void RecordingGraphics::FillRect(double x, double y, double w, double h) {
    recordShape(DrawCall::FilledRect, x, y, w, h);
}
void RecordingGraphics::DrawOval(double x, double y, double w, double h) {
    recordShape(DrawCall::Oval, x, y, w, h);
}
void RecordingGraphics::FillOval(double x, double y, double w, double h) {
    recordShape(DrawCall::FilledOval, x, y, w, h);
}

void RecordingGraphics::DrawPicture(const QImage& picture, double x, double y) {
    // Draws the whole picture at its own size.
    DrawPicture(picture, x, y, picture.width(), picture.height(), 0, 0, picture.width(), picture.height());
}

void RecordingGraphics::DrawPicture(const QImage& picture, double x, double y, double w, double h, double sx,
                                    double sy, double sw, double sh) {
    // Returns before recording, so no call is added and calls.back() is never touched.
    if (picture.isNull()) return; // as PainterGraphics: a null picture draws nothing
    // recordShape appends the call, so back() below is that very call.
    recordShape(DrawCall::Picture, x, y, w, h);
    log_->calls.back().pictureSize = picture.size();
    log_->calls.back().source = QRectF(sx, sy, sw, sh);
}

// The logical width is the device width divided by the scale; 1e-6 keeps a quotient such as
// 599.9999 from flooring to 599. Width 1200 at scale 2 gives 600.
int RecordingGraphics::Width() const {
    return int(std::floor(width_ / log_->scale + 1e-6));
}

int RecordingGraphics::Height() const {
    return int(std::floor(height_ / log_->scale + 1e-6));
}

// Width and Height report the divided size from here on.
void RecordingGraphics::FitLayout(double width, double height) {
    log_->scale = fw::fittingScale(width_, height_, width, height);
}

// The break is recorded on the page it ends, and only then does the counter advance, so later
// calls belong to the next page.
void RecordingGraphics::NextPage() {
    record(styled(DrawCall::PageBreak));
    ++log_->pages;
}

} // namespace support
