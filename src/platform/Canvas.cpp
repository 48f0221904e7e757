// The drawn control kinds.
#include "platform/Canvas.h"

#include "platform/Graphics.h"

#include <QKeyEvent>
#include <QPainter>

namespace fw {

// --- Canvas

Canvas::Canvas(QWidget* parent) : QWidget(parent), Control(this) {}

// Keeps the picture for Backdrop() and asks for a repaint. The picture is drawn at its own size,
// so one larger than the canvas is cut off at the right and bottom edges.
void Canvas::SetBackdrop(const QImage& picture) {
    backdrop_ = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The backdrop is painted before Paint runs, so whatever the Paint handler draws lies over it.
    if (!backdrop_.isNull()) painter.drawImage(0, 0, backdrop_);
    if (!Paint) return;
    // The Paint handler draws through a Graphics wrapped around this painter and given the
    // canvas's current size.
    PainterGraphics graphics(&painter, width(), height());
    fire(Paint, graphics);
}

// --- ImageWell

ImageWell::ImageWell(QWidget* parent) : QLabel(parent), Control(this) {
    setAlignment(Qt::AlignCenter);
}

// The QImage is kept for Image(), because the label itself holds only the pixmap made from it.
void ImageWell::SetImage(const QImage& picture) {
    image_ = picture;
    setPixmap(QPixmap::fromImage(picture));
}

// --- Rectangle

Rectangle::Rectangle(QWidget* parent) : QWidget(parent), Control(this) {}

void Rectangle::SetFillColor(const QColor& color) {
    fill_ = color;
    update();
}
void Rectangle::SetBorderWidth(int pixels) {
    border_ = std::max(0, pixels);
    update();
}
void Rectangle::SetTopLeftColor(const QColor& color) {
    topLeft_ = color;
    update();
}
void Rectangle::SetBottomRightColor(const QColor& color) {
    bottomRight_ = color;
    update();
}

void Rectangle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The border is clamped to half the smaller side, so opposite bands can meet but never cross.
    // For example, a border of 10 on a 12×30 rectangle gives b = 6, and the top and bottom bands
    // meet at the middle.
    const int w = width(), h = height(), b = std::min({border_, w / 2, h / 2});
    painter.fillRect(rect(), fill_);
    if (b <= 0) return;
    painter.fillRect(0, 0, w, b, topLeft_);
    painter.fillRect(0, 0, b, h, topLeft_);
    // Bottom and right are painted after top and left, so at the top-right and bottom-left corners
    // the bottom-right colour covers the top-left colour.
    painter.fillRect(0, h - b, w, b, bottomRight_);
    painter.fillRect(w - b, 0, b, h, bottomRight_);
}

// --- Line

Line::Line(QWidget* parent) : QWidget(parent), Control(this) {}

void Line::SetLineColor(const QColor& color) {
    color_ = color;
    update();
}
void Line::SetBorderWidth(int pixels) {
    width_ = std::max(1, pixels);
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(color_, width_));
    // The pen is centred on the line, so both ends are inset by half its width to keep a thick
    // line inside the widget.
    const int half = width_ / 2;
    // The max keeps the end from falling before the start when the widget is thinner than the pen.
    // For example, width 4 on a 0-high line gives half = 2 and an end y of max(2, -3) = 2, so the
    // line is drawn flat at y = 2.
    painter.drawLine(half, half, std::max(half, width() - 1 - half), std::max(half, height() - 1 - half));
}

// --- PopupArrow

PopupArrow::PopupArrow(QWidget* parent) : QToolButton(parent), Control(this) {
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
    SetFacing(0);
}

void PopupArrow::SetFacing(int facing) {
    facing_ = facing;
    static const Qt::ArrowType arrows[] = {Qt::RightArrow, Qt::LeftArrow, Qt::DownArrow, Qt::UpArrow};
    // An out-of-range facing is clamped only for the arrow drawn: 7 shows up and -1 shows right,
    // while facing_ and Facing() keep the value as given.
    setArrowType(arrows[std::clamp(facing, 0, 3)]);
}

void PopupArrow::keyPressEvent(QKeyEvent* event) {
    // Space raises MouseDown at the arrow's centre only when a MouseDown handler is bound;
    // otherwise Space goes to QToolButton's own handling.
    if (event->key() == Qt::Key_Space && MouseDown) {
        fire(MouseDown, width() / 2, height() / 2);
        return;
    }
    QToolButton::keyPressEvent(event);
}

} // namespace fw
