// Printing through the seam: pages in points on US Letter written to PDF and read back, Cancel,
// and the recording page for layout tests.
#include "platform/Graphics.h"
#include "support/FileSizeLimit.h"
#include "support/TestSeam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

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

// Prints two pages of text to the file.
void printTwoPages(support::TestSeam& seam, const QString& file) {
    seam.printNextToFile(file);
    std::unique_ptr<Graphics> page = seam.OpenPrinter();
    ASSERT_TRUE(page);
    page->DrawString(numberedWords("alpha", 60), 50, 50, 468);
    page->NextPage();
    page->DrawString(numberedWords("omega", 60), 50, 50, 468);
}

// A folder of files that were there before a print-out: a print-out of earlier, an unrelated
// file, a link to each, and a link to a device that takes no more bytes.
class EarlierFiles {
public:
    EarlierFiles() {
        support::ScopedTestSeam seam;
        printTwoPages(*seam, earlier);
        write(unrelated, "Notes kept beside the print-outs.\n");
        QFile(earlier).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        QFile::link(earlier, linkToEarlier);
        QFile::link("/dev/full", linkToDevice);
        entries_ = entries();
        contents_ = {{earlier, read(earlier)}, {unrelated, read(unrelated)}};
    }
    QString path(const char* name) const { return QDir(folder_.path()).filePath(name); }
    // Every name in the folder, hidden ones among them.
    QStringList entries() const {
        return QDir(folder_.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // The names and the links are as they were, and the files hold what they held, byte for byte.
    void expectUnchanged() const {
        EXPECT_EQ(entries(), entries_);
        for (const auto& [file, before] : contents_) {
            const QByteArray now = read(file);
            EXPECT_TRUE(now == before)
                << file.toStdString() << ": " << now.size() << " bytes, " << before.size() << " before";
        }
        expectLinks();
    }
    void expectLinks() const {
        EXPECT_EQ(QFileInfo(linkToEarlier).symLinkTarget(), earlier);
        EXPECT_EQ(QFileInfo(linkToDevice).symLinkTarget(), "/dev/full");
        EXPECT_FALSE(QFileInfo("/dev/full").isFile()); // still the device
    }
    static QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }

private:
    QTemporaryDir folder_;

public:
    const QString earlier = path("earlier.pdf"), unrelated = path("notes.txt");
    const QString linkToEarlier = path("link-earlier.pdf"), linkToDevice = path("link-full.pdf");

private:
    QStringList entries_;
    std::vector<std::pair<QString, QByteArray>> contents_;
};

// A print-out that could not be written whole says so, with the file and the cause in the
// detail, and leaves what was there as it was: a file the job would have made is not there, an
// earlier file (or the file a link leads to) keeps every byte, and a device and a link to it stay.
TEST(SeamPrinting, APrintOutThatCouldNotBeWrittenWholeLeavesWhatWasThere) {
    EarlierFiles folder;
    ASSERT_EQ(support::pdfPageCount(folder.earlier), 2);
    const struct {
        const char* name;
        QString file;
        bool limited; // files may not grow past a few hundred bytes, as on a disk that fills up
    } cases[] = {
        {"a device that takes no more bytes", "/dev/full", false},
        {"a link to it", folder.linkToDevice, false},
        {"a new file", folder.path("new.pdf"), true},
        {"a print-out of earlier", folder.earlier, true},
        {"an unrelated file", folder.unrelated, true},
        {"a link to a print-out of earlier", folder.linkToEarlier, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::ScopedTestSeam seam;
        {
            std::optional<support::FileSizeLimit> limit;
            if (c.limited) limit.emplace(512);
            printTwoPages(*seam, c.file);
        }
        ASSERT_EQ(seam->messages().size(), 1u);
        EXPECT_EQ(seam->messages()[0].text, "The print-out could not be made.");
        EXPECT_TRUE(seam->messages()[0].detail.contains(QDir::toNativeSeparators(c.file)))
            << seam->messages()[0].detail.toStdString();
        folder.expectUnchanged();
    }
}

// A print-out over a file that was there, or through a link to one, replaces the file whole with
// nothing left beside it; the link stays a link, and the file keeps its permissions.
TEST(SeamPrinting, APrintOverAnEarlierFileReplacesIt) {
    const struct {
        const char* name;
        const char* file;
        const char* written; // the file that holds the print-out
    } cases[] = {
        {"a print-out of earlier", "earlier.pdf", "earlier.pdf"},
        {"an unrelated file", "notes.txt", "notes.txt"},
        {"a link to a print-out of earlier", "link-earlier.pdf", "earlier.pdf"},
        {"no file yet", "new.pdf", "new.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EarlierFiles folder;
        const QStringList entries = folder.entries();
        const QFile::Permissions permissions = QFileInfo(folder.path(c.written)).permissions();
        EarlierFiles::write(folder.earlier, QByteArray(100000, 'x'));
        support::ScopedTestSeam seam;
        printTwoPages(*seam, folder.path(c.file));
        EXPECT_TRUE(seam->messages().empty());
        const QString written = folder.path(c.written);
        EXPECT_EQ(support::pdfPageCount(written), 2);
        EXPECT_EQ(nonEmptyLines(support::pdfPageText(written, 2)).join(' ').simplified(),
                  numberedWords("omega", 60));
        if (QString(c.file) != "new.pdf") {
            EXPECT_EQ(folder.entries(), entries);
            EXPECT_EQ(QFileInfo(written).permissions(), permissions);
        }
        folder.expectLinks();
    }
}

// A page that draws in colour: a red title, a green box, a blue oval and a picture in yellow and
// magenta with a transparent band.
void drawInColour(Graphics& page) {
    page.TextSize = 40;
    page.ForeColor = QColor(255, 0, 0);
    page.DrawString("Red title", 50, 60);
    page.ForeColor = QColor(0, 160, 0);
    page.FillRect(50, 100, 200, 50);
    page.ForeColor = QColor(0, 0, 255);
    page.FillOval(300, 100, 200, 50);
    page.DrawRect(50, 200, 200, 50);
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(QColor(255, 220, 0));
    for (int y = 10; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixelColor(x, y, x < 20 ? QColor(255, 0, 255) : QColor(0, 0, 255, 0));
    page.DrawPicture(picture, 50, 300);
    page.DrawPicture(picture, 300, 300, 160, 120, 0, 0, 40, 30);
}

// "Grayscale" chosen in the print dialog: a print-out to a file comes out in grays, every pixel of
// it, and the same page in colour shows its colours.
TEST(SeamPrinting, APrintOutToAFileInGrayscaleHasNoColour) {
    for (const bool grayscale : {true, false}) {
        SCOPED_TRACE(grayscale ? "grayscale" : "colour");
        support::ScopedTestSeam seam;
        if (grayscale) seam->printNextInGrayscale();
        {
            std::unique_ptr<Graphics> page = seam->OpenPrinter();
            ASSERT_TRUE(page);
            drawInColour(*page);
        }
        const QImage image = support::pdfPageImage(seam->printJobs()[0].pdfPath, 1);
        ASSERT_FALSE(image.isNull());
        int coloured = 0, inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() != c.green() || c.green() != c.blue()) ++coloured;
                if (c != Qt::white) ++inked;
            }
        EXPECT_GT(inked, 20000); // the text, the shapes and the pictures are all there
        if (grayscale)
            EXPECT_EQ(coloured, 0);
        else
            EXPECT_GT(coloured, 20000);
    }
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
