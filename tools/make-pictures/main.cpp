// Draws the program's own pictures (skins, question-card backgrounds, splash and About pictures, radio
// images, window banners), the skill sheets, and writes its start-up chime, so that nothing the program
// shows or plays is copied from elsewhere.
// Usage: make-pictures <pictures folder> <sound file> [<skill sheets folder>]
//
// Every picture is drawn from code and fixed seeds: two runs give the same files. This file names
// every picture and its file; Paint, Skins, Titles and Sound draw them.
#include "Paint.h"
#include "SkillSheets.h"
#include "Skins.h"
#include "Sound.h"
#include "Titles.h"
#include "dormant/SkillSheets.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace pictures;

struct Picture {
    QString name; // the picture's name in the program
    QString file; // its file in the pictures folder
    std::function<QImage()> draw;
};

std::vector<Picture> catalogue() {
    // The skins' window pictures are drawn once and reused for their pale card backgrounds.
    const QImage apple = plain(kWindow, rgb(236, 236, 232), rgb(214, 214, 210), 5, 1);
    // Beach 2 and Bluff show white labels at opening and black ones once chosen: mid-toned for both.
    const QImage beach1 = beach(kWindow, kBeach1), beach22 = midTone(beach(kWindow, kBeach22), 0.179);
    const QImage beach3 = beach(kWindow, kBeach3), beach4 = beach(kWindow, kBeach4);
    const QImage beach5 = beach(kWindow, kBeach5);
    const QImage linen = blueLinen(kWindow), bluffs = midTone(bluff(kWindow), 0.179),
                 surf = breakers(kWindow);
    const QImage wood = cherry(kWindow), dune2 = dunes(kWindow, 21, 0.0), dune3 = dunes(kWindow, 23, 1.6);
    const QImage embers = fire(kWindow), gray = plain(kWindow, rgb(104, 108, 112), rgb(78, 82, 86), 8, 2);
    const QImage nite = marrowvaleNight(kWindow), swirl = plasma(kWindow), dusk = sunset(kWindow);
    const QImage white = plain(kWindow, rgb(255, 255, 254), rgb(244, 244, 242), 3, 3);
    const Rgb paper = rgb(250, 250, 248);
    auto pic = [](QString name, QImage img) { return Picture{name, name + ".jpg", [img] { return img; }}; };
    auto bare = [](QString name, QImage img) { return Picture{name, name, [img] { return img; }}; };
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

// The skill-sheet viewer's sheets, one per skill of its list; the number of steps differs from
// sheet to sheet.
std::vector<Picture> skillSheets() {
    std::vector<Picture> drawn;
    int steps = 9;
    for (const skillsheets::Skill& skill : skillsheets::kSkills) {
        const QString name = skill.name;
        drawn.push_back(Picture{skill.sheet, skill.sheet,
                                [name, steps] { return skillSheet(QSize(850, 1100), name, steps); }});
        steps = 9 + (steps * 7) % 10;
    }
    return drawn;
}

// Writes the pictures into the folder; false (said on standard error) when one cannot be written.
bool saveAll(const QDir& folder, const std::vector<Picture>& pictures) {
    for (const Picture& picture : pictures) {
        const QString path = folder.filePath(picture.file);
        // The format is named, since some files carry no extension to tell it. Small pictures get a
        // higher quality: at their size the usual compression leaves visible blocks.
        const QImage image = picture.draw();
        const int quality = image.width() * image.height() <= 400 * 400 ? 95 : 85;
        if (!image.save(path, "JPG", quality)) {
            std::fprintf(stderr, "make-pictures: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: make-pictures <pictures folder> <sound file> [<skill sheets folder>]\n");
        return 2;
    }
    // Text is drawn with Qt's fonts, which need a GUI application; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // The two folders: the pictures' and the skill sheets'.
    for (int arg = 1; arg < argc; arg += 2) {
        if (!QDir().mkpath(QString::fromLocal8Bit(argv[arg]))) {
            std::fprintf(stderr, "make-pictures: cannot create %s\n", argv[arg]);
            return 1;
        }
    }
    if (!saveAll(QDir(QString::fromLocal8Bit(argv[1])), catalogue())) return 1;
    if (argc == 4 && !saveAll(QDir(QString::fromLocal8Bit(argv[3])), skillSheets())) return 1;

    QFile sound(QString::fromLocal8Bit(argv[2]));
    if (!sound.open(QIODevice::WriteOnly) || sound.write(aiff(chime())) < 0) {
        std::fprintf(stderr, "make-pictures: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
