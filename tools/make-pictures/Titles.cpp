// The pictures that carry the program's emblem or words: the splash and About pictures, the window
// banners and the side panel; and the question card's choice buttons, drawn in the same plain way.
#include "Titles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

// A fire helmet in front of a flame, drawn into the square `r`.
void drawEmblem(QPainter& p, const QRectF& r) {
    // at maps emblem coordinates 0 to 1 into r using only its width, so a non-square r still gets
    // a square emblem, as wide as r.
    const double s = r.width();
    auto at = [&](double x, double y) { return QPointF(r.left() + x * s, r.top() + y * s); };
    // save and restore hand the caller's painter back with its pen, brush and hints unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    QRadialGradient warmth(at(0.5, 0.55), s * 0.5);
    warmth.setColorAt(0, QColor(230, 120, 40, 70));
    warmth.setColorAt(1, QColor(230, 120, 40, 0));
    p.setBrush(warmth);
    p.drawEllipse(at(0.5, 0.55), s * 0.5, s * 0.5);

    // flame builds a closed teardrop: from the tip down the right side, across the base, and back
    // up the left with a small hook near the tip; halfWidth sets its width in emblem units.
    auto flame = [&](double cx, double top, double halfWidth, double bottom) {
        QPainterPath f;
        f.moveTo(at(cx, top));
        f.cubicTo(at(cx + halfWidth * 0.35, top + 0.16), at(cx + halfWidth * 1.25, top + 0.28),
                  at(cx + halfWidth * 0.95, bottom - 0.1));
        f.cubicTo(at(cx + halfWidth * 0.8, bottom + 0.02), at(cx - halfWidth * 0.8, bottom + 0.02),
                  at(cx - halfWidth * 0.95, bottom - 0.1));
        f.cubicTo(at(cx - halfWidth * 1.2, top + 0.32), at(cx - halfWidth * 0.1, top + 0.22),
                  at(cx - halfWidth * 0.15, top + 0.1));
        f.cubicTo(at(cx - halfWidth * 0.02, top + 0.14), at(cx + halfWidth * 0.05, top + 0.06), at(cx, top));
        return f;
    };
    // Fills a path with a gradient running between two points of the emblem.
    auto fill = [&](const QPainterPath& path, QPointF from, QPointF to, QColor first, QColor last) {
        QLinearGradient g(at(from.x(), from.y()), at(to.x(), to.y()));
        g.setColorAt(0, first);
        g.setColorAt(1, last);
        p.setBrush(g);
        p.drawPath(path);
    };
    // The outer flame is filled first and the smaller, lighter inner flame over it, so the core
    // shows inside.
    fill(flame(0.5, 0.04, 0.27, 0.68), {0.5, 0.05}, {0.5, 0.7}, QColor(246, 170, 60), QColor(206, 62, 26));
    fill(flame(0.52, 0.26, 0.14, 0.66), {0.5, 0.25}, {0.5, 0.7}, QColor(255, 226, 130), QColor(246, 150, 50));

    // Helmet: the long brim first, then the dome, the comb and the front shield.
    QPainterPath brim;
    // The brim is drawn before the dome, so the dome covers its middle and only its ends show.
    brim.moveTo(at(0.08, 0.78));
    brim.cubicTo(at(0.2, 0.7), at(0.8, 0.7), at(0.95, 0.8));
    brim.cubicTo(at(0.9, 0.86), at(0.2, 0.88), at(0.08, 0.78));
    fill(brim, {0.5, 0.7}, {0.5, 0.88}, QColor(150, 24, 24), QColor(92, 12, 14));

    QPainterPath dome;
    dome.moveTo(at(0.22, 0.78));
    dome.cubicTo(at(0.22, 0.5), at(0.4, 0.42), at(0.54, 0.42));
    dome.cubicTo(at(0.7, 0.42), at(0.84, 0.52), at(0.84, 0.78));
    dome.closeSubpath();
    QRadialGradient domeShade(at(0.44, 0.5), s * 0.42);
    domeShade.setColorAt(0, QColor(214, 58, 50));
    domeShade.setColorAt(0.6, QColor(168, 28, 28));
    domeShade.setColorAt(1, QColor(110, 14, 16));
    p.setBrush(domeShade);
    p.drawPath(dome);

    QPainterPath comb;
    comb.moveTo(at(0.53, 0.42));
    comb.cubicTo(at(0.66, 0.43), at(0.8, 0.54), at(0.82, 0.76));
    p.setBrush(Qt::NoBrush);
    // The comb is a stroked highlight with no fill; its width scales with the emblem, at 0.012 of
    // the side.
    p.setPen(QPen(QColor(232, 110, 96, 160), s * 0.012, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(comb);
    // The pen is reset so that the fills after it have no outline.
    p.setPen(Qt::NoPen);

    QPainterPath shield;
    shield.moveTo(at(0.37, 0.5));
    shield.lineTo(at(0.48, 0.48));
    shield.lineTo(at(0.48, 0.63));
    shield.cubicTo(at(0.47, 0.69), at(0.4, 0.71), at(0.37, 0.72));
    shield.cubicTo(at(0.34, 0.71), at(0.27, 0.69), at(0.26, 0.63));
    shield.lineTo(at(0.26, 0.52));
    shield.closeSubpath();
    fill(shield, {0.26, 0.48}, {0.48, 0.72}, QColor(244, 214, 128), QColor(186, 138, 52));
    p.setBrush(QColor(150, 24, 24));
    p.drawEllipse(at(0.37, 0.59), s * 0.033, s * 0.033);
    p.restore();
}

// Where the splash and About pictures place the emblem, the program's name and its subtitle.
struct TitleLayout {
    QPointF glow; // centre of the warm glow behind the emblem, as fractions of the picture
    QRectF emblem;
    double left, right; // the text column
    double titlePixels, titleBaseline, ruleY, ruleWidth;
    double subtitlePixels, subtitleBaseline, lineStep;
    // Must hold at least one line, since titlePicture takes the longest with max_element.
    QStringList subtitle; // one entry per line
};

// Night blue with a warm glow behind the emblem, and the program's name beside it.
QImage titlePicture(QSize size, const TitleLayout& layout) {
    // The glow divides by 0.05, which makes it broad: exp(−1) ≈ 0.37 at a weighted distance of
    // about 0.22 from its centre.
    QImage img = shade(size, [&](double u, double v, int, int) {
        const Rgb base = ramp({{0, rgb(16, 22, 38)}, {1, rgb(30, 40, 62)}}, v);
        const double glow =
            std::exp(-std::pow(std::hypot(u - layout.glow.x(), (v - layout.glow.y()) * 0.8), 2) / 0.05);
        return mix(base, rgb(74, 44, 38), glow * 0.6);
    });
    // Grain goes on before the painter starts, so the emblem and lettering are drawn over it
    // without grain.
    addGrain(img, 2.0, 91);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawEmblem(p, layout.emblem);
    const double width = layout.right - layout.left;
    p.setPen(QColor(246, 240, 228));
    // The title's font is chosen with the text column's width.
    p.setFont(fitted("DejaVu Serif", layout.titlePixels, true, "Veltrane", width));
    p.drawText(QPointF(layout.left, layout.titleBaseline), "Veltrane");
    p.setPen(QPen(QColor(206, 160, 72), layout.ruleWidth));
    // The rule starts 1 px in, in line with the subtitle text.
    p.drawLine(QPointF(layout.left + 1, layout.ruleY), QPointF(layout.right, layout.ruleY));
    p.setPen(QColor(212, 218, 228));
    // Longest by character count, not by drawn width; the font fitted to it is used for every
    // line, so all lines share one size.
    const QString longest =
        *std::max_element(layout.subtitle.begin(), layout.subtitle.end(),
                          [](const QString& a, const QString& b) { return a.size() < b.size(); });
    p.setFont(fitted("DejaVu Sans", layout.subtitlePixels, false, longest, width));
    // Each further line steps down by lineStep from the first baseline.
    for (int i = 0; i < layout.subtitle.size(); ++i)
        p.drawText(QPointF(layout.left + 1, layout.subtitleBaseline + i * layout.lineStep),
                   layout.subtitle[i]);
    p.end();
    return img;
}

} // namespace

QImage splash(QSize size) {
    // Fields in TitleLayout order: glow, emblem, a text column from 388 to 812, a title of 84 px
    // on baseline 290, a rule at 318 and 2 px wide, then a subtitle of 26 px on baseline 360.
    // lineStep is 0 because there is one line.
    QImage img = titlePicture(size, {{0.26, 0.45},
                                     QRectF(64, 110, 290, 290),
                                     388,
                                     812,
                                     84,
                                     290,
                                     318,
                                     2,
                                     26,
                                     360,
                                     0,
                                     {"Fire Service Certification Study"}});
    // A low line of hills along the bottom edge settles the picture.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 16, 28));
    // The hill band's top wavers about 34 px above the bottom edge, and its fill runs down to the
    // edge.
    p.drawPath(waveBand(size.width(), size.height() - 34, 8, 520, 0.6, size.height()));
    p.end();
    return img;
}

QImage about(QSize size) {
    return titlePicture(size, {{0.25, 0.5},
                               QRectF(8, 34, 150, 150),
                               160,
                               size.width() - 12.0,
                               36,
                               104,
                               116,
                               1.5,
                               13,
                               138,
                               18,
                               {"Fire Service", "Certification Study"}});
}

// A title banner on a white window: a rounded blue plate with the title in white.
QImage banner(QSize size, const QString& title) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The plate is inset 3 px at the sides and 4 px top and bottom, so its rounded corners and
    // outline show against the white.
    const QRectF plate = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(3, 4, -3, -4);
    QLinearGradient g(plate.topLeft(), plate.bottomLeft());
    g.setColorAt(0, QColor(62, 102, 150));
    g.setColorAt(1, QColor(36, 64, 104));
    p.setPen(QPen(QColor(28, 50, 84), 1));
    p.setBrush(g);
    p.drawRoundedRect(plate, 8, 8);
    p.setPen(QPen(QColor(206, 160, 72), 1.2));
    // The gold rule runs 9 px above the plate's bottom, 14 px in from each end.
    p.drawLine(QPointF(plate.left() + 14, plate.bottom() - 9),
               QPointF(plate.right() - 14, plate.bottom() - 9));
    p.setPen(Qt::white);
    // The font starts at 0.52 of the plate's height and is fitted to the plate width less 24 px.
    p.setFont(fitted("DejaVu Serif", plate.height() * 0.52, true, title, plate.width() - 24));
    // The text box is lifted 6 px off the bottom, so the centred title sits above the gold rule.
    p.drawText(plate.adjusted(0, 0, 0, -6), Qt::AlignCenter, title);
    p.end();
    return img;
}

