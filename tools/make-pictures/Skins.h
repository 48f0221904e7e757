// The skins' window pictures, the pale card backgrounds drawn from them, and the terminology
// card's backdrop (see Skins.cpp for what each one shows).
#pragma once

#include "Paint.h"

namespace pictures {

// The look of one beach skin; kBeach1 ... kBeach5 are the program's beach skins.
struct BeachLook {
    Stops sky; // top of the picture to the horizon
    Rgb seaFar, seaNear;
    Rgb foam; // colour of the wave edges (drawn translucent)
    Rgb sandWet, sandDry;
    double horizon; // fraction of the height
    double shore;   // where the sand begins
    uint32_t seed;
};
extern const BeachLook kBeach1, kBeach22, kBeach3, kBeach4, kBeach5;

QImage beach(QSize size, const BeachLook& look);
QImage bluff(QSize size);
QImage breakers(QSize size);
QImage cherry(QSize size);
// Two dune skins differ in their seed and in where the crests fall.
QImage dunes(QSize size, uint32_t seed, double crestShift);
QImage fire(QSize size);
// A quiet surface from `centre` to `edge`, brushed by `brush` grey levels.
QImage plain(QSize size, Rgb centre, Rgb edge, double brush, uint32_t seed);
QImage blueLinen(QSize size);
// `sunX` is where the sun stands, as a fraction of the width.
QImage marrowvaleDay(QSize size, uint32_t seed, double sunX);
QImage marrowvaleNight(QSize size);
QImage plasma(QSize size);
QImage sunset(QSize size);

// The card background that echoes `skin`: its picture washed out towards `paper`, keeping `keep`
// of it.
QImage paleCard(const QImage& skin, Rgb paper, double keep);
// The picture with every pixel brought to one middle luminance (`target`, linear, 0 to 1), keeping
// its hue, so it is drawn in colour alone: for a skin whose labels may be white or black, so that
// both stand out on it.
QImage midTone(const QImage& picture, double target);
QImage lighthouse(QSize size);

} // namespace pictures
