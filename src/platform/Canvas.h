// The drawn control kinds: canvases (a backdrop picture and a Paint hook), image wells, colour
// rectangles, lines and pop-up arrows.
#pragma once

#include "platform/Control.h"

#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

namespace fw {

class Graphics;

// A surface the window draws on. It may hold other controls. Paint runs after the backdrop
// (drawn at its natural size at the canvas's origin) and draws over it.
class Canvas : public QWidget, public Control {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent);
    QImage Backdrop() const { return backdrop_; }
    void SetBackdrop(const QImage& picture);
    bool HasText() const override { return false; }

    std::function<void(Graphics& g)> Paint;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage backdrop_;
};

// Shows a picture, centred.
class ImageWell : public QLabel, public Control {
    Q_OBJECT
public:
    explicit ImageWell(QWidget* parent);
    QImage Image() const { return image_; }
    void SetImage(const QImage& picture);
    bool HasText() const override { return false; }

private:
    QImage image_;
};

// A filled rectangle with a border whose top and left edges may differ in colour from its
// bottom and right edges.
class Rectangle : public QWidget, public Control {
    Q_OBJECT
public:
    explicit Rectangle(QWidget* parent);
    QColor FillColor() const { return fill_; }
    void SetFillColor(const QColor& color);
    int BorderWidth() const { return border_; }
    void SetBorderWidth(int pixels);
    QColor TopLeftColor() const { return topLeft_; }
    void SetTopLeftColor(const QColor& color);
    QColor BottomRightColor() const { return bottomRight_; }
    void SetBottomRightColor(const QColor& color);
    bool HasText() const override { return false; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_ = Qt::white, topLeft_ = Qt::black, bottomRight_ = Qt::black;
    int border_ = 1;
};

// A straight line across its bounds, from the top-left corner to the bottom-right corner (a
// flat or upright line when one side is 0 wide).
class Line : public QWidget, public Control {
    Q_OBJECT
public:
    explicit Line(QWidget* parent);
    QColor LineColor() const { return color_; }
    void SetLineColor(const QColor& color);
    int BorderWidth() const { return width_; }
    void SetBorderWidth(int pixels);
    bool HasText() const override { return false; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_ = Qt::black;
    int width_ = 1;
};

// A small arrow that reacts to clicks (MouseDown), and to Space from the keyboard. Facing:
// 0 right, 1 left, 2 down, 3 up.
class PopupArrow : public QToolButton, public Control {
    Q_OBJECT
public:
    explicit PopupArrow(QWidget* parent);
    int Facing() const { return facing_; }
    void SetFacing(int facing);
    bool HasText() const override { return false; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int facing_ = 0;
};

} // namespace fw
