// The fixture of a skin test: the contents window's test world with every skin picture beside the
// program, each of its own size, so a backdrop tells which picture it is; and the eighteen skins
// as the program is designed to show them.
#pragma once

#include "contents/ContentsTest.h"

#include <QDir>
#include <QImage>

namespace support {

struct SkinCase {
    const char* name;
    const char* contentsPicture;
    const char* studyPicture;
    const char* cardPicture;
    char atOpen; // the labels' scheme at opening: 'W'hite, 'B'lack or 'M'ixed
    char chosen; // the contents window's labels after a choice in the chooser
    QColor row;  // invalid where the rows are not filled
    QColor selected;
    QColor text;
};

// clang-format off
inline const SkinCase kSkins[] = {
    {"Apple",           "Apple2",         "Apple2",         "Apple2c",         'B', 'B', {218, 218, 218}, {148, 148, 148}, {0, 0, 0}},
    {"Beach 1",         "beach1",         "beach1",         "beach1C",         'W', 'W', {81, 119, 158},  {84, 123, 141},  {255, 255, 255}},
    {"Beach 2",         "Beach22",        "Beach22",        "Beach22c",        'W', 'B', {110, 151, 183}, {160, 165, 169}, {255, 255, 255}},
    {"Beach 3",         "Beach3",         "Beach3",         "Beach3c",         'W', 'W', {133, 150, 168}, {84, 123, 141},  {255, 255, 255}},
    {"Beach 4",         "Beach4",         "Beach4",         "Beach4c",         'B', 'B', {88, 126, 165},  {84, 123, 141},  {255, 255, 255}},
    {"Beach 5",         "Beach5",         "Beach5",         "Beach5c",         'W', 'W', {88, 126, 165},  {84, 123, 141},  {255, 255, 255}},
    {"Blue Linin",      "back1",          "back1",          "bluec",           'W', 'W', {94, 131, 182},  {182, 184, 186}, {255, 255, 255}},
    {"Bluff",           "Bluff",          "Bluff",          "Bluffc",          'W', 'B', {108, 144, 159}, {84, 123, 141},  {255, 255, 255}},
    {"Breakers",        "breakers",       "breakers",       "BreakersC",       'M', 'M', {89, 114, 97},   {84, 123, 141},  {255, 255, 255}},
    {"Dune",            "Dune2",          "Dune3",          "Dune3c",          'B', 'B', {214, 221, 233}, {182, 184, 186}, {0, 0, 0}},
    {"Fire",            "Fire",           "Fire",           "FireC",           'W', 'W', {50, 50, 50},    {182, 184, 186}, {255, 255, 255}},
    {"Gray",            "Gray",           "Gray",           "Grayc",           'W', 'W', {154, 159, 163}, {182, 184, 186}, {255, 255, 255}},
    {"Marrowvale 1",    "Marrowvale11",   "Marrowvale13",   "Whitec",          'B', 'B', {},              {},              {80, 80, 80}},
    {"Marrowvale 2",    "MarrowvaleNite", "MarrowvaleNite", "MarrowvaleNitec", 'W', 'W', {60, 84, 108},   {182, 184, 186}, {255, 255, 255}},
    {"Plasma",          "Plasma",         "Plasma",         "Plasmac",         'W', 'W', {5, 89, 154},    {182, 184, 186}, {255, 255, 255}},
    {"Quennick Cherry", "Cherry",         "Cherry",         "Cherryc",         'W', 'W', {235, 235, 235}, {248, 247, 173}, {80, 80, 80}},
    {"Sunset",          "sunset",         "sunset",         "sunsetc",         'W', 'W', {127, 96, 84},   {232, 136, 49},  {255, 255, 255}},
    {"White",           "White",          "White",          "Whitec",          'B', 'B', {255, 255, 255}, {182, 184, 186}, {80, 80, 80}},
};
// clang-format on

class SkinTest : public ContentsTest {
protected:
    void SetUp() override {
        ContentsTest::SetUp();
        const QDir resources(QDir(fx().applicationFolder()).filePath("Resources"));
        QDir().mkpath(resources.path());
        QStringList names;
        for (const SkinCase& skin : kSkins)
            for (const char* name : {skin.contentsPicture, skin.studyPicture, skin.cardPicture})
                if (!names.contains(name)) names << name;
        for (int i = 0; i < names.size(); ++i) {
            QImage picture(pictureSize(i), QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            ASSERT_TRUE(picture.save(resources.filePath(names[i] + ".jpg"), "JPG"));
        }
        pictures_ = names;
    }

    // The name of the picture a backdrop shows ("" for none, "?" for a picture not written here).
    QString pictureOf(const QImage& backdrop) const {
        if (backdrop.isNull()) return {};
        for (int i = 0; i < pictures_.size(); ++i)
            if (backdrop.size() == pictureSize(i)) return pictures_[i];
        return "?";
    }

    // The colour a label takes under a scheme, given whether the Mixed scheme makes it black.
    static QColor schemeColour(char scheme, bool blackWhenMixed) {
        const bool black = scheme == 'B' || (scheme == 'M' && blackWhenMixed);
        return black ? QColor(0, 0, 0) : QColor(255, 255, 255);
    }

private:
    static QSize pictureSize(int i) { return QSize(40 + i, 9); }
    QStringList pictures_;
};

} // namespace support