// The choice buttons of the question card, off and on, on the card's white.
QImage radio(QSize size, bool on) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    // The radius is half the smaller side less 1.5, so the 1.2 px outline stays inside the image;
    // a 16 by 16 button gets radius 6.5.
    const double r = std::min(size.width(), size.height()) / 2.0 - 1.5;
    QLinearGradient face(c.x(), c.y() - r, c.x(), c.y() + r);
    face.setColorAt(0, QColor(252, 252, 252));
    face.setColorAt(1, QColor(220, 224, 230));
    p.setPen(QPen(QColor(120, 128, 140), 1.2));
    p.setBrush(face);
    p.drawEllipse(c, r, r);
    if (on) {
        // The dot's gradient centres 1.2 px up and left of the middle for a highlight, and the dot
        // fills half the radius.
        QRadialGradient dot(c - QPointF(1.2, 1.2), r * 0.6);
        dot.setColorAt(0, QColor(90, 150, 220));
        dot.setColorAt(1, QColor(26, 84, 160));
        p.setPen(Qt::NoPen);
        p.setBrush(dot);
        p.drawEllipse(c, r * 0.5, r * 0.5);
    }
    p.end();
    return img;
}

// The side panel for the maker's other product: a calm teal card with its name.
QImage zorbel(QSize size) {
    const double w = size.width(), h = size.height();
    QImage img = shade(size, [](double u, double v, int, int) {
        const double d = std::hypot(u - 0.5, v - 0.6);
        return mix(rgb(36, 112, 116), rgb(18, 56, 66), smoothstep(0, 0.8, d));
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setBrush(Qt::NoBrush);
    // Six rings with radii from 20 to 100 px in steps of 16 and alpha from 70 down to 25, centred
    // at 0.6 of the height, where the background is lightest.
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(QColor(170, 226, 220, 70 - 9 * i), 2));
        p.drawEllipse(QPointF(w / 2, h * 0.6), 20.0 + 16 * i, 20.0 + 16 * i);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 246, 240));
    p.drawEllipse(QPointF(w / 2, h * 0.6), 12, 12);
    p.setPen(QColor(240, 250, 246));
    p.setFont(fitted("DejaVu Serif", 40, true, "Zorbel", w - 30));
    // The name is centred in a 60 px band starting 24 px from the top.
    p.drawText(QRectF(0, 24, w, 60), Qt::AlignCenter, "Zorbel");
    p.end();
    return img;
}

} // namespace pictures
