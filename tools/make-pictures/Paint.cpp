// Noise, colours and the painting helpers that every picture of make-pictures shares.
#include "Paint.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace pictures {

// ---------------------------------------------------------------------------------------------
// Deterministic noise

uint32_t hash(int x, int y, uint32_t seed) {
    // Each coordinate and the seed are multiplied by their own odd constant and XORed together, so
    // neighbouring points and seeds start far apart; the shift-and-multiply rounds that follow
    // spread every input bit across the whole word.
    uint32_t h = seed * 0x9E3779B9u ^ uint32_t(x) * 0x85EBCA6Bu ^ uint32_t(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Dropping the low 8 bits leaves 24 bits, which a double holds exactly, and scaling by one over
// 16777216 keeps the result below 1; for example, h = 0x80000000 gives 0.5.
double unit(uint32_t h) {
    return (h >> 8) * (1.0 / 16777216.0);
}

namespace {

// Smooth noise in [0, 1] between the lattice points' hashed values.
double valueNoise(double x, double y, uint32_t seed) {
    // Flooring, rather than truncating, keeps negative coordinates in the right cell: x = -0.25
    // gives xi = -1 and fx = 0.75.
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    const double fx = x - xi, fy = y - yi;
    // The cubic 3t² - 2t³ has zero slope at both ends, so the noise shows no creases at cell
    // borders; fx = 0.5 gives sx = 0.5.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = unit(hash(xi, yi, seed)), b = unit(hash(xi + 1, yi, seed));
    const double c = unit(hash(xi, yi + 1, seed)), d = unit(hash(xi + 1, yi + 1, seed));
    // The corner values are blended along x on the top and bottom edges, then along y; because
    // every corner lies in [0, 1), the blend does too.
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

} // namespace

double fbm(double x, double y, uint32_t seed, int octaves) {
    // Each octave has half the weight of the one before it, and dividing by the summed weights
    // keeps the result in one octave's range; four octaves weigh 0.5 + 0.25 + 0.125 + 0.0625 =
    // 0.9375.
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Offsetting the seed for each octave gives every layer its own lattice values instead of
        // a rescaled copy of the first.
        sum += amp * valueNoise(x, y, seed + uint32_t(i) * 101u);
        norm += amp;
        // Scaling by 2.03 rather than exactly 2 keeps the octaves' lattice points from lining up
        // with one another.
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

// ---------------------------------------------------------------------------------------------
// Colour helpers

Rgb rgb(int r, int g, int b) {
    return {double(r), double(g), double(b)};
}

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb shift(Rgb c, double d) {
    return {c.r + d, c.g + d, c.b + d};
}

QRgb toQRgb(Rgb c) {
    // Rounding comes before the clamp, so 254.6 becomes 255 and -3 becomes 0; std::lround returns
    // long, hence the long bounds.
    auto clamp = [](double v) { return int(std::clamp(std::lround(v), 0L, 255L)); };
    return qRgb(clamp(c.r), clamp(c.g), clamp(c.b));
}

QColor qcolor(Rgb c, int alpha) {
    QColor q = QColor::fromRgb(toQRgb(c));
    q.setAlpha(alpha);
    return q;
}

Rgb ramp(const Stops& stops, double t) {
    // Below the first stop, or past the last one, the end colour holds; otherwise the first stop
    // at or beyond t picks the segment to blend.
    if (t <= stops.front().first) return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            const double span = stops[i].first - stops[i - 1].first;
            // Two stops at the same position give a zero span, and the later colour is then used
            // instead of dividing by it; with stops at 0 and 0.5, t = 0.25 blends halfway.
            return mix(stops[i - 1].second, stops[i].second, span > 0 ? (t - stops[i - 1].first) / span : 1);
        }
    return stops.back().second;
}

double smoothstep(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

QImage shade(QSize size, const std::function<Rgb(double u, double v, int x, int y)>& colourAt) {
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        // Format_RGB32 stores each pixel as one 32-bit QRgb, so a scan line can be written as an
        // array of them.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        // Dividing by the size less one lets the last row and column reach exactly 1.
        const double v = double(y) / (size.height() - 1);
        for (int x = 0; x < size.width(); ++x)
            line[x] = toQRgb(colourAt(double(x) / (size.width() - 1), v, x, y));
    }
    return img;
}

void addGrain(QImage& img, double amount, uint32_t seed) {
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // The same offset goes to all three channels, so the grain changes brightness but not
            // hue; it spans plus or minus amount and repeats exactly for the same seed.
            const double d = (unit(hash(x, y, seed)) - 0.5) * 2 * amount;
            const QRgb p = line[x];
            line[x] = toQRgb({qRed(p) + d, qGreen(p) + d, qBlue(p) + d});
        }
    }
}

namespace {

QFont font(const char* family, double pixels, bool bold) {
    QFont f(family);
    f.setPixelSize(int(std::lround(pixels)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace

QFont fitted(const char* family, double pixels, bool bold, const QString& text, double width) {
    QFont f = font(family, pixels, bold);
    // The size drops one pixel at a time until the text fits or the size reaches 6, so very long
    // text can still be wider than width.
    while (f.pixelSize() > 6 && QFontMetricsF(f).horizontalAdvance(text) > width)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

QPainterPath waveLine(double width, double y0, double amplitude, double wavelength, double phase) {
    QPainterPath path;
    // Points fall every 8 pixels, and the loop runs one step past the width so that the line
    // reaches the right edge.
    for (double x = 0; x <= width + 8; x += 8) {
        const double y = y0 + amplitude * std::sin(2 * M_PI * x / wavelength + phase) +
                         0.35 * amplitude * std::sin(2 * M_PI * x / (wavelength * 0.43) + 1.7 * phase);
        x == 0 ? path.moveTo(x, y) : path.lineTo(x, y);
    }
    return path;
}

QPainterPath waveBand(double width, double y0, double amplitude, double wavelength, double phase,
                      double bottom) {
    QPainterPath path = waveLine(width, y0, amplitude, wavelength, phase);
    // The band drops from the furthest point the line can reach, runs back along the bottom, and
    // closeSubpath joins it to the line's start at x = 0.
    path.lineTo(width + 8, bottom);
    path.lineTo(0, bottom);
    path.closeSubpath();
    return path;
}

} // namespace pictures
