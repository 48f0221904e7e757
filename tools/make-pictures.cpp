// Draws the program's own pictures (skins, question-card backgrounds, splash and About pictures, radio
// images, window banners) and writes its start-up chime, so that nothing the program shows or plays is
// copied from elsewhere. Usage: make-pictures <pictures folder> <sound file>
//
// Every picture is drawn from code and fixed seeds: two runs give the same files. A skin whose labels
// are white is kept dark enough for white text, one whose labels are black light enough for black
// text; the card backgrounds are pale, low-contrast echoes of their skins so that question text reads.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Every skin in catalogue() is drawn once at this size, and that one image is both written as the
// window picture and scaled by paleCard to make the card.
constexpr QSize kWindow(1280, 800); // covers the contents (1280 x 778) and study (1277 x 765) windows
// paleCard squeezes each 1280 x 800 skin to this size with the aspect ratio ignored: width by
// 808/1280 ≈ 0.63 and height by 542/800 ≈ 0.68.
constexpr QSize kCard(808, 542);    // the study window's question card

// ---------------------------------------------------------------------------------------------
// Deterministic noise

uint32_t hash(int x, int y, uint32_t seed) {
    // The seed and the two coordinates are each multiplied by their own odd constant and xored
    // together. The xor-shift and multiply rounds below then spread every input bit across the
    // word, so neighbouring pixels get unrelated values while the same (x, y, seed) always gives
    // the same result. Negative coordinates wrap through the uint32_t conversion, which is well
    // defined.
    uint32_t h = seed * 0x9E3779B9u ^ uint32_t(x) * 0x85EBCA6Bu ^ uint32_t(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Keeps the top 24 bits of the hash and scales by 2^-24, so the result lies in [0, 1) in steps of
// 2^-24; h = 0xFFFFFFFF gives 16777215/16777216, just under 1.
double unit(uint32_t h) {
    return (h >> 8) * (1.0 / 16777216.0);
}

double valueNoise(double x, double y, uint32_t seed) {
    // floor, not truncation, keeps negative inputs on the right cell: x = -0.25 gives xi = -1 and
    // fx = 0.75. fire() passes v * 3 - 0.5, which goes below zero.
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    const double fx = x - xi, fy = y - yi;
    // The 3t² - 2t³ weight has zero slope at both ends, so no crease shows along lattice lines.
    // For example fx = 0.25 gives sx = 0.15625, and fx = 0.5 gives 0.5.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = unit(hash(xi, yi, seed)), b = unit(hash(xi + 1, yi, seed));
    const double c = unit(hash(xi, yi + 1, seed)), d = unit(hash(xi + 1, yi + 1, seed));
    // Bilinear blend of the four corner values: a to b along the top edge, c to d along the
    // bottom, then between the two rows by sy. At fx = fy = 0 it returns a exactly, and the result
    // stays within the corners' range.
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Fractal noise in [0, 1].
double fbm(double x, double y, uint32_t seed, int octaves = 4) {
    // Each octave has half the weight of the one before. norm adds up those weights, and dividing
    // by it keeps the result a weighted average. With four octaves the weights 0.5, 0.25, 0.125
    // and 0.0625 make norm 0.9375.
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Offsetting the seed by 101 per octave makes each octave read a different lattice instead
        // of a scaled copy of the same pattern.
        sum += amp * valueNoise(x, y, seed + uint32_t(i) * 101u);
        norm += amp;
        // Scaling by 2.03 rather than exactly 2 stops each octave's lattice points from landing on
        // the previous octave's, which would line the detail up in a visible grid.
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

// ---------------------------------------------------------------------------------------------
// Colour helpers

struct Rgb {
    // Channels are on the 0..255 scale but held as doubles, so mix and shift may go past the
    // range; only toQRgb rounds and clamps them.
    double r, g, b;
};

Rgb rgb(int r, int g, int b) {
    return {double(r), double(g), double(b)};
}

// Linear interpolation: t = 0 gives a and t = 1 gives b. mix(rgb(0,0,0), rgb(200,100,50), 0.25)
// gives (50, 25, 12.5). A t outside 0..1 extrapolates.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The same offset goes on all three channels, so it brightens or darkens with little change of
// hue; noise terms throughout this file are applied this way.
Rgb shift(Rgb c, double d) {
    return {c.r + d, c.g + d, c.b + d};
}

QRgb toQRgb(Rgb c) {
    // Rounds to the nearest integer and then clamps: 260.4 becomes 255, -3 becomes 0 and 127.5
    // becomes 128.
    auto clamp = [](double v) { return int(std::clamp(std::lround(v), 0L, 255L)); };
    return qRgb(clamp(c.r), clamp(c.g), clamp(c.b));
}

// The default alpha of 255 is opaque; the translucent pens and brushes below pass a smaller value.
QColor qcolor(Rgb c, int alpha = 255) {
    QColor q = QColor::fromRgb(toQRgb(c));
    q.setAlpha(alpha);
    return q;
}

using Stops = std::vector<std::pair<double, Rgb>>;

Rgb ramp(const Stops& stops, double t) {
    if (t <= stops.front().first) return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            const double span = stops[i].first - stops[i - 1].first;
            // When two stops share a position the span is 0, and the later colour is taken
            // outright. This lets a ramp jump sharply instead of dividing by zero.
            return mix(stops[i - 1].second, stops[i].second, span > 0 ? (t - stops[i - 1].first) / span : 1);
        }
    return stops.back().second;
}

// The input is clamped, so the result is 0 at or below a and 1 at or above b, with a smooth S
// between. For example smoothstep(0.55, 0.8, 0.675) = 0.5.
double smoothstep(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Fills an image pixel by pixel; u and v run from 0 to 1 across and down.
QImage shade(QSize size, const std::function<Rgb(double u, double v, int x, int y)>& colourAt) {
    // Format_RGB32 is opaque. Each row is written straight through scanLine, one QRgb per pixel,
    // instead of calling setPixel.
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        // v, like u below, is divided by size - 1, so the first row gives 0 and the last gives
        // exactly 1. On a 1280-wide image, column 640 gives u = 640/1279 ≈ 0.5004.
        const double v = double(y) / (size.height() - 1);
        for (int x = 0; x < size.width(); ++x)
            line[x] = toQRgb(colourAt(double(x) / (size.width() - 1), v, x, y));
    }
    return img;
}

// A faint per-pixel grain keeps large flat areas from banding once saved as JPEG.
void addGrain(QImage& img, double amount, uint32_t seed) {
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // The offset lies in [-amount, amount) and is added equally to all three channels, so
            // the grain is neutral rather than coloured. amount 2.5 moves a pixel by at most 2.5
            // levels.
            const double d = (unit(hash(x, y, seed)) - 0.5) * 2 * amount;
            const QRgb p = line[x];
            line[x] = toQRgb({qRed(p) + d, qGreen(p) + d, qBlue(p) + d});
        }
    }
}

// The pale card background that echoes a skin: the skin's picture, scaled to the card and washed
// out towards paper so that text of any dark colour stays legible on it.
QImage paleCard(const QImage& skin, Rgb paper, double keep) {
    // Converting to RGB32 after scaling lets the loop read each scan line as plain QRgb words.
    QImage card = skin.scaled(kCard, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < card.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(card.scanLine(y));
        for (int x = 0; x < card.width(); ++x) {
            const QRgb p = line[x];
            // keep is the share of the skin that survives. For Cherryc, with paper (253, 248, 244)
            // and keep 0.1, a wood pixel (74, 26, 20) becomes (235.1, 225.8, 221.6), which rounds
            // to (235, 226, 222). Even the darkest part of the card stays near white.
            line[x] = toQRgb(mix(paper, rgb(qRed(p), qGreen(p), qBlue(p)), keep));
        }
    }
    return card;
}

QFont font(const char* family, double pixels, bool bold = false) {
    QFont f(family);
    // setPixelSize takes an int, so a request of 20.6 pixels gives 21.
    f.setPixelSize(int(std::lround(pixels)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// The largest font up to `pixels` in which `text` fits `width`.
QFont fitted(const char* family, double pixels, bool bold, const QString& text, double width) {
    QFont f = font(family, pixels, bold);
    // Shrinks one pixel at a time while the single-line advance is wider than width, stopping at 6
    // pixels. At that floor the font is returned even if the text still overflows. There is no
    // wrapping.
    while (f.pixelSize() > 6 && QFontMetricsF(f).horizontalAdvance(text) > width)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

// A gentle wave line across the picture: two sines, so the crests do not repeat evenly.
QPainterPath waveLine(double width, double y0, double amplitude, double wavelength, double phase) {
    QPainterPath path;
    // Samples every 8 px from 0 up to width + 8, so the last point lies past the right edge and
    // the line spans the whole picture. The second sine has 0.43 of the wavelength and 0.35 of the
    // amplitude, so the line can stray up to 1.35 × amplitude from y0.
    for (double x = 0; x <= width + 8; x += 8) {
        const double y = y0 + amplitude * std::sin(2 * M_PI * x / wavelength + phase) +
                         0.35 * amplitude * std::sin(2 * M_PI * x / (wavelength * 0.43) + 1.7 * phase);
        // The first sample starts the path and every later one extends it.
        x == 0 ? path.moveTo(x, y) : path.lineTo(x, y);
    }
    return path;
}

// The closed band from a wave line down to `bottom`.
QPainterPath waveBand(double width, double y0, double amplitude, double wavelength, double phase,
                      double bottom) {
    QPainterPath path = waveLine(width, y0, amplitude, wavelength, phase);
    // The closing corner is at width + 8, matching where waveLine ends, so the band's right edge
    // lies outside the picture.
    path.lineTo(width + 8, bottom);
    path.lineTo(0, bottom);
    path.closeSubpath();
    return path;
}

// ---------------------------------------------------------------------------------------------
// Skins: window pictures

struct BeachLook {
    Stops sky; // top of the picture to the horizon
    Rgb seaFar, seaNear;
    Rgb foam; // colour of the wave edges (drawn translucent)
    Rgb sandWet, sandDry;
    // Rows with v below this fraction are sky, filled with the sky ramp and clouds; rows below it
    // are sea.
    double horizon; // fraction of the height
    // As a fraction of the height, like horizon; beach() multiplies it by h to get the y where the
    // sand band starts.
    double shore;   // where the sand begins
    // The clouds use seed, the sea ripples seed + 7 and the grain seed + 99, so each beach row
    // gets its own pattern.
    uint32_t seed;
};

QImage beach(QSize size, const BeachLook& look) {
    const double w = size.width(), h = size.height();
    QImage img = shade(size, [&](double u, double v, int, int) {
        if (v < look.horizon) {
            // Dividing by horizon makes the sky ramp run over its full 0..1 range within the sky
            // band alone.
            const Rgb sky = ramp(look.sky, v / look.horizon);
            // v is scaled nearly three times as much as u, so the cloud shapes come out wide and
            // flat.
            const double cloud = fbm(u * 3.5, v * 9, look.seed, 5);
            // Where the noise is above 0.8 the sky is lifted by up to 14 × 0.6 = 8.4 levels; below
            // 0.55 no cloud shows.
            return mix(sky, shift(sky, 14), smoothstep(0.55, 0.8, cloud) * 0.6);
        }
        // t is 0 at the horizon and 1 at the bottom row, so the sea shades from seaFar to seaNear.
        const double t = (v - look.horizon) / (1 - look.horizon);
        const Rgb sea = mix(look.seaFar, look.seaNear, t);
        // The high vertical scale (140 against 30) turns the noise into thin horizontal streaks.
        // Centred on zero and scaled by 10, they move the sea by about ±5 levels.
        const double ripple = fbm(u * 30, v * 140, look.seed + 7, 3) - 0.5;
        return shift(sea, ripple * 10);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double shoreY = look.shore * h;
    // Swell lines across the open water, fainter towards the horizon.
    for (int i = 0; i < 7; ++i) {
        const double y = look.horizon * h + (shoreY - look.horizon * h) * (0.15 + 0.12 * i);
        // Alpha rises from 18 to 54 and pen width from 1.0 to 2.8, so the lines nearer the shore
        // are brighter and thicker.
        p.setPen(QPen(qcolor(look.foam, 18 + 6 * i), 1.0 + 0.3 * i));
        p.setBrush(Qt::NoBrush);
        // Amplitude, wavelength and phase all change with i, so no two swell lines run parallel.
        p.drawPath(waveLine(w, y, 2 + i, 380 + 60 * i, 0.9 * i));
    }
    // The shore: sand, then three thin sheets of water washing up over it, each with a foam edge.
    QLinearGradient sand(0, shoreY, 0, h);
    sand.setColorAt(0, qcolor(look.sandWet));
    sand.setColorAt(1, qcolor(look.sandDry));
    p.setPen(Qt::NoPen);
    p.setBrush(sand);
    // The sand is drawn first, from a gently waved shore line down to the bottom edge, with its
    // gradient running from wet at the shore to dry at the bottom.
    p.drawPath(waveBand(w, shoreY, 3, 900, 0.4, h));
    for (int i = 0; i < 3; ++i) {
        // With h = 800 the three wash edges lie 28, 64 and 100 px below the shore line.
        const double edge = shoreY + h * (0.035 + 0.045 * i);
        const double amplitude = 7 - 1.5 * i, wavelength = 520 + 170 * i, phase = 1.3 + 1.9 * i;
        QPainterPath wash = waveLine(w, edge, amplitude, wavelength, phase);
        // Each sheet is closed upward to 4 px above the shore, so it covers the sand from there
        // down to its own wavy edge, and the sheets overlap.
        wash.lineTo(w + 8, shoreY - 4);
        wash.lineTo(0, shoreY - 4);
        wash.closeSubpath();
        // Later sheets are more sand-coloured (30%, 50%, 70% of the way toward sandWet) and
        // fainter (alpha 110, 80, 50), like thinning water.
        p.setBrush(qcolor(mix(look.seaNear, look.sandWet, 0.3 + 0.2 * i), 110 - 30 * i));
        p.drawPath(wash);
        p.setBrush(Qt::NoBrush);
        // The foam rim is stroked along the same wave as the sheet's fill, so it sits exactly on
        // the sheet's edge. It thins from 2.2 to 1.4 px and fades from alpha 130 to 60.
        p.setPen(QPen(qcolor(look.foam, 130 - 35 * i), 2.2 - 0.4 * i));
        p.drawPath(waveLine(w, edge, amplitude, wavelength, phase));
        p.setPen(Qt::NoPen);
    }
    // The painter is ended before addGrain writes the pixels directly.
    p.end();
    addGrain(img, 2.5, look.seed + 99);
    return img;
}

// One row per beach skin: sky, far and near sea, foam, wet and dry sand, horizon, shore, seed.
// clang-format off
const BeachLook kBeach1{{{0, rgb(24, 44, 82)}, {1, rgb(64, 98, 138)}}, rgb(30, 72, 108), rgb(22, 58, 88),
                        rgb(150, 185, 205), rgb(88, 82, 72), rgb(104, 92, 74), 0.42, 0.74, 11};
const BeachLook kBeach22{{{0, rgb(52, 84, 118)}, {1, rgb(86, 118, 150)}}, rgb(56, 96, 130), rgb(44, 82, 112),
                         rgb(160, 190, 208), rgb(96, 92, 84), rgb(112, 104, 90), 0.38, 0.78, 22};
const BeachLook kBeach3{{{0, rgb(58, 68, 84)}, {1, rgb(96, 108, 122)}}, rgb(62, 80, 96), rgb(52, 70, 84),
                        rgb(150, 165, 175), rgb(86, 84, 80), rgb(100, 96, 88), 0.45, 0.76, 33};
// Every colour in this row is at least 160 in each channel, unlike the other four rows, which
// makes this the light beach skin.
const BeachLook kBeach4{{{0, rgb(196, 222, 238)}, {1, rgb(236, 242, 244)}}, rgb(160, 208, 220), rgb(186, 222, 226),
                        rgb(250, 252, 250), rgb(226, 214, 188), rgb(242, 232, 208), 0.40, 0.70, 44};
// This sky ramp has a third stop at 0.7, so its colour changes again over the lowest 30% of the
// sky.
const BeachLook kBeach5{{{0, rgb(34, 26, 60)}, {0.7, rgb(84, 52, 88)}, {1, rgb(120, 72, 92)}}, rgb(44, 42, 78),
                        rgb(32, 34, 62), rgb(150, 130, 170), rgb(62, 52, 64), rgb(74, 62, 70), 0.44, 0.77, 55};
// clang-format on

// Layered headlands, each ending in a steep bluff over a grey-blue sea.
QImage bluff(QSize size) {
    const double w = size.width(), h = size.height();
    // The horizon is fixed here rather than passed in; the sky noise uses seed 5 and the sea seed
    // 6.
    const double horizon = 0.6;
    QImage img = shade(size, [&](double u, double v, int, int) {
        if (v >= horizon) {
            const Rgb sea = mix(rgb(66, 86, 106), rgb(40, 56, 72), (v - horizon) / (1 - horizon));
            return shift(sea, (fbm(u * 24, v * 120, 6, 3) - 0.5) * 10);
        }
        const Rgb sky =
            ramp({{0, rgb(44, 58, 80)}, {0.8, rgb(84, 104, 126)}, {1, rgb(92, 110, 130)}}, v / horizon);
        const double cloud = fbm(u * 3, v * 7, 5, 5);
        return mix(sky, shift(sky, 10), smoothstep(0.5, 0.8, cloud) * 0.7);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The four layers get darker from back to front and are painted in that order, so each nearer
    // headland covers the one behind.
    const Rgb layers[] = {rgb(70, 88, 108), rgb(56, 72, 92), rgb(42, 56, 74), rgb(32, 42, 58)};
    for (int i = 0; i < 4; ++i) {
        QPainterPath ridge;
        // The bases step down the picture from 0.42h to 0.78h, so nearer layers sit lower.
        const double base = h * (0.42 + 0.12 * i);
        // The outline starts and ends at h + 2, below the frame, so the antialiased bottom edge of
        // the shape falls outside the picture.
        ridge.moveTo(0, h + 2);
        for (double x = 0; x <= w + 8; x += 4) {
            const double u = x / w;
            // The ridge climbs from the left edge and reaches its full height at u = 0.5 + 0.1i.
            const double rise = smoothstep(0.0, 0.5 + 0.1 * i, u);
            // face stays 1 until the cliff and then falls to 0 over 0.06 of the width: between u =
            // 0.62 and 0.68 for layer 0, and between 0.86 and 0.92 for layer 3.
            const double face = 1 - smoothstep(0.62 + 0.08 * i, 0.68 + 0.08 * i, u);
            const double rough = fbm(x / 90.0, i * 3.0, 70 + uint32_t(i), 4) - 0.5;
            // The peak height shrinks from 0.16h for the back layer to 0.10h for the front one.
            // The noise roughens the top by about ±9 px.
            const double top = base - rise * h * (0.16 - 0.02 * i) + rough * 18;
            // As face falls to 0 the outline drops to h + 2, which draws the steep bluff face and
            // leaves open sea beyond it.
            ridge.lineTo(x, face * top + (1 - face) * (h + 2));
        }
        ridge.lineTo(w + 8, h + 2);
        ridge.closeSubpath();
        p.setBrush(qcolor(layers[i]));
        p.drawPath(ridge);
    }
    p.end();
    addGrain(img, 2.5, 77);
    return img;
}

// Grey-green sea; the breakers roll in over the lower part of the picture and rise towards the
// right edge, where their foam gives dark text a light ground.
QImage breakers(QSize size) {
    const double w = size.width(), h = size.height();
    // The foam line sits at 0.68 of the height on the left. Between u = 0.68 and 0.95 it rises by
    // 0.23 to about 0.45, and the small sine adds ±0.006 of wobble.
    auto crest = [](double u) { return 0.68 - 0.23 * smoothstep(0.68, 0.95, u) + 0.006 * std::sin(u * 23); };
    QImage img = shade(size, [&](double u, double v, int, int) {
        const double c = crest(u);
        if (v < c) {
            // Dividing by the local crest makes the water ramp span the whole water band in every
            // column, however high the foam reaches there.
            const Rgb water =
                ramp({{0, rgb(44, 58, 54)}, {0.7, rgb(60, 80, 72)}, {1, rgb(52, 72, 64)}}, v / c);
            // Whitecaps: thin, broken streaks along the swell, faint far out.
            const double swell = std::sin(v * 90 + fbm(u * 5, v * 8, 9, 3) * 9);
            // Whitecaps appear only where the swell sine is above 0.9 and a second noise is above
            // 0.6. The v / c factor then fades them to nothing at the top of the picture.
            const double caps =
                smoothstep(0.9, 1.0, swell) * smoothstep(0.6, 0.9, fbm(u * 14, v * 30, 10, 3));
            return mix(shift(water, swell * 3), rgb(120, 140, 132), caps * 0.5 * (v / c));
        }
        // Foam fades in over the first 0.07 of the height below the crest, so the water meets the
        // foam softly.
        const double depth = smoothstep(0, 0.07, v - c);
        // Noise near 0.5 gives lace near 0 and values far from it give near 1, so the foam shows
        // thin lighter veins where the noise crosses its midpoint.
        const double lace = std::abs(fbm(u * 16, v * 36, 13, 5) - 0.5) * 2;
        const Rgb foam = mix(rgb(234, 238, 232), rgb(212, 222, 216), smoothstep(0.1, 0.5, lace));
        return mix(rgb(160, 178, 170), foam, depth);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The white lip of the breaker along the foam line, and its shadow just above.
    QPainterPath lip;
    for (double x = 0; x <= w + 4; x += 4) {
        // The lip follows the same crest function that split water from foam, so the stroke lies
        // exactly on that boundary.
        const double y = crest(x / w) * h;
        x == 0 ? lip.moveTo(x, y) : lip.lineTo(x, y);
    }
    p.setPen(QPen(qcolor(rgb(30, 44, 40), 60), 8));
    // The shadow goes down first, 8 px wide, 6 px higher and faint, so the bright 3 px lip painted
    // next stays on top of it.
    p.drawPath(lip.translated(0, -6));
    p.setPen(QPen(qcolor(rgb(236, 240, 236), 190), 3));
    p.drawPath(lip);
    p.end();
    addGrain(img, 2.0, 88);
    return img;
}

// Dark cherry wood: long grain with soft growth rings.
QImage cherry(QSize size) {
    // Drawn by shade alone, with no painter pass and no addGrain call; the ±2-level term at its
    // end plays the grain's part.
    return shade(size, [](double u, double v, int x, int y) {
        const double warp = fbm(u * 2, v * 10, 31, 4) * 14;
        // The phase term v × 34 × π gives 17 full ring periods down the picture. The warp moves
        // the rings by up to 14 units of phase, bending them.
        const double rings = std::sin((v * 34 + warp) * M_PI) * 0.5 + 0.5;
        // x is scaled 160 and y only 3 (in pixels), so the fibres are long horizontal streaks only
        // a few rows tall.
        const double fibre = fbm(x / 160.0, y / 3.0, 32, 3);
        const Rgb wood = mix(rgb(74, 26, 20), rgb(116, 46, 32), rings * 0.65 + fibre * 0.35);
        return shift(wood, (unit(hash(x, y, 33)) - 0.5) * 4);
    });
}

// Pale sand dunes under a hazy sky.
QImage dunes(QSize size, uint32_t seed, double crestShift) {
    const double w = size.width(), h = size.height();
    QImage img = shade(size, [](double, double v, int, int) {
        return ramp({{0, rgb(224, 226, 222)}, {0.5, rgb(238, 232, 216)}, {1, rgb(236, 224, 196)}}, v);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const Rgb lit[] = {rgb(236, 220, 186), rgb(232, 212, 174), rgb(228, 204, 162), rgb(224, 198, 154)};
    const Rgb shadow[] = {rgb(220, 202, 168), rgb(212, 192, 154), rgb(206, 184, 144), rgb(200, 178, 136)};
    for (int i = 0; i < 4; ++i) {
        // Bases step down from 0.38h to 0.83h while the sine's wavelength shrinks from 0.9w to
        // 0.54w, so nearer dunes roll more often.
        const double base = h * (0.38 + 0.15 * i);
        const double len = w * (0.9 - 0.12 * i);
        // crestShift moves every dune's sine along x: Dune2 uses 0 and Dune3 1.6, so the two
        // pictures differ in shape as well as noise seed.
        const double phase = crestShift + 1.3 * i;
        QPainterPath dune;
        dune.moveTo(0, h);
        for (double x = 0; x <= w + 8; x += 6)
            dune.lineTo(x, base - 40 * std::sin(2 * M_PI * x / len + phase) -
                               12 * (fbm(x / 200.0, i, seed + uint32_t(i), 3) - 0.5));
        dune.lineTo(w + 8, h);
        dune.closeSubpath();
        // The gradient runs diagonally from above the crest on the left to below it on the right,
        // shading each dune from its lit colour to its shadow.
        QLinearGradient g(0, base - 60, w, base + 120);
        g.setColorAt(0, qcolor(lit[i]));
        g.setColorAt(0.55, qcolor(mix(lit[i], shadow[i], 0.5)));
        g.setColorAt(1, qcolor(shadow[i]));
        // A faint light pen outlines each dune, marking the crest against the dune behind it.
        p.setPen(QPen(qcolor(rgb(246, 236, 214), 110), 1.5));
        p.setBrush(g);
        p.drawPath(dune);
    }
    p.end();
    // Wind ripples in the sand.
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // The sine's period in y is about 2π / 0.55 ≈ 11.4 px, and the noise bends each ripple
            // sideways; the offset stays within ±2.5 levels.
            const double ripple = std::sin(y * 0.55 + fbm(x / 120.0, y / 60.0, seed + 9, 3) * 10) * 2.5;
            const QRgb c = line[x];
            const double weight = smoothstep(h * 0.35, h * 0.6, y);
            line[x] = toQRgb(shift(rgb(qRed(c), qGreen(c), qBlue(c)), ripple * weight));
        }
    }
    addGrain(img, 1.5, seed + 3);
    return img;
}

// Near-black, with embers glowing low in the picture and faint flame tongues rising from them.
QImage fire(QSize size) {
    const double w = size.width(), h = size.height();
    QImage img = shade(size, [&](double u, double v, int, int) {
        // v cubed concentrates the heat at the bottom: 0.125 at mid-height and 1 at the last row,
        // times a noise factor between 0.6 and 1.4.
        const double heat = std::pow(v, 3.0) * (0.6 + 0.8 * fbm(u * 6, v * 3 - 0.5, 41, 5));
        const double flicker = fbm(u * 9, v * 4 + u * 2, 42, 4);
        // Flame tongues show only where the flicker noise is above 0.55 and only in the lower part
        // of the picture, below v = 0.45.
        const double tongue = smoothstep(0.55, 0.85, flicker) * smoothstep(0.45, 1.0, v);
        const double smoke = fbm(u * 3 + v * 1.5, v * 5, 45, 5);
        const Rgb base = shift(ramp({{0, rgb(20, 14, 14)}, {0.6, rgb(30, 16, 12)}, {1, rgb(46, 18, 10)}}, v),
                               smoothstep(0.45, 0.8, smoke) * 14 * (1 - v));
        const Rgb glow = ramp({{0, rgb(60, 18, 8)}, {0.5, rgb(130, 40, 12)}, {1, rgb(168, 66, 18)}}, heat);
        // The blend is capped at 0.85, so even the hottest pixel keeps some of the dark base.
        return mix(base, glow, std::clamp(heat * 0.9 + tongue * 0.35, 0.0, 0.85));
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Each of the 60 sparks reads three separate hash streams (y argument 1, 2, 3 with seed 43)
    // for its x, its height and its radius.
    for (int i = 0; i < 60; ++i) {
        const double x = unit(hash(i, 1, 43)) * w;
        // The square root pushes the uniform value toward 1, so sparks cluster low. A draw of 0.25
        // gives 0.5 and lands at 0.675h; every spark falls between 0.35h and h.
        const double y = h * (0.35 + 0.65 * std::sqrt(unit(hash(i, 2, 43))));
        const double r = 1.2 + 2.2 * unit(hash(i, 3, 43));
        // The gradient's radius equals the ellipse's radius, and alpha reaches 0 at the rim, so
        // each spark fades out without a hard edge.
        QRadialGradient spark(QPointF(x, y), r * 4);
        spark.setColorAt(0, qcolor(rgb(238, 132, 46), 150));
        spark.setColorAt(0.3, qcolor(rgb(200, 80, 20), 60));
        spark.setColorAt(1, qcolor(rgb(120, 30, 8), 0));
        p.setBrush(spark);
        p.drawEllipse(QPointF(x, y), r * 4, r * 4);
    }
    p.end();
    addGrain(img, 2.0, 44);
    return img;
}

// A quiet surface: a soft radial gradient with a faint brushed texture.
QImage plain(QSize size, Rgb centre, Rgb edge, double brush, uint32_t seed) {
    return shade(size, [&](double u, double v, int x, int y) {
        // The distance is measured from (0.5, 0.45), with the vertical part scaled by 0.8, and the
        // edge colour is reached at 0.75. A corner such as (0, 0) gives d ≈ 0.616 and so sits
        // about 91% of the way to the edge colour.
        const double d = std::hypot(u - 0.5, (v - 0.45) * 0.8);
        const Rgb base = mix(centre, edge, smoothstep(0.0, 0.75, d));
        // The noise is stretched 400 px along x and 2.5 along y, which gives long horizontal brush
        // marks scaled by brush. One more level of per-pixel hash either way adds grain.
        const double streak = fbm(x / 400.0, y / 2.5, seed, 3) - 0.5;
        return shift(base, streak * brush + (unit(hash(x, y, seed + 1)) - 0.5) * 2);
    });
}

// Blue linen: crossing threads with the slubs of a woven cloth.
QImage blueLinen(QSize size) {
    return shade(size, [](double u, double v, int x, int y) {
        const Rgb base =
            mix(rgb(64, 94, 136), rgb(48, 74, 112), smoothstep(0.2, 1.2, std::hypot(u - 0.5, v - 0.4)));
        // warp depends on x alone and weft on y alone, so each column and each row gets one fixed
        // offset, which shows as vertical and horizontal threads. The sin(x * 2.1) term alternates
        // lighter and darker threads.
        const double warp = (unit(hash(x, 0, 51)) - 0.5) * 10 + std::sin(x * 2.1) * 3;
        const double weft = (unit(hash(0, y, 52)) - 0.5) * 10 + std::sin(y * 2.1) * 3;
        // Two noises, one stretched along x and one along y, add the thicker slubs to the weft and
        // the warp.
        const double slub =
            (fbm(x / 60.0, y / 4.0, 53, 2) - 0.5) * 10 + (fbm(x / 4.0, y / 60.0, 54, 2) - 0.5) * 8;
        return shift(base, (warp + weft) * 0.5 + slub);
    });
}

// Marrowvale by day: pale hills rolling away under a soft sky.
QImage marrowvaleDay(QSize size, uint32_t seed, double sunX) {
    const double w = size.width(), h = size.height();
    QImage img = shade(size, [&](double u, double v, int, int) {
        const Rgb sky =
            ramp({{0, rgb(200, 222, 238)}, {0.5, rgb(228, 238, 242)}, {1, rgb(240, 242, 236)}}, v);
        // A Gaussian spot around (sunX, 0.18): at a scaled distance of 0.1 it is exp(-0.5) ≈ 0.61,
        // and it is nearly gone by 0.3.
        const double sun = std::exp(-std::pow(std::hypot(u - sunX, (v - 0.18) * 0.7), 2) / 0.02);
        const double cloud = smoothstep(0.55, 0.8, fbm(u * 3, v * 8, seed, 5));
        // The sun is blended into the sky first and the clouds on top, so clouds pale the sun's
        // glow where they cross it.
        return mix(mix(sky, rgb(250, 248, 236), sun * 0.7), rgb(246, 248, 248), cloud * 0.6);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const Rgb hills[] = {rgb(200, 212, 214), rgb(200, 220, 188), rgb(188, 212, 168), rgb(176, 204, 154),
                         rgb(166, 196, 144)};
    for (int i = 0; i < 5; ++i) {
        const double base = h * (0.46 + 0.11 * i);
        QPainterPath hill;
        hill.moveTo(0, h);
        for (double x = 0; x <= w + 8; x += 6) {
            // The wavelength shrinks from 1.1w for the back hill to 0.62w for the front one. The
            // phase includes the seed, so Marrowvale11 and Marrowvale13 get differently placed
            // hills as well as a different sun.
            const double roll = std::sin(2 * M_PI * x / (w * (1.1 - 0.12 * i)) + seed * 0.7 + i * 1.9);
            // The outline is a ±34 px sine plus about ±20 px of noise.
            hill.lineTo(x, base - 34 * roll - 40 * (fbm(x / 260.0, i * 2.0, seed + uint32_t(i), 3) - 0.5));
        }
        hill.lineTo(w + 8, h);
        hill.closeSubpath();
        // A vertical gradient from 8 levels lighter at the crest to 6 levels darker at the bottom
        // gives each hill some depth.
        QLinearGradient g(0, base - 60, 0, h);
        g.setColorAt(0, qcolor(shift(hills[i], 8)));
        g.setColorAt(1, qcolor(shift(hills[i], -6)));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(hill);
    }
    p.end();
    addGrain(img, 2.0, seed + 5);
    return img;
}

// Marrowvale at night: a deep sky with fixed stars above dark hills and the glow of a distant town.
QImage marrowvaleNight(QSize size) {
    const double w = size.width(), h = size.height();
    QImage img = shade(size, [](double u, double v, int, int) {
        const Rgb sky = ramp({{0, rgb(8, 14, 34)}, {0.6, rgb(22, 36, 66)}, {0.8, rgb(40, 56, 86)}}, v);
        // The glow sits at (0.35, 0.78). Its horizontal distance is scaled by 0.6, so it spreads
        // wider than it is tall, along the valley.
        const double glow = std::exp(-std::pow(std::hypot((u - 0.35) * 0.6, v - 0.78), 2) / 0.01);
        return mix(sky, rgb(96, 84, 92), glow * 0.45);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
        // The 260 stars use seed 61 and stay within the top 72% of the picture, where the hills
        // drawn next start.
        const double x = unit(hash(i, 1, 61)) * w, y = unit(hash(i, 2, 61)) * h * 0.72;
        const double bright = unit(hash(i, 3, 61));
        // Squaring the brightness makes most stars faint: alpha runs from 40 to 150 and the radius
        // from 0.5 to 1.4 px.
        p.setBrush(qcolor(rgb(210, 220, 240), int(40 + 110 * bright * bright)));
        const double r = 0.5 + 0.9 * bright;
        p.drawEllipse(QPointF(x, y), r, r);
    }
    const Rgb hills[] = {rgb(26, 36, 56), rgb(18, 26, 42), rgb(12, 18, 30)};
    for (int i = 0; i < 3; ++i) {
        // The three hill bases sit at 0.72h, 0.80h and 0.88h, each layer darker and nearer.
        const double base = h * (0.72 + 0.08 * i);
        QPainterPath hill;
        hill.moveTo(0, h);
        for (double x = 0; x <= w + 8; x += 6)
            hill.lineTo(x, base - 30 * std::sin(2 * M_PI * x / (w * (0.9 + 0.2 * i)) + i * 2.3) -
                               30 * (fbm(x / 240.0, i * 2.0, 62 + uint32_t(i), 3) - 0.5));
        hill.lineTo(w + 8, h);
        hill.closeSubpath();
        p.setBrush(qcolor(hills[i]));
        p.drawPath(hill);
    }
    // A few windows of the town in the valley.
    for (int i = 0; i < 24; ++i) {
        // The 24 town lights fall between 0.28w and 0.44w across and 0.80h and 0.83h down. They
        // are drawn after the hills so they sit on top of them.
        const double x = w * (0.28 + 0.16 * unit(hash(i, 4, 63))),
                     y = h * (0.8 + 0.03 * unit(hash(i, 5, 63)));
        p.setBrush(qcolor(rgb(230, 190, 120), int(60 + 80 * unit(hash(i, 6, 63)))));
        p.drawEllipse(QPointF(x, y), 1.3, 1.3);
    }
    p.end();
    addGrain(img, 2.0, 64);
    return img;
}

// Deep blue plasma: slow swirls of folded noise.
QImage plasma(QSize size) {
    return shade(size, [](double u, double v, int, int) {
        // Two noise lookups give an offset (qx, qy), which then displaces the third lookup by up
        // to 4 units. That warping is what folds the pattern into swirls.
        const double qx = fbm(u * 3, v * 3, 71, 4), qy = fbm(u * 3 + 5.2, v * 3 + 1.3, 72, 4);
        const double f = fbm(u * 3 + 4 * qx, v * 3 + 4 * qy, 73, 5);
        // The sine of 14f turns the warped noise into repeated contour bands.
        const double band = std::sin(f * 14) * 0.5 + 0.5;
        const Rgb c =
            ramp({{0, rgb(4, 16, 52)}, {0.5, rgb(8, 52, 118)}, {1, rgb(36, 104, 170)}}, f * 0.7 + band * 0.3);
        return shift(c, (band - 0.5) * 6);
    });
}

// Warm evening bands from indigo to a low sun over a dark sea.
QImage sunset(QSize size) {
    const double w = size.width(), h = size.height();
    const double horizon = 0.66;
    QImage img = shade(size, [&](double u, double v, int x, int y) {
        if (v < horizon) {
            const double t = v / horizon;
            // Stretching t by 18 against u by 1.5 gives long horizontal cloud streaks across the
            // evening sky.
            const double band = fbm(u * 1.5, t * 18, 81, 3);
            const Rgb sky = ramp({{0, rgb(36, 28, 64)},
                                  {0.35, rgb(84, 40, 76)},
                                  {0.65, rgb(140, 56, 62)},
                                  {0.9, rgb(176, 82, 42)},
                                  {1, rgb(184, 96, 46)}},
                                 t);
            return shift(sky, (band - 0.5) * 18);
        }
        const double t = (v - horizon) / (1 - horizon);
        const Rgb sea = ramp({{0, rgb(96, 46, 44)}, {0.3, rgb(64, 32, 42)}, {1, rgb(34, 20, 34)}}, t);
        // The sun's path on the water, broken by the swell.
        const double path = std::exp(-std::pow((u - 0.62) / (0.03 + 0.08 * t), 2));
        const double swell = std::sin(y * 0.9 + fbm(x / 40.0, y / 6.0, 82, 3) * 8) * 0.5 + 0.5;
        // The reflection fades toward the bottom by the factor 1 - 0.6t and is broken by the swell
        // term.
        return mix(sea, rgb(178, 92, 48), path * swell * 0.55 * (1 - t * 0.6));
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The sun is centred on the horizon at the same u = 0.62 as its path on the water.
    const QPointF sun(w * 0.62, h * horizon);
    QRadialGradient halo(sun, h * 0.2);
    halo.setColorAt(0, qcolor(rgb(214, 118, 54), 140));
    halo.setColorAt(1, qcolor(rgb(184, 84, 40), 0));
    p.setBrush(halo);
    p.drawEllipse(sun, h * 0.2, h * 0.2);
    // The halo is drawn before the clip. The solid disc is drawn after it, so only its upper half
    // shows above the horizon.
    p.setClipRect(QRectF(0, 0, w, h * horizon));
    p.setBrush(qcolor(rgb(212, 120, 56)));
    p.drawEllipse(sun, 34, 34);
    p.end();
    addGrain(img, 2.0, 83);
    return img;
}

// ---------------------------------------------------------------------------------------------
// The program's emblem and title pictures

// A fire helmet in front of a flame, drawn into the square `r`.
void drawEmblem(QPainter& p, const QRectF& r) {
    // Every coordinate below is a fraction of the square's width s, so the emblem scales with the
    // rectangle it is given; the height of r is not read.
    const double s = r.width();
    auto at = [&](double x, double y) { return QPointF(r.left() + x * s, r.top() + y * s); };
    // save and restore keep the antialiasing hint, pen and brush set here from leaking into the
    // caller's later drawing.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // A warm glow fading from alpha 70 to 0 lies behind the whole emblem.
    QRadialGradient warmth(at(0.5, 0.55), s * 0.5);
    warmth.setColorAt(0, QColor(230, 120, 40, 70));
    warmth.setColorAt(1, QColor(230, 120, 40, 0));
    p.setBrush(warmth);
    p.drawEllipse(at(0.5, 0.55), s * 0.5, s * 0.5);

    // Builds a teardrop: from the tip down the right side to the bottom, back up the left side,
    // then a small notch before returning to the tip. The vertical offsets from top are fixed, not
    // scaled by halfWidth.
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
    // The outer flame is drawn first, then a smaller, brighter inner flame over it.
    fill(flame(0.5, 0.04, 0.27, 0.68), {0.5, 0.05}, {0.5, 0.7}, QColor(246, 170, 60), QColor(206, 62, 26));
    fill(flame(0.52, 0.26, 0.14, 0.66), {0.5, 0.25}, {0.5, 0.7}, QColor(255, 226, 130), QColor(246, 150, 50));

    // Helmet: the long brim first, then the dome, the comb and the front shield.
    QPainterPath brim;
    // The brim is drawn before the dome, so the dome covers its middle and only the ends stick
    // out.
    brim.moveTo(at(0.08, 0.78));
    brim.cubicTo(at(0.2, 0.7), at(0.8, 0.7), at(0.95, 0.8));
    brim.cubicTo(at(0.9, 0.86), at(0.2, 0.88), at(0.08, 0.78));
    fill(brim, {0.5, 0.7}, {0.5, 0.88}, QColor(150, 24, 24), QColor(92, 12, 14));

    QPainterPath dome;
    dome.moveTo(at(0.22, 0.78));
    dome.cubicTo(at(0.22, 0.5), at(0.4, 0.42), at(0.54, 0.42));
    dome.cubicTo(at(0.7, 0.42), at(0.84, 0.52), at(0.84, 0.78));
    dome.closeSubpath();
    // The dome's gradient centre is set up and to the left of the dome's middle, which gives a
    // highlight.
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
    // The comb is a stroked line, 1.2% of s wide with round caps, not a filled shape.
    p.setPen(QPen(QColor(232, 110, 96, 160), s * 0.012, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(comb);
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
    // The boss on the shield uses the dark red of the brim.
    p.drawEllipse(at(0.37, 0.59), s * 0.033, s * 0.033);
    p.restore();
}

// Where the splash and About pictures place the emblem, the program's name and its subtitle.
struct TitleLayout {
    // The glow's y is scaled by 0.8 against x when titlePicture measures distance, so the glow is
    // wider than it is tall.
    QPointF glow; // centre of the warm glow behind the emblem, as fractions of the picture
    QRectF emblem;
    double left, right; // the text column
    // titlePixels is the largest size tried; fitted may shrink the title to fit between left and
    // right. ruleY and ruleWidth place and thicken the gold rule under the title.
    double titlePixels, titleBaseline, ruleY, ruleWidth;
    // lineStep is the distance between subtitle baselines; with one subtitle line it is never
    // used.
    double subtitlePixels, subtitleBaseline, lineStep;
    QStringList subtitle; // one entry per line
};

// Night blue with a warm glow behind the emblem, and the program's name beside it.
QImage titlePicture(QSize size, const TitleLayout& layout) {
    QImage img = shade(size, [&](double u, double v, int, int) {
        const Rgb base = ramp({{0, rgb(16, 22, 38)}, {1, rgb(30, 40, 62)}}, v);
        const double glow =
            std::exp(-std::pow(std::hypot(u - layout.glow.x(), (v - layout.glow.y()) * 0.8), 2) / 0.05);
        return mix(base, rgb(74, 44, 38), glow * 0.6);
    });
    // The grain goes on before the emblem and text are painted, so they stay sharp.
    addGrain(img, 2.0, 91);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawEmblem(p, layout.emblem);
    const double width = layout.right - layout.left;
    p.setPen(QColor(246, 240, 228));
    p.setFont(fitted("DejaVu Serif", layout.titlePixels, true, "Veltrane", width));
    p.drawText(QPointF(layout.left, layout.titleBaseline), "Veltrane");
    p.setPen(QPen(QColor(206, 160, 72), layout.ruleWidth));
    p.drawLine(QPointF(layout.left + 1, layout.ruleY), QPointF(layout.right, layout.ruleY));
    p.setPen(QColor(212, 218, 228));
    // The longest entry by character count picks the font size, and every subtitle line is drawn
    // in that one font.
    const QString longest =
        *std::max_element(layout.subtitle.begin(), layout.subtitle.end(),
                          [](const QString& a, const QString& b) { return a.size() < b.size(); });
    p.setFont(fitted("DejaVu Sans", layout.subtitlePixels, false, longest, width));
    for (int i = 0; i < layout.subtitle.size(); ++i)
        p.drawText(QPointF(layout.left + 1, layout.subtitleBaseline + i * layout.lineStep),
                   layout.subtitle[i]);
    p.end();
    return img;
}

QImage splash(QSize size) {
    // Positional values in TitleLayout's field order: text column from x 388 to 812, title at most
    // 84 px on baseline 290, a 2 px rule at y 318, a subtitle at most 26 px on baseline 360, and a
    // line step of 0 for its single line.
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
    // A dark band 34 px high, waving by 8 px, runs along the bottom edge.
    p.drawPath(waveBand(size.width(), size.height() - 34, 8, 520, 0.6, size.height()));
    p.end();
    return img;
}

QImage about(QSize size) {
    // The text column ends 12 px from the right edge, at 308 on a 320-wide picture. The two
    // subtitle lines sit on baselines 138 and 156.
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
    // The plate is inset 3 px at the sides and 4 px at the top and bottom: a 271 x 83 banner gets
    // a 265 x 75 plate.
    const QRectF plate = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(3, 4, -3, -4);
    QLinearGradient g(plate.topLeft(), plate.bottomLeft());
    g.setColorAt(0, QColor(62, 102, 150));
    g.setColorAt(1, QColor(36, 64, 104));
    p.setPen(QPen(QColor(28, 50, 84), 1));
    p.setBrush(g);
    p.drawRoundedRect(plate, 8, 8);
    p.setPen(QPen(QColor(206, 160, 72), 1.2));
    // A thin gold rule 9 px above the plate's bottom, inset 14 px from each side.
    p.drawLine(QPointF(plate.left() + 14, plate.bottom() - 9),
               QPointF(plate.right() - 14, plate.bottom() - 9));
    p.setPen(Qt::white);
    // The title starts at 52% of the plate's height (39 px for the 75 px plate) and may shrink to
    // fit 12 px inside each side.
    p.setFont(fitted("DejaVu Serif", plate.height() * 0.52, true, title, plate.width() - 24));
    // The rectangle loses 6 px at the bottom, so the centred title sits above the gold rule.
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
    // Half the shorter side less 1.5 px keeps the 1.2 px outline inside the image: 22 x 21 gives r
    // = 9.
    const double r = std::min(size.width(), size.height()) / 2.0 - 1.5;
    QLinearGradient face(c.x(), c.y() - r, c.x(), c.y() + r);
    face.setColorAt(0, QColor(252, 252, 252));
    face.setColorAt(1, QColor(220, 224, 230));
    p.setPen(QPen(QColor(120, 128, 140), 1.2));
    p.setBrush(face);
    p.drawEllipse(c, r, r);
    if (on) {
        // The dot's gradient centre is moved 1.2 px up and left, which gives a small highlight on
        // the 4.5 px dot drawn below.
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

// The picture behind the terminology card: a pale lighthouse on its rocks; kept light, since the
// card's black text stands over it.
QImage lighthouse(QSize size) {
    const double w = size.width(), h = size.height();
    QImage img = shade(size, [](double, double v, int, int) {
        // The close stops at 0.7 and 0.72 give a sharp change of colour there, which reads as the
        // horizon.
        return ramp({{0, rgb(228, 236, 242)},
                     {0.7, rgb(242, 244, 244)},
                     {0.72, rgb(222, 232, 236)},
                     {1, rgb(232, 236, 236)}},
                    v);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // On the 241 x 430 picture the tower is centred at x ≈ 149, its base at y ≈ 318 and its top at
    // y = 86.
    const double cx = w * 0.62, baseY = h * 0.74, topY = h * 0.2;
    QPainterPath tower;
    // A trapezoid 48 px wide at the base and 28 at the top.
    tower.moveTo(cx - 24, baseY);
    tower.lineTo(cx - 14, topY);
    tower.lineTo(cx + 14, topY);
    tower.lineTo(cx + 24, baseY);
    tower.closeSubpath();
    p.setBrush(QColor(238, 240, 240));
    p.drawPath(tower);
    p.save();
    // The stripes are 60 px wide, wider than the tower, so the clip trims them to its outline.
    // restore then removes the clip for the parts drawn after.
    p.setClipPath(tower);
    p.setBrush(QColor(230, 200, 196));
    for (int i = 0; i < 3; ++i) {
        // Three bands start at 18%, 46% and 74% of the tower's height, each 12% of it tall.
        const double y = topY + (baseY - topY) * (0.18 + 0.28 * i);
        p.drawRect(QRectF(cx - 30, y, 60, (baseY - topY) * 0.12));
    }
    p.restore();
    p.setBrush(QColor(206, 214, 220));
    // The gallery, the lantern room and the roof are stacked in that order upward from topY.
    p.drawRect(QRectF(cx - 19, topY - 6, 38, 6));
    p.setBrush(QColor(246, 236, 200));
    p.drawRect(QRectF(cx - 11, topY - 26, 22, 20));
    QPainterPath roof;
    roof.moveTo(cx - 14, topY - 26);
    roof.lineTo(cx, topY - 40);
    roof.lineTo(cx + 14, topY - 26);
    roof.closeSubpath();
    p.setBrush(QColor(210, 206, 210));
    p.drawPath(roof);
    // A soft translucent glow around the lantern room, 90 px in radius, fading to alpha 0.
    QRadialGradient beam(QPointF(cx, topY - 16), 90);
    beam.setColorAt(0, QColor(250, 240, 200, 120));
    beam.setColorAt(1, QColor(250, 240, 200, 0));
    p.setBrush(beam);
    p.drawEllipse(QPointF(cx, topY - 16), 90, 90);
    p.setBrush(QColor(214, 216, 214));
    // The rocks run from the tower's base down to 0.8h. The water band starts at 0.79h and
    // overlaps their lower edge, so no gap shows between them.
    p.drawPath(waveBand(w, baseY, 6, 180, 0.8, h * 0.8));
    p.setBrush(QColor(216, 228, 234));
    p.drawPath(waveBand(w, h * 0.79, 3, 90, 0.2, h));
    p.setPen(QPen(QColor(240, 246, 248), 1.2));
    p.setBrush(Qt::NoBrush);
    // Five light wave lines on the water, 0.035h apart, each with its own wavelength and phase.
    for (int i = 0; i < 5; ++i)
        p.drawPath(waveLine(w, h * (0.83 + 0.035 * i), 2, 70 + 10 * i, i * 1.3));
    p.end();
    addGrain(img, 1.5, 95);
    return img;
}

// The side panel for the maker's other product: a calm teal card with its name.
QImage zorbel(QSize size) {
    const double w = size.width(), h = size.height();
    QImage img = shade(size, [](double u, double v, int, int) {
        // A teal gradient that darkens with distance from (0.5, 0.6), the point the rings below
        // are centred on.
        const double d = std::hypot(u - 0.5, v - 0.6);
        return mix(rgb(36, 112, 116), rgb(18, 56, 66), smoothstep(0, 0.8, d));
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        // Six rings with radii from 20 to 100 px, fading from alpha 70 to 25 as they grow.
        p.setPen(QPen(QColor(170, 226, 220, 70 - 9 * i), 2));
        p.drawEllipse(QPointF(w / 2, h * 0.6), 20.0 + 16 * i, 20.0 + 16 * i);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 246, 240));
    p.drawEllipse(QPointF(w / 2, h * 0.6), 12, 12);
    p.setPen(QColor(240, 250, 246));
    // The name is at most 40 px and shrinks until it fits within 15 px of each side.
    p.setFont(fitted("DejaVu Serif", 40, true, "Zorbel", w - 30));
    p.drawText(QRectF(0, 24, w, 60), Qt::AlignCenter, "Zorbel");
    p.end();
    return img;
}

// ---------------------------------------------------------------------------------------------
// The catalogue of pictures

struct Picture {
    QString name; // the picture's name in the program
    QString file; // its file in the pictures folder
    // Called once by main for each entry. For skins and cards it only returns an image that
    // catalogue already drew.
    std::function<QImage()> draw;
};

std::vector<Picture> catalogue() {
    // The skins' window pictures are drawn once and reused for their pale card backgrounds.
    const QImage apple = plain(kWindow, rgb(236, 236, 232), rgb(214, 214, 210), 5, 1);
    const QImage beach1 = beach(kWindow, kBeach1), beach22 = beach(kWindow, kBeach22);
    const QImage beach3 = beach(kWindow, kBeach3), beach4 = beach(kWindow, kBeach4);
    const QImage beach5 = beach(kWindow, kBeach5);
    const QImage linen = blueLinen(kWindow), bluffs = bluff(kWindow), surf = breakers(kWindow);
    const QImage wood = cherry(kWindow), dune2 = dunes(kWindow, 21, 0.0), dune3 = dunes(kWindow, 23, 1.6);
    const QImage embers = fire(kWindow), gray = plain(kWindow, rgb(104, 108, 112), rgb(78, 82, 86), 8, 2);
    const QImage nite = marrowvaleNight(kWindow), swirl = plasma(kWindow), dusk = sunset(kWindow);
    const QImage white = plain(kWindow, rgb(255, 255, 254), rgb(244, 244, 242), 3, 3);
    const Rgb paper = rgb(250, 250, 248);
    // pic appends ".jpg" to the file name. bare keeps the name as the file name, with no
    // extension, which is why main names the JPEG format when it saves.
    auto pic = [](QString name, QImage img) { return Picture{name, name + ".jpg", [img] { return img; }}; };
    auto bare = [](QString name, QImage img) { return Picture{name, name, [img] { return img; }}; };
    // The first 20 entries are the window skins and the next 17 their pale cards, all drawn
    // already. The last 9 are drawn only when main calls their draw function.
    return {
        bare("Apple2", apple),
        pic("back1", linen),
        pic("beach1", beach1),
        pic("Beach22", beach22),
        pic("Beach3", beach3),
        pic("Beach4", beach4),
        pic("Beach5", beach5),
        pic("Bluff", bluffs),
        bare("breakers", surf),
        pic("Cherry", wood),
        pic("Dune2", dune2),
        pic("Dune3", dune3),
        pic("Fire", embers),
        pic("Gray", gray),
        pic("Marrowvale11", marrowvaleDay(kWindow, 3, 0.78)),
        pic("Marrowvale13", marrowvaleDay(kWindow, 5, 0.3)),
        pic("MarrowvaleNite", nite),
        pic("Plasma", swirl),
        bare("sunset", dusk),
        pic("White", white),

        pic("Apple2c", paleCard(apple, paper, 0.3)),
        pic("beach1C", paleCard(beach1, rgb(246, 250, 252), 0.14)),
        pic("Beach22c", paleCard(beach22, rgb(246, 250, 252), 0.14)),
        pic("Beach3c", paleCard(beach3, rgb(248, 249, 250), 0.14)),
        pic("Beach4c", paleCard(beach4, rgb(252, 252, 250), 0.3)),
        pic("Beach5c", paleCard(beach5, rgb(250, 248, 252), 0.12)),
        pic("bluec", paleCard(linen, rgb(246, 249, 253), 0.14)),
        pic("Bluffc", paleCard(bluffs, rgb(247, 249, 251), 0.14)),
        bare("BreakersC", paleCard(surf, rgb(248, 250, 248), 0.14)),
        pic("Cherryc", paleCard(wood, rgb(253, 248, 244), 0.1)),
        pic("Dune3c", paleCard(dune3, rgb(252, 250, 244), 0.35)),
        bare("FireC", paleCard(embers, rgb(253, 249, 242), 0.1)),
        pic("Grayc", paleCard(gray, rgb(248, 248, 248), 0.12)),
        pic("MarrowvaleNitec", paleCard(nite, rgb(246, 248, 252), 0.1)),
        pic("Plasmac", paleCard(swirl, rgb(244, 248, 253), 0.12)),
        pic("sunsetc", paleCard(dusk, rgb(253, 248, 242), 0.12)),
        pic("Whitec", paleCard(white, paper, 0.5)),

        Picture{"SplashQR5KestrinIII", "Splash-QR5-Kestrin-III1.jpg", [] { return splash(QSize(848, 574)); }},
        Picture{"AboutQR5", "About-QR51.jpg", [] { return about(QSize(320, 218)); }},
        Picture{"radOff", "radOff.jpg", [] { return radio(QSize(22, 21), false); }},
        Picture{"radOn", "radOn.jpg", [] { return radio(QSize(22, 21), true); }},
        Picture{"Bluff_med", "Bluff_med.jpg", [] { return bluff(QSize(700, 470)); }},
        Picture{"lighthouseTerms2", "lighthouseTerms2.jpg", [] { return lighthouse(QSize(241, 430)); }},
        Picture{"Terminology", "Terminology.jpg", [] { return banner(QSize(271, 83), "Terminology"); }},
        Picture{"vocabulary", "vocabulary.jpg", [] { return banner(QSize(173, 54), "Vocabulary"); }},
        Picture{"Zorbel", "Zorbel.jpg", [] { return zorbel(QSize(225, 351)); }},
    };
}

// ---------------------------------------------------------------------------------------------
// The start-up chime, written as AIFF: 16-bit big-endian PCM, mono.

constexpr int kSampleRate = 22050;

// Writes the lowest `bytes` bytes of value, most significant first: value 0x1234 with bytes = 2
// gives 0x12 then 0x34. Higher bits beyond `bytes` are dropped.
void putBE(QByteArray& out, uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// AIFF states its sample rate as an 80-bit IEEE extended number: sign and 15-bit exponent, then a
// 64-bit mantissa with an explicit integer bit.
void putExtended(QByteArray& out, uint32_t value) {
    // Finds the highest set bit. For 22050 that is bit 14, since 16384 ≤ 22050 < 32768.
    int exponent = 31;
    while (exponent > 0 && !(value & (1u << exponent)))
        --exponent;
    // The exponent is stored with a bias of 16383, and the sign bit is left 0: 16383 + 14 = 16397.
    putBE(out, uint64_t(16383 + exponent), 2);
    // Shifting by 63 - exponent moves the highest set bit to bit 63, the explicit integer bit; for
    // 22050 that is a shift of 49.
    putBE(out, uint64_t(value) << (63 - exponent), 8);
}

// A soft three-note bell: each note a sine with two quieter inharmonic partials, a short attack
// and a long decay; the tail fades to silence so playback ends without a click.
std::vector<int16_t> chime() {
    // One and a half seconds at 22050 Hz: 33075 frames.
    const int frames = kSampleRate * 3 / 2;
    std::vector<double> mixBuffer(size_t(frames), 0.0);
    // Each note has a start time in seconds, a frequency in Hz and a gain; the starts are 0.14 s
    // apart.
    const struct {
        double start, frequency, gain;
    } notes[] = {{0.0, 783.99, 0.9}, {0.14, 1046.5, 0.75}, {0.28, 1318.5, 0.65}};
    for (const auto& note : notes) {
        // Each note runs from its start sample to the end of the buffer: the second begins at 0.14
        // × 22050 = 3087. Notes add on top of one another.
        for (int i = int(note.start * kSampleRate); i < frames; ++i) {
            const double t = double(i) / kSampleRate - note.start;
            // A linear rise over the first 6 ms, about 132 samples, so each note starts without a
            // click.
            const double attack = std::min(1.0, t / 0.006);
            // The main tone decays with a time constant of 0.42 s. The partials at 2.76 and 5.4
            // times the frequency die faster, at 0.16 and 0.08 s, so the strike brightens the
            // start and leaves a purer tail.
            const double body = std::sin(2 * M_PI * note.frequency * t) * std::exp(-t / 0.42);
            const double partials =
                0.22 * std::sin(2 * M_PI * note.frequency * 2.76 * t) * std::exp(-t / 0.16) +
                0.07 * std::sin(2 * M_PI * note.frequency * 5.4 * t) * std::exp(-t / 0.08);
            mixBuffer[size_t(i)] += note.gain * attack * (body + partials);
        }
    }
    // Starting from 1e-9 keeps the division below finite even if every sample were zero.
    double peak = 1e-9;
    for (double v : mixBuffer)
        peak = std::max(peak, std::abs(v));
    std::vector<int16_t> samples;
    samples.reserve(size_t(frames));
    for (int i = 0; i < frames; ++i) {
        // The last 0.2 s (4410 frames) fades linearly: 1 until then, 0.5 at 2205 frames from the
        // end, and 0 on the final frame.
        const double fade = std::min(1.0, double(frames - 1 - i) / (0.2 * kSampleRate));
        // Dividing by the peak and scaling by half of 32767 puts the loudest sample at ±16384
        // after rounding, leaving half the range as headroom.
        samples.push_back(int16_t(std::lround(mixBuffer[size_t(i)] / peak * 0.5 * 32767 * fade)));
    }
    return samples;
}

QByteArray aiff(const std::vector<int16_t>& samples) {
    QByteArray comm, ssnd, out;
    putBE(comm, 1, 2);              // channels
    // In mono one frame is one sample, so the frame count is the sample count.
    putBE(comm, samples.size(), 4); // sample frames
    putBE(comm, 16, 2);             // bits per sample
    putExtended(comm, kSampleRate);
    // An offset and block size of 0 mean the sample data starts right after these eight bytes.
    putBE(ssnd, 0, 4); // offset
    putBE(ssnd, 0, 4); // block size
    for (int16_t s : samples)
        putBE(ssnd, uint16_t(s), 2);
    out.append("FORM");
    // The FORM size counts everything after this field: "AIFF" (4), the COMM header (8) and its 18
    // bytes, the SSND header (8) and its data. For 33075 samples that is 4 + 8 + 18 + 8 + 66158 =
    // 66196.
    putBE(out, 4 + 8 + comm.size() + 8 + ssnd.size(), 4);
    out.append("AIFF");
    out.append("COMM");
    putBE(out, comm.size(), 4);
    out.append(comm);
    out.append("SSND");
    putBE(out, ssnd.size(), 4);
    out.append(ssnd);
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-pictures <pictures folder> <sound file>\n");
        return 2;
    }
    // Text is drawn with Qt's fonts, which need a GUI application; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform is set only when QT_QPA_PLATFORM is empty, so a platform chosen in
    // the environment is kept.
    QGuiApplication app(argc, argv);

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "make-pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    // The first file that cannot be written ends the program with status 1; files written before
    // it stay in place.
    for (const Picture& picture : catalogue()) {
        const QString path = folder.filePath(picture.file);
        // The format is named, since some files carry no extension to tell it. Small pictures get a
        // higher quality: at their size the usual compression leaves visible blocks.
        const QImage image = picture.draw();
        // A 400 × 400 area is the threshold. The 1280 × 800 skins and cards, the splash and
        // Bluff_med get 85, while the radios, banners, About, lighthouse and side-panel pictures
        // get 95.
        const int quality = image.width() * image.height() <= 400 * 400 ? 95 : 85;
        if (!image.save(path, "JPG", quality)) {
            std::fprintf(stderr, "make-pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }

    QFile sound(QString::fromLocal8Bit(argv[2]));
    // QFile opened WriteOnly truncates an existing file. write returns -1 on failure, which is
    // what the test catches.
    if (!sound.open(QIODevice::WriteOnly) || sound.write(aiff(chime())) < 0) {
        std::fprintf(stderr, "make-pictures: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
