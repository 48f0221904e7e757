// Printing through the seam: pages in points on US Letter written to PDF and read back, Cancel,
// and the recording page for layout tests.
#include "platform/Graphics.h"
#include "support/TestSeam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>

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

// Files may grow no larger than `bytes` while it lasts: a write beyond that fails as on a full
// disk, without the signal that would end the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signalBefore_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*signalBefore_)(int) = SIG_DFL;
};

// Prints two pages of text to the file.
void printTwoPages(support::TestSeam& seam, const QString& file) {
    seam.printNextToFile(file);
    std::unique_ptr<Graphics> page = seam.OpenPrinter();
    ASSERT_TRUE(page);
    page->DrawString(numberedWords("alpha", 60), 50, 50, 468);
    page->NextPage();
    page->DrawString(numberedWords("omega", 60), 50, 50, 468);
}

// A print-out that could not be written whole says so, with the file and the cause in the
// detail; a file the job made is taken away, while a file that was there before (a device, a
// link, a print-out of earlier) is never removed.
TEST(SeamPrinting, AFileThatCouldNotBeWrittenWholeIsReportedAndOnlyAFileOfTheJobsOwnRemoved) {
    QTemporaryDir folder;
    const QString earlier = QDir(folder.path()).filePath("earlier.pdf");
    const QString link = QDir(folder.path()).filePath("link.pdf");
    ASSERT_TRUE(QFile::link("/dev/full", link));
    const struct {
        const char* name;
        QString file;
        bool limited; // the file may not grow past a few hundred bytes, as on a disk that fills up
        bool remains;
    } cases[] = {
        {"a device that takes no more bytes", "/dev/full", false, true},
        {"a link to it made before", link, false, true},
        {"a new file on a disk that fills up", QDir(folder.path()).filePath("new.pdf"), true, false},
        {"a file printed earlier, on a disk that fills up", earlier, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile previous(earlier);
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly) && previous.write("%PDF-1.4 earlier") > 0);
        previous.close();
        support::ScopedTestSeam seam;
        {
            std::optional<FileSizeLimit> limit;
            if (c.limited) limit.emplace(512);
            printTwoPages(*seam, c.file);
        }
        ASSERT_EQ(seam->messages().size(), 1u);
        EXPECT_EQ(seam->messages()[0].text, "The print-out could not be made.");
        EXPECT_TRUE(seam->messages()[0].detail.contains(QDir::toNativeSeparators(c.file)))
            << seam->messages()[0].detail.toStdString();
        const QFileInfo left(c.file);
        EXPECT_EQ(left.exists() || left.isSymLink(), c.remains);
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(QFileInfo(link).isFile());
    EXPECT_TRUE(QFileInfo::exists("/dev/full"));
}

// A file there before is printed over, whole.
TEST(SeamPrinting, APrintOverAnEarlierFileReplacesIt) {
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath("earlier.pdf");
    QFile previous(file);
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly) && previous.write(QByteArray(100000, 'x')) > 0);
    previous.close();
    support::ScopedTestSeam seam;
    printTwoPages(*seam, file);
    EXPECT_TRUE(seam->messages().empty());
    EXPECT_EQ(support::pdfPageCount(file), 2);
    EXPECT_EQ(nonEmptyLines(support::pdfPageText(file, 2)).join(' ').simplified(),
              numberedWords("omega", 60));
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
