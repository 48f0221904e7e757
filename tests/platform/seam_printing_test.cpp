// Printing through the seam: pages in points on US Letter written to PDF and read back, Cancel,
// and the recording page for layout tests.
#include "platform/Graphics.h"
#include "support/TestSeam.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace fw;

namespace {

QString numberedWords(const QString& stem, int count) {
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words << QString("%1%2").arg(stem).arg(i, 3, 10, QChar('0'));
    return words.join(' ');
}

QStringList nonEmptyLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split('\n'))
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    return lines;
}

TEST(SeamPrinting, TwoPagesOfWrappedTextReadBack) {
    support::ScopedTestSeam seam;
    const QString first = numberedWords("alpha", 60);
    const QString second = numberedWords("omega", 20);
    double lines = 0;
    {
        std::unique_ptr<Graphics> page = seam->OpenPrinter();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->Width(), 612);
        EXPECT_EQ(page->Height(), 792);
        page->TextFont = "DejaVu Sans";
        page->TextSize = 10;
        lines = page->StringHeight(first, 468) / page->TextHeight();
        page->DrawString(first, 50, 50, 468);
        page->NextPage();
        page->DrawString(second, 50, 50, 468);
    } // releasing the page ends the document

    ASSERT_EQ(seam->printJobs().size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(seam->printJobs()[0].pdfPath));
    EXPECT_EQ(seam->printedPageCount(), 2);

    const QStringList one = nonEmptyLines(seam->printedPageText(1));
    EXPECT_GT(lines, 3);
    EXPECT_EQ(one.size(), lines); // the page shows the lines StringHeight counted
    EXPECT_EQ(one.join(' ').simplified(), first);

    const QString two = seam->printedPageText(2);
    EXPECT_EQ(nonEmptyLines(two).join(' ').simplified(), second);
    EXPECT_FALSE(two.contains("alpha"));
}

TEST(SeamPrinting, CoordinatesArePointsFromThePapersTopLeftCorner) {
    support::ScopedTestSeam seam;
    {
        std::unique_ptr<Graphics> page = seam->OpenPrinter();
        ASSERT_TRUE(page);
        page->TextSize = 10;
        page->DrawString("Footer", 50, 730);
        page->TextSize = 15;
        page->DrawString("Title", 300, 20);
    }
    const std::vector<support::PdfWord> words = support::pdfPageWords(seam->printJobs()[0].pdfPath, 1);
    ASSERT_EQ(words.size(), 2u);
    const support::PdfWord& footer = words[0].text == "Footer" ? words[0] : words[1];
    const support::PdfWord& title = words[0].text == "Title" ? words[0] : words[1];
    EXPECT_NEAR(footer.xMin, 50, 1.5);
    EXPECT_GT(footer.yMin, 718); // about one ascent of a 10-point line above the baseline
    EXPECT_LT(footer.yMin, 730);
    EXPECT_GT(footer.yMax, 730); // the descent below it
    EXPECT_LT(footer.yMax, 736);
    EXPECT_NEAR(title.xMin, 300, 1.5);
    EXPECT_GT(title.yMin, 2);
    EXPECT_LT(title.yMax, 26);
    EXPECT_GT(title.yMax - title.yMin, footer.yMax - footer.yMin); // 15 points against 10
}

TEST(SeamPrinting, CancelPrintsNothing) {
    support::ScopedTestSeam seam;
    seam->cancelNextPrint();
    EXPECT_EQ(seam->OpenPrinter(), nullptr);
    EXPECT_EQ(seam->printDialogsShown(), 1);
    EXPECT_TRUE(seam->printJobs().empty());
    EXPECT_EQ(seam->printedPageCount(), 0);

    // The script is used up: the next dialog prints.
    {
        std::unique_ptr<Graphics> page = seam->OpenPrinter();
        ASSERT_TRUE(page);
        page->DrawString("x", 50, 50);
    }
    EXPECT_EQ(seam->printDialogsShown(), 2);
    ASSERT_EQ(seam->printJobs().size(), 1u);
    EXPECT_EQ(seam->printedPageCount(), 1);
}

TEST(SeamPrinting, RecordingTargetKeepsWhatWasDrawnAfterThePageIsReleased) {
    support::ScopedTestSeam seam;
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    {
        std::unique_ptr<Graphics> page = seam->OpenPrinter();
        ASSERT_TRUE(page);
        page->TextSize = 15;
        page->ForeColor = QColor(0xFF, 0, 0);
        page->DrawString("Chapter 1", 50, 20);
        page->NextPage();
        page->TextSize = 10;
        page->ForeColor = QColor(0x33, 0x33, 0x33);
        page->DrawString("2", 300, 730);
    }
    ASSERT_EQ(seam->printJobs().size(), 1u);
    const support::GraphicsLog& log = *seam->printJobs()[0].log;
    EXPECT_EQ(log.pageCount(), 2);
    EXPECT_EQ(log.textsOnPage(1), QStringList({"Chapter 1"}));
    const support::DrawCall* number = log.findText("2");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->page, 2);
    EXPECT_EQ(number->x, 300);
    EXPECT_EQ(number->y, 730);
    EXPECT_EQ(number->size, 10);
    EXPECT_EQ(number->color, QColor(0x33, 0x33, 0x33));
    EXPECT_EQ(log.findText("Chapter 1")->color, QColor(0xFF, 0, 0));
}

} // namespace
