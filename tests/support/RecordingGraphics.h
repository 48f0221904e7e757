// A Graphics that draws nothing and records every call: texts with their positions, wrap widths,
// wrapped lines, typeface, size, style and colour; shapes and pictures with their rectangles;
// page breaks. Tests that check a layout read the record (a GraphicsLog), which outlives the
// graphics object, so a print-out may destroy its page before the test looks.
//
// Text metrics are a fixed model, the same on every machine, so a test can work out the
// expected numbers by hand:
//   size       = TextSize, or 12 when TextSize is 0
//   TextHeight = size x 1.2, rounded to a whole number (10 -> 12, 12 -> 14, 15 -> 18)
//   TextAscent = size x 0.8, rounded
//   StringWidth = number of characters x size / 2 (every character half the size wide)
// DrawString and StringHeight break lines at CR, LF and CR LF, and, with a wrap width > 0,
// before the first word that would pass the width (a word wider than the width alone is cut
// at the width); blanks at a break end the line and are dropped. StringHeight = lines x
// TextHeight. Bold, italic and typeface do not change the metrics.
#pragma once

#include "platform/Graphics.h"

#include <QRectF>
#include <QSize>
#include <QStringList>
#include <memory>
#include <vector>

namespace support {

struct DrawCall {
    enum Kind { Text, Line, Rect, FilledRect, Oval, FilledOval, Picture, PageBreak };
    Kind kind = Text;
    int page = 1; // the page drawn on (1, 2, ...); a PageBreak carries the page it ended

    // Text: x, y (baseline of the first line), wrapWidth, the text and its lines as drawn.
    // Line: from (x, y) to (x2, y2). Rect, Oval, Picture: x, y, w, h (a picture drawn at its own
    // size has w, h of the picture).
    double x = 0, y = 0, w = 0, h = 0, x2 = 0, y2 = 0, wrapWidth = 0;
    QString text;
    QStringList lines;

    // The style in force: TextFont, TextSize, Bold, Italic, Underline, ForeColor, PenWidth.
    QString font;
    double size = 0;
    bool bold = false, italic = false, underline = false;
    QColor color;
    int penWidth = 1;

    // Picture: the picture's size and the source rectangle (the whole picture when unscaled).
    QSize pictureSize;
    QRectF source;
};

struct GraphicsLog {
    std::vector<DrawCall> calls;
    int pages = 1; // pages begun so far
    // The factor FitLayout shrinks every drawing by on the page: positions and sizes in the calls
    // are the layout's, times this on the page.
    double scale = 1;

    // The texts drawn, in drawing order: all of them, or those on one page.
    QStringList texts() const;
    QStringList textsOnPage(int page) const;
    // The first text call whose text is exactly `text`, or nullptr.
    const DrawCall* findText(const QString& text) const;
    // The text calls whose text contains `part`, in drawing order.
    std::vector<const DrawCall*> textsContaining(const QString& part) const;
    int pageCount() const { return pages; }
};

class RecordingGraphics : public fw::Graphics {
public:
    explicit RecordingGraphics(int width = 612, int height = 792);

    std::shared_ptr<GraphicsLog> log() const { return log_; }

    // The lines DrawString shows for a text at the current size (the fixed model above).
    QStringList wrap(const QString& text, double wrapWidth) const;

    // In the layout's units once FitLayout has shrunk it.
    int Width() const override;
    int Height() const override;
    void DrawString(const QString& text, double x, double y, double wrapWidth = 0) override;
    double StringHeight(const QString& text, double wrapWidth) override;
    double StringWidth(const QString& text) override;
    double TextHeight() override;
    double TextAscent() override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawRect(double x, double y, double w, double h) override;
    void FillRect(double x, double y, double w, double h) override;
    void DrawOval(double x, double y, double w, double h) override;
    void FillOval(double x, double y, double w, double h) override;
    void DrawPicture(const QImage& picture, double x, double y) override;
    void DrawPicture(const QImage& picture, double x, double y, double w, double h, double sx, double sy,
                     double sw, double sh) override;
    void NextPage() override;
    void FitLayout(double width, double height) override;

private:
    double size() const { return TextSize > 0 ? TextSize : 12; }
    double charWidth() const { return size() / 2; }
    DrawCall styled(DrawCall::Kind kind) const;
    void record(DrawCall call) { log_->calls.push_back(std::move(call)); }
    void recordShape(DrawCall::Kind kind, double x, double y, double w, double h);

    int width_, height_;
    std::shared_ptr<GraphicsLog> log_ = std::make_shared<GraphicsLog>();
};

} // namespace support
