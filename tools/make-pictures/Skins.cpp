// The skins: the window pictures the user chooses between, the pale card backgrounds that echo
// them, and the terminology card's backdrop. A skin whose labels are white is kept dark enough for
// white text, one whose labels are black light enough for black text, and the two that take both
// (Beach 2, Bluff) a middle tone.
#include "Skins.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace pictures {

// Paints each pixel first, sky above look.horizon and sea below, then draws swell lines, sand and
// washes with a painter, and adds grain last. Every noise call is keyed on look.seed, so one
// BeachLook at one size always gives the same picture.
QImage beach(QSize size, const BeachLook& look) {
    const double w = size.width(), h = size.height();
    QImage img = shade(size, [&](double u, double v, int, int) {
        // u and v are compared with look.horizon, a fraction of the height, so they run as
        // fractions of the picture; the sky branch returns before any sea is worked out.
        if (v < look.horizon) {
            // v / look.horizon runs from 0 at the top edge to 1 at the horizon, so the whole sky
            // ramp fits the sky alone; with horizon 0.42, v 0.21 reads the ramp halfway.
            const Rgb sky = ramp(look.sky, v / look.horizon);
            // The noise is scaled 9 along v but only 3.5 along u, which makes the clouds wider
            // than they are tall.
            const double cloud = fbm(u * 3.5, v * 9, look.seed, 5);
            return mix(sky, shift(sky, 14), smoothstep(0.55, 0.8, cloud) * 0.6);
        }
        // The parameter restarts at the horizon: t is 0 there and 1 at the bottom edge, so the sea
        // shades from seaFar to seaNear; with horizon 0.42, v 0.71 gives t 0.5.
        const double t = (v - look.horizon) / (1 - look.horizon);
        const Rgb sea = mix(look.seaFar, look.seaNear, t);
        // Scaled 140 along v but 30 along u, the ripple noise forms thin horizontal streaks;
        // taking 0.5 off centres it, so the shift darkens as often as it lightens.
        const double ripple = fbm(u * 30, v * 140, look.seed + 7, 3) - 0.5;
        return shift(sea, ripple * 10);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double shoreY = look.shore * h;
    // Swell lines across the open water, fainter towards the horizon.
    for (int i = 0; i < 7; ++i) {
        // Each line sits at 0.15 + 0.12 i of the gap from horizon to shore, from 0.15 for i 0 up
        // to 0.87 for i 6, so all seven stay on open water. The later, nearer lines get more
        // opacity (18 to 54) and more width (1.0 to 2.8).
        const double y = look.horizon * h + (shoreY - look.horizon * h) * (0.15 + 0.12 * i);
        p.setPen(QPen(qcolor(look.foam, 18 + 6 * i), 1.0 + 0.3 * i));
        p.setBrush(Qt::NoBrush);
        p.drawPath(waveLine(w, y, 2 + i, 380 + 60 * i, 0.9 * i));
    }
    // The shore: sand, then three thin sheets of water washing up over it, each with a foam edge.
    QLinearGradient sand(0, shoreY, 0, h);
    sand.setColorAt(0, qcolor(look.sandWet));
    sand.setColorAt(1, qcolor(look.sandDry));
    p.setPen(Qt::NoPen);
    p.setBrush(sand);
    // The sand fills from look.shore times the height down to the bottom edge, wet colour at the
    // shore line and dry at the bottom.
    p.drawPath(waveBand(w, shoreY, 3, 900, 0.4, h));
    for (int i = 0; i < 3; ++i) {
        // The three wash edges lie 0.035, 0.08 and 0.125 of the height below the shore line, each
        // further down the picture than the one before.
        const double edge = shoreY + h * (0.035 + 0.045 * i);
        const double amplitude = 7 - 1.5 * i, wavelength = 520 + 170 * i, phase = 1.3 + 1.9 * i;
        QPainterPath wash = waveLine(w, edge, amplitude, wavelength, phase);
        wash.lineTo(w + 8, shoreY - 4);
        wash.lineTo(0, shoreY - 4);
        wash.closeSubpath();
        // Each later sheet leans further towards the wet-sand colour (0.3, 0.5, 0.7) and grows
        // fainter (alpha 110, 80, 50).
        p.setBrush(qcolor(mix(look.seaNear, look.sandWet, 0.3 + 0.2 * i), 110 - 30 * i));
        p.drawPath(wash);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(qcolor(look.foam, 130 - 35 * i), 2.2 - 0.4 * i));
        // The foam stroke uses the sheet's own amplitude, wavelength and phase, so it lies exactly
        // on the sheet's lower edge.
        p.drawPath(waveLine(w, edge, amplitude, wavelength, phase));
        // The pen is reset so the next sheet is filled without an outline.
        p.setPen(Qt::NoPen);
    }
    // The painter is ended before addGrain, so all drawing on img is finished before its pixels
    // are worked on.
    p.end();
    addGrain(img, 2.5, look.seed + 99);
    return img;
}

// One row per beach skin: sky, far and near sea, foam, wet and dry sand, horizon, shore, seed.
// clang-format off
const BeachLook kBeach1{{{0, rgb(24, 44, 82)}, {1, rgb(64, 98, 138)}}, rgb(30, 72, 108), rgb(22, 58, 88),
                        rgb(150, 185, 205), rgb(88, 82, 72), rgb(104, 92, 74), 0.42, 0.74, 11};
// Same column order as kBeach1; its seed, 22, keeps its noise apart from the other rows.
const BeachLook kBeach22{{{0, rgb(52, 84, 118)}, {1, rgb(86, 118, 150)}}, rgb(56, 96, 130), rgb(44, 82, 112),
                         rgb(160, 190, 208), rgb(96, 92, 84), rgb(112, 104, 90), 0.38, 0.78, 22};
const BeachLook kBeach3{{{0, rgb(58, 68, 84)}, {1, rgb(96, 108, 122)}}, rgb(62, 80, 96), rgb(52, 70, 84),
                        rgb(150, 165, 175), rgb(86, 84, 80), rgb(100, 96, 88), 0.45, 0.76, 33};
// Unlike the other rows, every colour here is pale, which makes this the beach light enough for
// black labels.
const BeachLook kBeach4{{{0, rgb(196, 222, 238)}, {1, rgb(236, 242, 244)}}, rgb(160, 208, 220), rgb(186, 222, 226),
                        rgb(250, 252, 250), rgb(226, 214, 188), rgb(242, 232, 208), 0.40, 0.70, 44};
// The only row with three sky stops: the upper 70 percent runs from indigo to plum, and the sky
// warms after that down to the horizon.
const BeachLook kBeach5{{{0, rgb(34, 26, 60)}, {0.7, rgb(84, 52, 88)}, {1, rgb(120, 72, 92)}}, rgb(44, 42, 78),
                        rgb(32, 34, 62), rgb(150, 130, 170), rgb(62, 52, 64), rgb(74, 62, 70), 0.44, 0.77, 55};
// clang-format on

// Layered headlands, each ending in a steep bluff over a grey-blue sea.
QImage bluff(QSize size) {
    const double w = size.width(), h = size.height();
    // Same split as the beach: rows above 0.6 of the height are sky, the rest sea.
    const double horizon = 0.6;
    QImage img = shade(size, [&](double u, double v, int, int) {
        if (v >= horizon) {
            // The sea darkens from the horizon down; the fraction is 0 at v 0.6 and 1 at v 1.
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
    const Rgb layers[] = {rgb(70, 88, 108), rgb(56, 72, 92), rgb(42, 56, 74), rgb(32, 42, 58)};
    // The four headlands are drawn back to front, each darker and with a lower base (0.42, 0.54,
    // 0.66 and 0.78 of the height), so the nearer ones overlap the farther.
    for (int i = 0; i < 4; ++i) {
        QPainterPath ridge;
        const double base = h * (0.42 + 0.12 * i);
        // The path starts and ends 2 px below the bottom edge, so the fill leaves no seam along
        // the last row.
        ridge.moveTo(0, h + 2);
        // Samples every 4 px and runs 8 px past the right edge, so the fill reaches the right
        // border.
        for (double x = 0; x <= w + 8; x += 4) {
            const double u = x / w;
            // rise lifts the ridge from left to right, climbing over the first 0.5 + 0.1 i of the
            // width.
            const double rise = smoothstep(0.0, 0.5 + 0.1 * i, u);
            // face falls from 1 to 0 over a short span: 0.62 to 0.68 of the width for i 0, 0.86 to
            // 0.92 for i 3. Where it is 0 the outline drops to h + 2, which draws the steep bluff
            // and leaves the sea open beyond it.
            const double face = 1 - smoothstep(0.62 + 0.08 * i, 0.68 + 0.08 * i, u);
            const double rough = fbm(x / 90.0, i * 3.0, 70 + uint32_t(i), 4) - 0.5;
            // The top rises above base by rise times a share of h that shrinks with each layer
            // (0.16 for i 0, 0.10 for i 3), roughened by noise scaled to 18 px.
            const double top = base - rise * h * (0.16 - 0.02 * i) + rough * 18;
            // Blending the top with the off-picture bottom by face makes the cliff a steep but
            // continuous drop.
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
    // crest gives the foam line as a fraction of the height. It stays at 0.68 up to u 0.68, then
    // rises to 0.45 at the right edge (0.68 − 0.23), with a ±0.006 wobble from the sine. At u 1
    // the foam fills the lower 55 percent of the column, against 32 percent at the left.
    auto crest = [](double u) { return 0.68 - 0.23 * smoothstep(0.68, 0.95, u) + 0.006 * std::sin(u * 23); };
    QImage img = shade(size, [&](double u, double v, int, int) {
        const double c = crest(u);
        // Rows above the crest are open water; rows below it are foam.
        if (v < c) {
            // v / c spreads the water ramp from the top edge down to the crest in every column,
            // however high the crest stands there.
            const Rgb water =
                ramp({{0, rgb(44, 58, 54)}, {0.7, rgb(60, 80, 72)}, {1, rgb(52, 72, 64)}}, v / c);
            // Whitecaps: thin, broken streaks along the swell, faint far out.
            const double swell = std::sin(v * 90 + fbm(u * 5, v * 8, 9, 3) * 9);
            const double caps =
                smoothstep(0.9, 1.0, swell) * smoothstep(0.6, 0.9, fbm(u * 14, v * 30, 10, 3));
            // Caps are weighted by v / c: nothing at the top edge and half strength at the crest,
            // which keeps them faint far out.
            return mix(shift(water, swell * 3), rgb(120, 140, 132), caps * 0.5 * (v / c));
        }
        // depth climbs from 0 at the crest to full at 0.07 of the height below it, so the foam
        // fades in from grey-green instead of starting with a hard edge.
        const double depth = smoothstep(0, 0.07, v - c);
        // Folding the noise about 0.5 and doubling it puts the lowest lace values along the
        // noise's middle contours, which show as thin foam lines.
        const double lace = std::abs(fbm(u * 16, v * 36, 13, 5) - 0.5) * 2;
        const Rgb foam = mix(rgb(234, 238, 232), rgb(212, 222, 216), smoothstep(0.1, 0.5, lace));
        return mix(rgb(160, 178, 170), foam, depth);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The white lip of the breaker along the foam line, and its shadow just above.
    QPainterPath lip;
    // Traces the same crest function in pixels every 4 px, so the drawn lip lies on the boundary
    // the shader used.
    for (double x = 0; x <= w + 4; x += 4) {
        const double y = crest(x / w) * h;
        // The first sample starts the path, and each later one extends it.
        x == 0 ? lip.moveTo(x, y) : lip.lineTo(x, y);
    }
    // A wide, faint, dark stroke moved 6 px up goes down first, so the bright lip drawn over it
    // keeps a shadow just above.
    p.setPen(QPen(qcolor(rgb(30, 44, 40), 60), 8));
    p.drawPath(lip.translated(0, -6));
    p.setPen(QPen(qcolor(rgb(236, 240, 236), 190), 3));
    p.drawPath(lip);
    p.end();
    addGrain(img, 2.0, 88);
    return img;
}

// Dark cherry wood: long grain with soft growth rings.
QImage cherry(QSize size) {
    return shade(size, [](double u, double v, int x, int y) {
        const double warp = fbm(u * 2, v * 10, 31, 4) * 14;
        // sin of π times (34 v + warp) gives 17 light-dark ring cycles down the height before warp
        // bends them; the warp noise is stretched along v, so the rings wander.
        const double rings = std::sin((v * 34 + warp) * M_PI) * 0.5 + 0.5;
        // Noise read at x/160 and y/3 is about 53 times longer than tall, which draws the fibres
        // as long horizontal streaks.
        const double fibre = fbm(x / 160.0, y / 3.0, 32, 3);
        // rings weigh 65 percent in the blend and fibre 35 percent.
        const Rgb wood = mix(rgb(74, 26, 20), rgb(116, 46, 32), rings * 0.65 + fibre * 0.35);
        // A per-pixel hash adds a fine speckle that is identical on every run.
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
    // Four dunes are drawn back to front. Their bases sit at 0.38, 0.53, 0.68 and 0.83 of the
    // height, and their crest spacing len shrinks from 0.9 to 0.54 of the width, so nearer dunes
    // lie lower and closer together.
    for (int i = 0; i < 4; ++i) {
        const double base = h * (0.38 + 0.15 * i);
        const double len = w * (0.9 - 0.12 * i);
        // crestShift moves every dune's crests by the same phase, which is how two dune skins
        // differ beyond their seed; the 1.3 i term keeps the four dunes out of step.
        const double phase = crestShift + 1.3 * i;
        QPainterPath dune;
        dune.moveTo(0, h);
        // The outline rises and falls 40 px with the sine, plus noise scaled to 12 px. It is
        // sampled every 6 px and carried 8 px past the right edge.
        for (double x = 0; x <= w + 8; x += 6)
            dune.lineTo(x, base - 40 * std::sin(2 * M_PI * x / len + phase) -
                               12 * (fbm(x / 200.0, i, seed + uint32_t(i), 3) - 0.5));
        dune.lineTo(w + 8, h);
        dune.closeSubpath();
        // A diagonal gradient from above the base at the left to below it at the right lights the
        // left slopes and shades the lower right.
        QLinearGradient g(0, base - 60, w, base + 120);
        g.setColorAt(0, qcolor(lit[i]));
        g.setColorAt(0.55, qcolor(mix(lit[i], shadow[i], 0.5)));
        g.setColorAt(1, qcolor(shadow[i]));
        // A pale, translucent outline marks each crest against the dune behind it.
        p.setPen(QPen(qcolor(rgb(246, 236, 214), 110), 1.5));
        p.setBrush(g);
        p.drawPath(dune);
    }
    p.end();
    // Wind ripples in the sand.
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // sin(0.55 y) repeats about every 11.4 px (2π / 0.55); the noise bends the lines, and
            // 2.5 sets how far the brightness swings.
            const double ripple = std::sin(y * 0.55 + fbm(x / 120.0, y / 60.0, seed + 9, 3) * 10) * 2.5;
            const QRgb c = line[x];
            // weight is 0 above 0.35 of the height and full below 0.6, so the sky stays smooth and
            // the ripples grow stronger down the sand.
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
        // Cubing v keeps heat near zero up top and puts it at the bottom: v 0.5 gives 0.125 and v
        // 0.8 gives 0.512 of the bottom row's base heat. Each is then scaled by 0.6 plus 0.8 times
        // the noise.
        const double heat = std::pow(v, 3.0) * (0.6 + 0.8 * fbm(u * 6, v * 3 - 0.5, 41, 5));
        const double flicker = fbm(u * 9, v * 4 + u * 2, 42, 4);
        // Tongues appear only where the flicker noise is high, and only from v 0.45 down.
        const double tongue = smoothstep(0.55, 0.85, flicker) * smoothstep(0.45, 1.0, v);
        const double smoke = fbm(u * 3 + v * 1.5, v * 5, 45, 5);
        const Rgb base = shift(ramp({{0, rgb(20, 14, 14)}, {0.6, rgb(30, 16, 12)}, {1, rgb(46, 18, 10)}}, v),
                               smoothstep(0.45, 0.8, smoke) * 14 * (1 - v));
        const Rgb glow = ramp({{0, rgb(60, 18, 8)}, {0.5, rgb(130, 40, 12)}, {1, rgb(168, 66, 18)}}, heat);
        // The clamp at 0.85 keeps a little of the dark base in even the hottest pixel.
        return mix(base, glow, std::clamp(heat * 0.9 + tongue * 0.35, 0.0, 0.85));
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Sixty sparks, each placed and sized from hash(i, k, 43), so their layout is the same on
    // every run.
    for (int i = 0; i < 60; ++i) {
        const double x = unit(hash(i, 1, 43)) * w;
        // The square root pulls a hashed value towards 1, which crowds the sparks low: 0.25
        // becomes 0.5, placing the spark at 0.675 of the height. The 0.35 offset keeps sparks out
        // of the top third.
        const double y = h * (0.35 + 0.65 * std::sqrt(unit(hash(i, 2, 43))));
        const double r = 1.2 + 2.2 * unit(hash(i, 3, 43));
        // The gradient's radius equals the drawn disc's, 4 r, so each spark fades to transparent
        // exactly at its rim; r 2.3 gives a disc of radius 9.2 px.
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
        // Distance is measured from just above the middle, (0.5, 0.45), with the vertical offset
        // weighted 0.8, so the gradient is an ellipse taller than it is wide.
        const double d = std::hypot(u - 0.5, (v - 0.45) * 0.8);
        // The edge colour is reached only at distance 0.75. The corners lie about 0.67 away, so
        // even they stop short of the full edge colour.
        const Rgb base = mix(centre, edge, smoothstep(0.0, 0.75, d));
        // Noise read at x/400 and y/2.5 gives streaks 160 times longer than tall; brush scales
        // them, and the hash adds a fixed fine speckle.
        const double streak = fbm(x / 400.0, y / 2.5, seed, 3) - 0.5;
        return shift(base, streak * brush + (unit(hash(x, y, seed + 1)) - 0.5) * 2);
    });
}

// Blue linen: crossing threads with the slubs of a woven cloth.
QImage blueLinen(QSize size) {
    return shade(size, [](double u, double v, int x, int y) {
        const Rgb base =
            mix(rgb(64, 94, 136), rgb(48, 74, 112), smoothstep(0.2, 1.2, std::hypot(u - 0.5, v - 0.4)));
        // warp depends on x alone, so it is the same down each column and draws vertical threads;
        // the sine repeats about every 3 px (2π / 2.1), which spaces them evenly.
        const double warp = (unit(hash(x, 0, 51)) - 0.5) * 10 + std::sin(x * 2.1) * 3;
        // weft depends on y alone, drawing the horizontal threads the same way.
        const double weft = (unit(hash(0, y, 52)) - 0.5) * 10 + std::sin(y * 2.1) * 3;
        // Two noises, one long across and one long down, thicken the threads unevenly in each
        // direction.
        const double slub =
            (fbm(x / 60.0, y / 4.0, 53, 2) - 0.5) * 10 + (fbm(x / 4.0, y / 60.0, 54, 2) - 0.5) * 8;
        // Halving the sum of warp and weft keeps crossing points from doubling the brightness
        // swing.
        return shift(base, (warp + weft) * 0.5 + slub);
    });
}

// Marrowvale by day: pale hills rolling away under a soft sky.
QImage marrowvaleDay(QSize size, uint32_t seed, double sunX) {
    const double w = size.width(), h = size.height();
    QImage img = shade(size, [&](double u, double v, int, int) {
        const Rgb sky =
            ramp({{0, rgb(200, 222, 238)}, {0.5, rgb(228, 238, 242)}, {1, rgb(240, 242, 236)}}, v);
        // A Gaussian glow centred at (sunX, 0.18). At a weighted distance of 0.1 it is exp(−0.5) ≈
        // 0.61 of full strength; at 0.2 it is about 0.14.
        const double sun = std::exp(-std::pow(std::hypot(u - sunX, (v - 0.18) * 0.7), 2) / 0.02);
        const double cloud = smoothstep(0.55, 0.8, fbm(u * 3, v * 8, seed, 5));
        // The sun is blended in first and the clouds over it, so clouds can veil the sun.
        return mix(mix(sky, rgb(250, 248, 236), sun * 0.7), rgb(246, 248, 248), cloud * 0.6);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const Rgb hills[] = {rgb(200, 212, 214), rgb(200, 220, 188), rgb(188, 212, 168), rgb(176, 204, 154),
                         rgb(166, 196, 144)};
    // Five hills are drawn back to front, with bases from 0.46 to 0.90 of the height. Each is a
    // gradient from 8 lighter at its top to 6 darker at the bottom edge.
    for (int i = 0; i < 5; ++i) {
        const double base = h * (0.46 + 0.11 * i);
        QPainterPath hill;
        hill.moveTo(0, h);
        for (double x = 0; x <= w + 8; x += 6) {
            // Wavelengths shrink from 1.1 to 0.62 of the width as the hills come nearer; seed *
            // 0.7 shifts every hill's phase, so a different seed moves the hills sideways.
            const double roll = std::sin(2 * M_PI * x / (w * (1.1 - 0.12 * i)) + seed * 0.7 + i * 1.9);
            hill.lineTo(x, base - 34 * roll - 40 * (fbm(x / 260.0, i * 2.0, seed + uint32_t(i), 3) - 0.5));
        }
        hill.lineTo(w + 8, h);
        hill.closeSubpath();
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
        // The town glow centres at (0.35, 0.78). Dividing by 0.01 keeps it tight (exp(−1) ≈ 0.37
        // at a weighted distance of 0.1), and weighting u by 0.6 stretches it sideways.
        const double glow = std::exp(-std::pow(std::hypot((u - 0.35) * 0.6, v - 0.78), 2) / 0.01);
        return mix(sky, rgb(96, 84, 92), glow * 0.45);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // 260 stars come from hash(i, k, 61), so the sky is the same on every run; y stays within the
    // upper 0.72 of the height, where the nearest hill's base lies.
    for (int i = 0; i < 260; ++i) {
        const double x = unit(hash(i, 1, 61)) * w, y = unit(hash(i, 2, 61)) * h * 0.72;
        const double bright = unit(hash(i, 3, 61));
        // Squaring the brightness makes most stars faint: a hashed 0.5 gives alpha 67, and 1 gives
        // 150.
        p.setBrush(qcolor(rgb(210, 220, 240), int(40 + 110 * bright * bright)));
        const double r = 0.5 + 0.9 * bright;
        p.drawEllipse(QPointF(x, y), r, r);
    }
    const Rgb hills[] = {rgb(26, 36, 56), rgb(18, 26, 42), rgb(12, 18, 30)};
    // The hills are painted after the stars, so they hide any star below their outline.
    for (int i = 0; i < 3; ++i) {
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
        // For hashed values from 0 to 1, windows gather between 0.28 and 0.44 of the width and 0.8
        // and 0.83 of the height, around the glow at u 0.35, and are drawn over the hills.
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
        // Two noises, with their second one offset by (5.2, 1.3), give separate displacements for
        // the two axes.
        const double qx = fbm(u * 3, v * 3, 71, 4), qy = fbm(u * 3 + 5.2, v * 3 + 1.3, 72, 4);
        // The final noise is read at coordinates pushed by 4 times those displacements, which
        // folds its contours into swirls.
        const double f = fbm(u * 3 + 4 * qx, v * 3 + 4 * qy, 73, 5);
        // sin(14 f) adds ribbons along the contours of f; they set 30 percent of the ramp position
        // and a ±3 brightness swing.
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
            // Noise scaled 18 along t but 1.5 along u makes horizontal cloud bands.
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
        // sin(0.9 y) repeats about every 7 px, breaking the path into wave lines.
        const double swell = std::sin(y * 0.9 + fbm(x / 40.0, y / 6.0, 82, 3) * 8) * 0.5 + 0.5;
        // (1 − 0.6 t) fades the path to 40 percent of its strength at the bottom edge.
        return mix(sea, rgb(178, 92, 48), path * swell * 0.55 * (1 - t * 0.6));
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The sun's centre lies exactly on the horizon row.
    const QPointF sun(w * 0.62, h * horizon);
    QRadialGradient halo(sun, h * 0.2);
    halo.setColorAt(0, qcolor(rgb(214, 118, 54), 140));
    halo.setColorAt(1, qcolor(rgb(184, 84, 40), 0));
    p.setBrush(halo);
    // The halo is drawn before any clip is set, so it glows over sky and sea alike.
    p.drawEllipse(sun, h * 0.2, h * 0.2);
    // Clipping to the sky before the disc hides its lower half, so the 34 px sun appears half set.
    p.setClipRect(QRectF(0, 0, w, h * horizon));
    p.setBrush(qcolor(rgb(212, 120, 56)));
    p.drawEllipse(sun, 34, 34);
    p.end();
    addGrain(img, 2.0, 83);
    return img;
}

// The pale card background that echoes a skin: the skin's picture, scaled to the card and washed
// out towards paper so that text of any dark colour stays legible on it.
QImage paleCard(const QImage& skin, Rgb paper, double keep) {
    // The skin is stretched to kCard without keeping its aspect ratio, then converted to RGB32 so
    // each scan line can be read as QRgb values.
    QImage card = skin.scaled(kCard, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < card.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(card.scanLine(y));
        for (int x = 0; x < card.width(); ++x) {
            const QRgb p = line[x];
            // keep weighs the picture against paper as the header states; keep 0.3, for example,
            // leaves 30 percent skin and 70 percent paper.
            line[x] = toQRgb(mix(paper, rgb(qRed(p), qGreen(p), qBlue(p)), keep));
        }
    }
    return card;
}

// Works in linear light: each pixel is decoded from sRGB, scaled so its luminance equals target,
// then encoded back, so the ratios between channels hold while brightness is flattened.
QImage midTone(const QImage& picture, double target) {
    auto toLinear = [](int c) {
        const double v = c / 255.0;
        // The sRGB decoding curve: linear below 0.04045, a 2.4 power above.
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    auto toByte = [](double v) {
        // Clamping before encoding cuts off any scaled channel above 1, so a strongly saturated
        // pixel can end below target.
        v = std::clamp(v, 0.0, 1.0);
        return int(std::lround(255 * (v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055)));
    };
    // Converting to RGB32 makes each scan line an array of QRgb, whatever the input format.
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const double r = toLinear(qRed(line[x])), g = toLinear(qGreen(line[x])),
                         b = toLinear(qBlue(line[x]));
            // Rec. 709 luminance weights, applied to the linear channels.
            const double lum = 0.2126 * r + 0.7152 * g + 0.0722 * b;
            // A black pixel has luminance 0 and keeps scale 1, so it stays black. For example,
            // grey 128 decodes to 0.216; with target 0.18 the scale is 0.834, and it encodes back
            // to 118.
            const double scale = lum > 0 ? target / lum : 1;
            line[x] = qRgb(toByte(r * scale), toByte(g * scale), toByte(b * scale));
        }
    }
    return out;
}

// The picture behind the terminology card: a pale lighthouse on its rocks; kept light, since the
// card's black text stands over it.
QImage lighthouse(QSize size) {
    const double w = size.width(), h = size.height();
    QImage img = shade(size, [](double, double v, int, int) {
        // A pale sky ramp with a sharp step between 0.7 and 0.72 of the height, marking the sea's
        // far edge.
        return ramp({{0, rgb(228, 236, 242)},
                     {0.7, rgb(242, 244, 244)},
                     {0.72, rgb(222, 232, 236)},
                     {1, rgb(232, 236, 236)}},
                    v);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The tower stands at 0.62 of the width, from 0.2 to 0.74 of the height, tapering from 48 px
    // wide at its base to 28 px at its top.
    const double cx = w * 0.62, baseY = h * 0.74, topY = h * 0.2;
    QPainterPath tower;
    tower.moveTo(cx - 24, baseY);
    tower.lineTo(cx - 14, topY);
    tower.lineTo(cx + 14, topY);
    tower.lineTo(cx + 24, baseY);
    tower.closeSubpath();
    p.setBrush(QColor(238, 240, 240));
    p.drawPath(tower);
    // save and setClipPath confine the bands to the tapered tower; restore removes the clip so the
    // parts drawn next can reach outside it.
    p.save();
    p.setClipPath(tower);
    p.setBrush(QColor(230, 200, 196));
    for (int i = 0; i < 3; ++i) {
        // Three bands at 0.18, 0.46 and 0.74 of the tower height, each 0.12 tall. They are drawn
        // 60 px wide, wider than the tower, and the clip trims them to its sides.
        const double y = topY + (baseY - topY) * (0.18 + 0.28 * i);
        p.drawRect(QRectF(cx - 30, y, 60, (baseY - topY) * 0.12));
    }
    p.restore();
    p.setBrush(QColor(206, 214, 220));
    // The gallery comes first, then the lantern above it (from topY − 26 to topY − 6), then the
    // roof peaking 40 px above the tower top.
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
    // The beam centres on the lantern's middle (topY − 16) and fades to transparent at its 90 px
    // rim.
    QRadialGradient beam(QPointF(cx, topY - 16), 90);
    beam.setColorAt(0, QColor(250, 240, 200, 120));
    beam.setColorAt(1, QColor(250, 240, 200, 0));
    p.setBrush(beam);
    p.drawEllipse(QPointF(cx, topY - 16), 90, 90);
    p.setBrush(QColor(214, 216, 214));
    // The rocks are drawn after the tower, covering its foot; the water band and five faint wave
    // lines follow below.
    p.drawPath(waveBand(w, baseY, 6, 180, 0.8, h * 0.8));
    p.setBrush(QColor(216, 228, 234));
    p.drawPath(waveBand(w, h * 0.79, 3, 90, 0.2, h));
    p.setPen(QPen(QColor(240, 246, 248), 1.2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i)
        p.drawPath(waveLine(w, h * (0.83 + 0.035 * i), 2, 70 + 10 * i, i * 1.3));
    p.end();
    addGrain(img, 1.5, 95);
    return img;
}

} // namespace pictures
