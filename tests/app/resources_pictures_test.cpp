// The pictures and the start-up sound that the build draws beside the program: every picture the
// program names is there under its own file name, opens, has the size it is drawn at, and leaves
// the text drawn over it legible; "splash1.aif" is a well-formed AIFF sound.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

namespace {

const QString kBuild = QStringLiteral(VELTRANE_BINARY_DIR);

// What is drawn over a picture, and so how light or dark it must be.
enum class Under {
    WhiteText,  // a skin whose labels are white
    BlackText,  // a skin whose labels are black, or a window whose grey text stands on it
    EitherText, // Beach 2 and Bluff, whose labels are white at opening and black once chosen
    CardText,   // the question card: the question and its choices, black by default
    Nothing,    // a picture that carries its own drawing (splash, banners, buttons)
};

struct PictureCase {
    const char* file;
    int width, height;
    Under under;
};

constexpr int kW = 1280, kH = 800;  // window pictures, drawn stretched over the main windows
constexpr int kCW = 808, kCH = 542; // card pictures, the size of the question card

const PictureCase kPictures[] = {
    // Window pictures of the eighteen skins.
    {"Apple2", kW, kH, Under::BlackText},
    {"back1.jpg", kW, kH, Under::WhiteText},
    {"beach1.jpg", kW, kH, Under::WhiteText},
    {"Beach22.jpg", kW, kH, Under::EitherText},
    {"Beach3.jpg", kW, kH, Under::WhiteText},
    {"Beach4.jpg", kW, kH, Under::BlackText},
    {"Beach5.jpg", kW, kH, Under::WhiteText},
    {"Bluff.jpg", kW, kH, Under::EitherText},
    {"breakers", kW, kH, Under::Nothing}, // mixed labels: checked on its own below
    {"Cherry.jpg", kW, kH, Under::WhiteText},
    {"Dune2.jpg", kW, kH, Under::BlackText},
    {"Dune3.jpg", kW, kH, Under::BlackText},
    {"Fire.jpg", kW, kH, Under::WhiteText},
    {"Gray.jpg", kW, kH, Under::WhiteText},
    {"Marrowvale11.jpg", kW, kH, Under::BlackText},
    {"Marrowvale13.jpg", kW, kH, Under::BlackText},
    {"MarrowvaleNite.jpg", kW, kH, Under::WhiteText},
    {"Plasma.jpg", kW, kH, Under::WhiteText},
    {"sunset", kW, kH, Under::WhiteText},
    {"White.jpg", kW, kH, Under::BlackText},
    // Card pictures.
    {"Apple2c.jpg", kCW, kCH, Under::CardText},
    {"beach1C.jpg", kCW, kCH, Under::CardText},
    {"Beach22c.jpg", kCW, kCH, Under::CardText},
    {"Beach3c.jpg", kCW, kCH, Under::CardText},
    {"Beach4c.jpg", kCW, kCH, Under::CardText},
    {"Beach5c.jpg", kCW, kCH, Under::CardText},
    {"bluec.jpg", kCW, kCH, Under::CardText},
    {"Bluffc.jpg", kCW, kCH, Under::CardText},
    {"BreakersC", kCW, kCH, Under::CardText},
    {"Cherryc.jpg", kCW, kCH, Under::CardText},
    {"Dune3c.jpg", kCW, kCH, Under::CardText},
    {"FireC", kCW, kCH, Under::CardText},
    {"Grayc.jpg", kCW, kCH, Under::CardText},
    {"MarrowvaleNitec.jpg", kCW, kCH, Under::CardText},
    {"Plasmac.jpg", kCW, kCH, Under::CardText},
    {"sunsetc.jpg", kCW, kCH, Under::CardText},
    {"Whitec.jpg", kCW, kCH, Under::CardText},
    // Pictures of single windows and controls.
    {"Splash-QR5-Kestrin-III1.jpg", 848, 574, Under::Nothing},
    {"About-QR51.jpg", 320, 218, Under::Nothing},
    {"radOff.jpg", 22, 21, Under::Nothing},
    {"radOn.jpg", 22, 21, Under::Nothing},
    {"Bluff_med.jpg", 700, 470, Under::Nothing},
    {"lighthouseTerms2.jpg", 241, 430, Under::CardText},
    {"Terminology.jpg", 271, 83, Under::Nothing},
    {"vocabulary.jpg", 173, 54, Under::Nothing},
    {"Zorbel.jpg", 225, 351, Under::Nothing},
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.file;
}

QImage loadPicture(const QString& file) {
    // Files without an extension are recognised by their content, as the program opens them.
    QImageReader reader(kBuild + "/Resources/" + file);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

double channel(int c) {
    const double s = c / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double luminance(QRgb p) {
    return 0.2126 * channel(qRed(p)) + 0.7152 * channel(qGreen(p)) + 0.0722 * channel(qBlue(p));
}

// The contrast ratio of white and of black text on a pixel, as accessibility guidelines define it.
double contrastWithWhite(QRgb p) {
    return 1.05 / (luminance(p) + 0.05);
}
double contrastWithBlack(QRgb p) {
    return (luminance(p) + 0.05) / 0.05;
}

// The share of the pixels in rows [top, bottom) (fractions of the height) on which text of the
// given contrast function reaches `ratio`, sampled every few pixels.
template <typename Contrast>
double shareReaching(const QImage& img, Contrast contrast, double ratio, double top = 0, double bottom = 1) {
    int good = 0, all = 0;
    for (int y = int(top * img.height()); y < int(bottom * img.height()); y += 3)
        for (int x = 0; x < img.width(); x += 3) {
            ++all;
            if (contrast(img.pixel(x, y)) >= ratio) ++good;
        }
    return all ? double(good) / all : 0;
}

class ProjectPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(ProjectPicture, OpensAtItsSizeUnderItsOwnFileName) {
    const PictureCase& c = GetParam();
    const QImage img = loadPicture(c.file);
    ASSERT_FALSE(img.isNull()) << c.file;
    EXPECT_EQ(img.width(), c.width) << c.file;
    EXPECT_EQ(img.height(), c.height) << c.file;
}

TEST_P(ProjectPicture, KeepsTheTextOverItLegible) {
    const PictureCase& c = GetParam();
    const QImage img = loadPicture(c.file);
    ASSERT_FALSE(img.isNull()) << c.file;
    // Labels are small text: they need 4.5:1 nearly everywhere; a few bright stars or embers may
    // fall below it. Question text on a card must read as on paper.
    switch (c.under) {
    case Under::WhiteText:
        EXPECT_GE(shareReaching(img, contrastWithWhite, 4.5), 0.97) << c.file;
        break;
    case Under::BlackText:
        EXPECT_GE(shareReaching(img, contrastWithBlack, 4.5), 0.99) << c.file;
        break;
    case Under::EitherText:
        EXPECT_GE(shareReaching(img, contrastWithWhite, 4.5), 0.97) << c.file;
        EXPECT_GE(shareReaching(img, contrastWithBlack, 4.5), 0.99) << c.file;
        break;
    case Under::CardText:
        EXPECT_GE(shareReaching(img, contrastWithBlack, 12.0), 0.99) << c.file;
        break;
    case Under::Nothing:
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Resources, ProjectPicture, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<PictureCase>& info) {
                             QString name = QString(info.param.file).section('.', 0, 0);
                             name.replace('-', '_');
                             return name.toStdString();
                         });

// The Breakers skin colours most labels white and those along the bottom of both windows black:
// its sea is dark above and its foam light below.
TEST(ProjectPictures, BreakersIsDarkAboveAndLightBelow) {
    const QImage img = loadPicture("breakers");
    ASSERT_FALSE(img.isNull());
    EXPECT_GE(shareReaching(img, contrastWithWhite, 4.5, 0.0, 0.44), 0.99);
    EXPECT_GE(shareReaching(img, contrastWithBlack, 4.5, 0.72, 1.0), 0.99);
}

// AIFF is big-endian throughout.
uint32_t be(const QByteArray& b, int at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | uint8_t(b[at + i]);
    return v;
}

// The 80-bit extended sample rate: 15-bit exponent biased by 16383, 64-bit mantissa.
double extended(const QByteArray& b, int at) {
    const int exponent = int(be(b, at, 2) & 0x7FFF) - 16383;
    const double mantissa = double(be(b, at + 2, 4)) * 4294967296.0 + double(be(b, at + 6, 4));
    return std::ldexp(mantissa, exponent - 63);
}

TEST(StartUpSound, IsAShortMonoSixteenBitAiffThatEndsInSilence) {
    QFile file(kBuild + "/splash1.aif");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray b = file.readAll();
    ASSERT_GE(b.size(), 54);
    ASSERT_EQ(b.left(4), "FORM");
    EXPECT_EQ(be(b, 4, 4), uint32_t(b.size() - 8));
    ASSERT_EQ(b.mid(8, 4), "AIFF");

    int channels = 0, bits = 0;
    uint32_t frames = 0;
    double rate = 0;
    QByteArray data;
    for (int at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const int size = int(be(b, at + 4, 4));
        ASSERT_LE(at + 8 + size, b.size()) << id.constData();
        if (id == "COMM") {
            ASSERT_EQ(size, 18);
            channels = int(be(b, at + 8, 2));
            frames = be(b, at + 10, 4);
            bits = int(be(b, at + 14, 2));
            rate = extended(b, at + 16);
        } else if (id == "SSND") {
            data = b.mid(at + 16, size - 8); // after the offset and block-size fields
        }
        at += 8 + size + (size & 1);
    }
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(bits, 16);
    EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
    ASSERT_GT(rate, 0);
    const double seconds = frames / rate;
    EXPECT_GE(seconds, 1.0);
    EXPECT_LE(seconds, 2.0);
    ASSERT_EQ(data.size(), int(frames) * 2);

    std::vector<int> samples;
    for (int i = 0; i < data.size(); i += 2)
        samples.push_back(int16_t(be(data, i, 2)));
    int peak = 0;
    for (int s : samples)
        peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 3000) << "audible";
    EXPECT_LT(peak, 32767) << "not clipped";
    EXPECT_LE(std::abs(samples.back()), 16) << "fades out without a click";
}

} // namespace
