// The block printer: whole lines per block, wrapped at the width, a block's text going on where
// the last one stopped, nothing left for a block once only blank lines remain.
#include "platform/StyledTextPrinter.h"
#include "support/PrintQt.h"
#include "support/RecordingGraphics.h"

#include <gtest/gtest.h>

namespace {

// The recorded metrics at size 10: lines 12 points apart, ascent 8, 5 points a character.
struct Printed {
    QStringList blocks; // each block's text, with CR as "|"
    std::vector<double> baselines;
    int blocksDrawn = 0;
};

Printed printInBlocks(const QString& text, double width, double height, int maxBlocks = 20) {
    support::RecordingGraphics page;
    page.TextSize = 10;
    fw::StyledTextPrinter printer(page, text, width);
    Printed out;
    while (!printer.AtEOF() && out.blocksDrawn < maxBlocks) {
        printer.DrawBlock(50, 50, height);
        ++out.blocksDrawn;
    }
    for (const support::DrawCall& call : page.log()->calls) {
        EXPECT_EQ(call.x, 50);
        EXPECT_EQ(call.wrapWidth, width);
        out.blocks << QString(call.text).replace('\r', '|').replace('\n', '/');
        out.baselines.push_back(call.y);
    }
    return out;
}

TEST(StyledTextPrinter, EachBlockTakesTheWholeLinesThatFit) {
    struct Case {
        const char* name;
        QString text;
        double width, height;
        QStringList blocks;
    } const cases[] = {
        {"two lines a block", "L1\rL2\rL3\rL4\rL5", 468, 24, {"L1|L2", "L3|L4", "L5"}},
        {"room for one and a half", "L1\rL2\rL3", 468, 18, {"L1", "L2", "L3"}},
        {"exactly full", "L1\rL2\rL3", 468, 36, {"L1|L2|L3"}},
        {"empty lines count", "L1\r\r\rL4", 468, 24, {"L1|", "|L4"}},
        {"CR LF is one break", "L1\r\nL2\r\nL3", 468, 24, {"L1\r\nL2", "L3"}},
        // 10 characters a line at width 50: a paragraph is broken between its wrapped lines.
        {"wrapped lines", "aaaa bbbb cccc dddd eeee", 50, 24, {"aaaa bbbb cccc dddd", "eeee"}},
        {"blank lines at the end", "L1\rL2\r\r\r", 468, 24, {"L1|L2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList expected;
        for (const QString& block : c.blocks)
            expected << QString(block).replace('\r', '|').replace('\n', '/');
        EXPECT_EQ(printInBlocks(c.text, c.width, c.height).blocks, expected);
    }
}

// The block's top is its y: the first baseline lies one ascent below it.
TEST(StyledTextPrinter, BlockTopIsAboveTheFirstBaseline) {
    const Printed printed = printInBlocks("L1\rL2\rL3", 468, 24);
    EXPECT_EQ(printed.baselines, (std::vector<double>{58, 58}));
}

TEST(StyledTextPrinter, NothingToPrintIsAtTheEndAtOnce) {
    for (const QString& text : {QString(), QString("\r\r"), QString("  \r\n ")}) {
        SCOPED_TRACE(text.toStdString());
        support::RecordingGraphics page;
        fw::StyledTextPrinter printer(page, text, 468);
        EXPECT_TRUE(printer.AtEOF());
        printer.DrawBlock(50, 50, 540);
        EXPECT_TRUE(page.log()->calls.empty());
    }
}

// A block lower than a line still takes something, so a loop until the end always ends.
TEST(StyledTextPrinter, BlockTooLowForALineStillMakesProgress) {
    const Printed printed = printInBlocks("L1\rL2", 468, 5);
    EXPECT_EQ(printed.blocks, (QStringList{"L1", "L2"}));
    const Printed word = printInBlocks("abcdefghijklmnopqrstuvwxy", 50, 5);
    EXPECT_EQ(word.blocks.join(""), "abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(word.blocksDrawn, 3);
}

} // namespace
