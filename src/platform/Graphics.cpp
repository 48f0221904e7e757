// Graphics over a QPainter: window and canvas painting, off-screen pictures and printed pages.
#include "platform/Graphics.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace fw {

namespace {

// A text size is in the device's own units, as the framework's are: points on paper (72 per
// inch) and pixels on screen, where a size in points would come out a third too large at 96 dpi.
QFont fontFor(const QString& face, double size, bool bold, bool italic, bool underline,
              QPaintDevice* device) {
    QFont font = (face.isEmpty() || face.compare("System", Qt::CaseInsensitive) == 0)
                     ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                     : QFont(face);
    const int dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 72;
    if (size > 0) font.setPointSizeF(size * 72.0 / dpi);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

} // namespace

// The text broken into the lines DrawString shows: at carriage returns and line feeds, and at word
// boundaries where a line would pass the wrap width (when it is > 0). Each wrapped paragraph keeps
// its layout, so that the lines are drawn from the very glyphs that were measured.
struct PainterGraphics::Wrapped {
    QString text;
    QFont font;
    double wrapWidth = 0;
    struct Paragraph {
        QString text;                        // drawn as one line when there is no layout
        std::unique_ptr<QTextLayout> layout; // the wrapped lines
    };
    std::vector<Paragraph> paragraphs;
    qsizetype lines = 0;
};

namespace {

void wrap(PainterGraphics::Wrapped& wrapped, QPaintDevice* device) {
    QString normal = wrapped.text;
    normal.replace("\r\n", "\n").replace('\r', '\n');
    for (const QString& paragraph : normal.split('\n')) {
        if (wrapped.wrapWidth <= 0 || paragraph.isEmpty()) {
            wrapped.paragraphs.push_back({paragraph, nullptr});
            ++wrapped.lines;
            continue;
        }
        auto layout = std::make_unique<QTextLayout>(paragraph, wrapped.font, device);
        QTextOption option;
        // A word wider than the wrap width is broken inside, so no line passes the width. The
        // blanks at a break stay at the end of the line they end; a paragraph's leading blanks
        // are kept.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(wrapped.wrapWidth);
            ++wrapped.lines;
        }
        layout->endLayout();
        wrapped.paragraphs.push_back({paragraph, std::move(layout)});
    }
}

} // namespace

PainterGraphics::PainterGraphics(QPainter* painter, int width, int height, QPagedPaintDevice* pages)
    : painter_(painter), width_(width), height_(height), pages_(pages) {}

PainterGraphics::~PainterGraphics() = default;

// A print-out measures a text before it draws it: the last text wrapped is kept for the drawing.
const PainterGraphics::Wrapped& PainterGraphics::wrapped(const QString& text, double wrapWidth) {
    applyStyle();
    const QFont& font = painter_->font();
    if (!wrapped_ || wrapped_->wrapWidth != wrapWidth || wrapped_->text != text || wrapped_->font != font) {
        wrapped_ = std::make_unique<Wrapped>();
        wrapped_->text = text;
        wrapped_->font = font;
        wrapped_->wrapWidth = wrapWidth;
        wrap(*wrapped_, painter_->device());
    }
    return *wrapped_;
}

// The colour drawn for ForeColor.
QColor PainterGraphics::ink() const {
    if (!grayscale_) return ForeColor;
    const int grey = qGray(ForeColor.rgb());
    return QColor(grey, grey, grey, ForeColor.alpha());
}

// The picture drawn for `picture`: in grays, each pixel keeping its transparency, when the page
// is drawn in grays.
QImage PainterGraphics::shown(const QImage& picture) const {
    if (!grayscale_) return picture;
    QImage grays = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grays.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(grays.scanLine(y));
        for (int x = 0; x < grays.width(); ++x) {
            const int grey = qGray(row[x]);
            row[x] = qRgba(grey, grey, grey, qAlpha(row[x]));
        }
    }
    return grays;
}

void PainterGraphics::applyStyle() {
    painter_->setFont(fontFor(TextFont, TextSize, Bold, Italic, Underline, painter_->device()));
    QPen pen(ink());
    pen.setWidth(std::max(1, PenWidth));
    painter_->setPen(pen);
}

