// Drawing in the framework's vocabulary, for window and canvas painting and for printed pages.
// Coordinates are pixels on screen and points on paper (612 x 792 on US Letter, from the top-left
// corner). PainterGraphics draws with a QPainter; tests use RecordingGraphics
// (tests/support) to check what was drawn where.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <memory>

class QPainter;
class QPagedPaintDevice;

namespace fw {

class Graphics {
public:
    virtual ~Graphics() = default;

    // Current text style and colour, used by the drawing calls that follow.
    QString TextFont = "System"; // "System" is the platform's default typeface
    double TextSize = 0;         // 0 is the platform's default size
    bool Bold = false, Italic = false, Underline = false;
    QColor ForeColor = Qt::black;
    int PenWidth = 1, PenHeight = 1;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Draws text with its baseline at y. A wrapWidth > 0 wraps the text at that width, the
    // following lines each TextHeight() lower. A carriage return (13) or line feed breaks a line.
    virtual void DrawString(const QString& text, double x, double y, double wrapWidth = 0) = 0;
    // Height that DrawString would take for the text wrapped at wrapWidth: its number of lines
    // times TextHeight().
    virtual double StringHeight(const QString& text, double wrapWidth) = 0;
    virtual double StringWidth(const QString& text) = 0;
    // Height of one line of text in the current style, a whole number of units.
    virtual double TextHeight() = 0;
    virtual double TextAscent() = 0;

    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void DrawRect(double x, double y, double w, double h) = 0;
    virtual void FillRect(double x, double y, double w, double h) = 0;
    virtual void DrawOval(double x, double y, double w, double h) = 0;
    virtual void FillOval(double x, double y, double w, double h) = 0;

    // Draws the picture at its natural size, or the source rectangle (sx, sy, sw, sh) scaled into
    // the destination rectangle (x, y, w, h). A null picture draws nothing.
    virtual void DrawPicture(const QImage& picture, double x, double y) = 0;
    virtual void DrawPicture(const QImage& picture, double x, double y, double w, double h, double sx,
                             double sy, double sw, double sh) = 0;

    // Printing: finishes the page and starts the next one. Does nothing on a screen.
    virtual void NextPage() = 0;

    // Fits a layout made for a page `width` x `height` units onto this one (a height of 0: a layout
    // that follows the page's own height): on a page narrower or shorter than that, everything
    // drawn from now on is scaled down by one factor, so that the layout keeps its shape and
    // nothing of it falls off the page, and Width and Height give the page's size in the layout's
    // units. A page at least as large is drawn on as it is.
    virtual void FitLayout(double width, double height) = 0;
};

// The factor by which a layout of `layoutWidth` x `layoutHeight` (0: any height) is shrunk to fit
// a page of `pageWidth` x `pageHeight`: 1 when it fits as it is.
double fittingScale(double pageWidth, double pageHeight, double layoutWidth, double layoutHeight);

// Graphics over a QPainter (a widget's paint event, a QImage, a QPrinter).
class PainterGraphics : public Graphics {
public:
    // `pages` is the paged device behind the painter when printing (for NextPage), else null.
    PainterGraphics(QPainter* painter, int width, int height, QPagedPaintDevice* pages = nullptr);
    ~PainterGraphics() override;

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

    QPainter* painter() const { return painter_; }
    // When on, every colour (of text, lines and fills) is drawn as its grey and every picture as
    // a grayscale picture, for a paged device that has no colour mode of its own.
    void setGrayscale(bool on) { grayscale_ = on; }

    struct Wrapped;

private:
    void applyStyle();
    QColor ink() const;
    QImage shown(const QImage& picture) const;
    const Wrapped& wrapped(const QString& text, double wrapWidth);
    std::unique_ptr<Wrapped> wrapped_; // the text last wrapped, in its font and at its width
    QPainter* painter_;
    int width_, height_;
    QPagedPaintDevice* pages_;
    double scale_ = 1;
    bool grayscale_ = false;
};

} // namespace fw
