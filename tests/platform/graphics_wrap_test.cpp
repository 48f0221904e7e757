// Wrapped text: PainterGraphics breaks a long text into lines no wider than the wrap width and
// measures it as lines x TextHeight; RecordingGraphics follows its documented fixed model.
#include "platform/Graphics.h"
#include "support/RecordingGraphics.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace fw;

namespace {

// A picture at 72 dots per inch, so that its units are points as on a printed page (or at
// another resolution, as a screen is).
struct Page72 {
    QImage image{612, 792, QImage::Format_ARGB32};
    QPainter painter;
    std::unique_ptr<PainterGraphics> g;
    explicit Page72(int dpi = 72) {
        image.setDotsPerMeterX(std::lround(dpi / 0.0254));
        image.setDotsPerMeterY(std::lround(dpi / 0.0254));
        image.fill(Qt::white);
        painter.begin(&image);
        g = std::make_unique<PainterGraphics>(&painter, 612, 792);
        g->TextFont = "DejaVu Sans";
        g->TextSize = 10;
    }
};

TEST(PainterGraphicsWrap, LongTextTakesAsManyLinesAsItsWidthNeeds) {
    Page72 page;
    const QString word = "hydrant ";
    const QString text = word.repeated(100).trimmed();
    const double lineHeight = page.g->TextHeight();
    EXPECT_EQ(lineHeight, std::round(lineHeight)); // whole units

    // Each line holds the whole words that fit in 468 points.
    const int perLine = int((468 + page.g->StringWidth(" ")) / page.g->StringWidth(word));
    const int expectedLines = (100 + perLine - 1) / perLine;
    EXPECT_EQ(page.g->StringHeight(text, 468), expectedLines * lineHeight);
    EXPECT_GT(expectedLines, 3);

    EXPECT_EQ(page.g->StringHeight(text, 0), lineHeight);            // no wrap width: one line
    EXPECT_EQ(page.g->StringHeight("a\rb\r\rc", 0), 4 * lineHeight); // CR breaks, an empty line kept
    EXPECT_EQ(page.g->StringHeight("a\r\nb", 468), 2 * lineHeight);
}

TEST(PainterGraphicsWrap, WordWiderThanTheWidthIsBroken) {
    Page72 page;
    const QString word = QString("x").repeated(200);
    const double width = page.g->StringWidth(word);
    EXPECT_EQ(page.g->StringHeight(word, width / 4 + 1), 4 * page.g->TextHeight());
}

TEST(PainterGraphicsWrap, LargerTextIsTaller) {
    Page72 page;
    const double ten = page.g->TextHeight();
    page.g->TextSize = 15;
    EXPECT_GT(page.g->TextHeight(), ten);
    EXPECT_LT(page.g->TextHeight(), 15 * 1.5);
}

struct ModelCase {
    const char* text;
    double wrap;
    QStringList lines;
};

TEST(RecordingGraphicsModel, WrapsByTheFixedModel) {
    support::RecordingGraphics g;
    g.TextSize = 10; // 5 points a character, 12-point lines
    const ModelCase cases[] = {
        {"aaa bbb ccc", 35, {"aaa bbb", "ccc"}}, // 7 characters fit
        {"aaa bbb ccc", 0, {"aaa bbb ccc"}},
        {"aaaa bbbb", 30, {"aaaa", "bbbb"}},
        {"abcdefghij", 25, {"abcde", "fghij"}}, // a long word is cut
        {"one\rtwo\r\rthree", 0, {"one", "two", "", "three"}},
        {"aaa    bbb", 20, {"aaa", "bbb"}}, // blanks at a break go
        {"", 100, {""}},
    };
    for (const ModelCase& c : cases) {
        EXPECT_EQ(g.wrap(c.text, c.wrap), c.lines) << c.text;
        EXPECT_EQ(g.StringHeight(c.text, c.wrap), 12 * c.lines.size()) << c.text;
    }
    EXPECT_EQ(g.StringWidth("abcd"), 20);
    g.TextSize = 0;
    EXPECT_EQ(g.TextHeight(), 14); // the default size, 12
    g.TextSize = 15;
    EXPECT_EQ(g.TextHeight(), 18);
}

TEST(RecordingGraphicsModel, RecordsStyleAndPages) {
    support::RecordingGraphics g;
    g.TextFont = "DejaVu Serif";
    g.TextSize = 12;
    g.Bold = true;
    g.ForeColor = QColor(0, 0, 0xFF);
    g.DrawString("aaa bbb", 50, 60, 20);
    g.FillRect(1, 2, 3, 4);
    g.NextPage();
    g.DrawPicture(QImage(8, 6, QImage::Format_RGB32), 10, 20, 80, 60, 0, 0, 8, 6);
    g.DrawPicture(QImage(), 0, 0); // a null picture draws nothing

    const support::GraphicsLog& log = *g.log();
    ASSERT_EQ(log.calls.size(), 4u);
    const support::DrawCall& text = log.calls[0];
    EXPECT_EQ(text.lines, QStringList({"aaa", "bbb"}));
    EXPECT_EQ(text.font, "DejaVu Serif");
    EXPECT_TRUE(text.bold);
    EXPECT_EQ(text.color, QColor(0, 0, 0xFF));
    EXPECT_EQ(text.wrapWidth, 20);
    EXPECT_EQ(log.calls[1].kind, support::DrawCall::FilledRect);
    EXPECT_EQ(log.calls[2].kind, support::DrawCall::PageBreak);
    EXPECT_EQ(log.calls[2].page, 1);
    EXPECT_EQ(log.calls[3].page, 2);
    EXPECT_EQ(log.calls[3].pictureSize, QSize(8, 6));
    EXPECT_EQ(log.calls[3].w, 80);
    EXPECT_EQ(log.pageCount(), 2);
}

} // namespace

// A text size is in the device's units: size 20 is as many pixels high on a 96-dpi screen as
// points on paper, not a third more.
TEST(PainterGraphicsText, SizeIsInTheDevicesUnits) {
    Page72 paper;
    Page72 screen(96);
    paper.g->TextSize = screen.g->TextSize = 20;
    EXPECT_NEAR(screen.g->TextHeight(), paper.g->TextHeight(), 1.0);
    EXPECT_NEAR(screen.g->StringWidth("Flashover"), paper.g->StringWidth("Flashover"), 2.0);
}
