// The painting every picture of make-pictures shares: deterministic noise, colours and their
// ramps, per-pixel shading and grain, fitted fonts and wave lines.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace pictures {

constexpr QSize kWindow(1280, 800); // covers the contents (1280 x 778) and study (1277 x 765) windows
constexpr QSize kCard(808, 542);    // the study window's question card

// A well-mixed hash of a lattice point, and its top 24 bits as a number in [0, 1).
uint32_t hash(int x, int y, uint32_t seed);
double unit(uint32_t h);
// Fractal noise in [0, 1].
double fbm(double x, double y, uint32_t seed, int octaves = 4);

// A colour whose channels may stray outside 0..255 while it is being worked on.
struct Rgb {
    double r, g, b;
};

Rgb rgb(int r, int g, int b);
Rgb mix(Rgb a, Rgb b, double t);
Rgb shift(Rgb c, double d);
// The colour with each channel rounded and held to 0..255.
QRgb toQRgb(Rgb c);
QColor qcolor(Rgb c, int alpha = 255);

// A palette: colours at positions from 0 to 1, blended in between.
using Stops = std::vector<std::pair<double, Rgb>>;
Rgb ramp(const Stops& stops, double t);

double smoothstep(double a, double b, double x);

// Fills an image pixel by pixel; u and v run from 0 to 1 across and down.
QImage shade(QSize size, const std::function<Rgb(double u, double v, int x, int y)>& colourAt);
// A faint per-pixel grain keeps large flat areas from banding once saved as JPEG.
void addGrain(QImage& img, double amount, uint32_t seed);

// The largest font up to `pixels` in which `text` fits `width`.
QFont fitted(const char* family, double pixels, bool bold, const QString& text, double width);

// A gentle wave line across the picture: two sines, so the crests do not repeat evenly.
QPainterPath waveLine(double width, double y0, double amplitude, double wavelength, double phase);
// The closed band from a wave line down to `bottom`.
QPainterPath waveBand(double width, double y0, double amplitude, double wavelength, double phase,
                      double bottom);

} // namespace pictures