void PainterGraphics::DrawString(const QString& text, double x, double y, double wrapWidth) {
    const Wrapped& lines = wrapped(text, wrapWidth);
    const double step = TextHeight();
    double baseline = y;
    for (const Wrapped::Paragraph& paragraph : lines.paragraphs) {
        if (!paragraph.layout) {
            if (!paragraph.text.isEmpty()) painter_->drawText(QPointF(x, baseline), paragraph.text);
            baseline += step;
            continue;
        }
        for (int i = 0; i < paragraph.layout->lineCount(); ++i) {
            const QTextLine line = paragraph.layout->lineAt(i);
            line.draw(painter_, QPointF(x, baseline - line.ascent()));
            baseline += step;
        }
    }
}

double PainterGraphics::StringHeight(const QString& text, double wrapWidth) {
    return TextHeight() * wrapped(text, wrapWidth).lines;
}

double PainterGraphics::StringWidth(const QString& text) {
    applyStyle();
    return QFontMetricsF(painter_->font(), painter_->device()).horizontalAdvance(text);
}

// Line heights are whole units, as the page layouts that add them up expect: a block measured
// with StringHeight ends exactly where its lines, each TextHeight apart, end. Rounded up so that
// lines never overlap.
double PainterGraphics::TextHeight() {
    const QFont font = fontFor(TextFont, TextSize, Bold, Italic, Underline, painter_->device());
    return std::ceil(QFontMetricsF(font, painter_->device()).height() - 1e-6);
}

double PainterGraphics::TextAscent() {
    const QFont font = fontFor(TextFont, TextSize, Bold, Italic, Underline, painter_->device());
    return QFontMetricsF(font, painter_->device()).ascent();
}

void PainterGraphics::DrawLine(double x1, double y1, double x2, double y2) {
    applyStyle();
    painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterGraphics::DrawRect(double x, double y, double w, double h) {
    applyStyle();
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRect(QRectF(x, y, w, h));
}

void PainterGraphics::FillRect(double x, double y, double w, double h) {
    painter_->fillRect(QRectF(x, y, w, h), ink());
}

void PainterGraphics::DrawOval(double x, double y, double w, double h) {
    applyStyle();
    painter_->setBrush(Qt::NoBrush);
    painter_->drawEllipse(QRectF(x, y, w, h));
}

void PainterGraphics::FillOval(double x, double y, double w, double h) {
    applyStyle();
    painter_->setBrush(ink());
    painter_->drawEllipse(QRectF(x, y, w, h));
    painter_->setBrush(Qt::NoBrush);
}

void PainterGraphics::DrawPicture(const QImage& picture, double x, double y) {
    if (!picture.isNull()) painter_->drawImage(QPointF(x, y), shown(picture));
}

void PainterGraphics::DrawPicture(const QImage& picture, double x, double y, double w, double h, double sx,
                                  double sy, double sw, double sh) {
    if (!picture.isNull()) painter_->drawImage(QRectF(x, y, w, h), shown(picture), QRectF(sx, sy, sw, sh));
}

void PainterGraphics::NextPage() {
    if (pages_) pages_->newPage();
}

double fittingScale(double pageWidth, double pageHeight, double layoutWidth, double layoutHeight) {
    return std::min({1.0, pageWidth / layoutWidth, layoutHeight > 0 ? pageHeight / layoutHeight : 1.0});
}

// The sizes in the layout's units are whole, as the page's own are; the small tolerance keeps a
// page that the layout fits exactly from losing a unit to rounding.
int PainterGraphics::Width() const {
    return int(std::floor(width_ / scale_ + 1e-6));
}

int PainterGraphics::Height() const {
    return int(std::floor(height_ / scale_ + 1e-6));
}

void PainterGraphics::FitLayout(double width, double height) {
    scale_ = fittingScale(width_, height_, width, height);
    painter_->resetTransform();
    painter_->scale(scale_, scale_);
}

} // namespace fw
