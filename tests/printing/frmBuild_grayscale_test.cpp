// "Grayscale" chosen in the print dialog for a print-out to a file: the chosen title and text
// colours, the report's red title and the questions' pictures all come out in grays.
#include "printing/PrintingTest.h"

#include <QDir>
#include <functional>

namespace {

class frmBuildGrayscale : public PrintingTest {
protected:
    // Counts the pixels of the printed page that are not white and those that are not grey.
    struct Pixels {
        int inked = 0, coloured = 0;
    };
    static Pixels pixelsOf(const QImage& page) {
        Pixels pixels;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (c != Qt::white) ++pixels.inked;
                if (c.red() != c.green() || c.green() != c.blue()) ++pixels.coloured;
            }
        return pixels;
    }
};

// Each print-out is printed in colour, then in grayscale: the first page in colour shows colour,
// and in grayscale it inks at least as many pixels, every one of them grey.
TEST_F(frmBuildGrayscale, APrintOutToAFileInGrayscaleHasNoColour) {
    addQuestions("Hose", 3);
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(QColor(0xCC, 0x22, 0x22));
    ASSERT_TRUE(QDir(fx().applicationFolder()).mkpath("Pictures"));
    ASSERT_TRUE(picture.save(QDir(fx().applicationFolder()).filePath("Pictures/engine.png"), "PNG"));
    fx().exec("UPDATE Questions SET Picture = 'engine.png'");
    const struct {
        const char* name;
        std::function<void(frmBuild&)> print;
    } printOuts[] = {
        {"Build Test, in the chosen title and text colours",
         [this](frmBuild& w) {
             seam->answerColor(QColor(0xFF, 0x00, 0x00));
             support::click(w.recTitleColor);
             seam->answerColor(QColor(0x00, 0x00, 0xFF));
             support::click(w.recTextColor);
             support::click(w.optNoAnswers);
             support::click(w.cmdBuild);
         }},
        {"Print Questions With Images", [](frmBuild& w) { support::click(w.cmdPrintPictures); }},
        {"the question-bank report, titled in red",
         [this](frmBuild&) { support::click(contents().cmdReport2); }},
    };
    for (const auto& p : printOuts) {
        SCOPED_TRACE(p.name);
        Pixels pixels[2];
        for (const bool grayscale : {false, true}) {
            frmBuild& w = openCentre(openStudy("Hose"));
            if (grayscale) seam->printNextInGrayscale();
            p.print(w);
            fw::CloseAllWindows();
            support::runEventLoop();
            const QImage page = support::pdfPageImage(seam->printJobs().back().pdfPath, 1);
            ASSERT_FALSE(page.isNull());
            pixels[grayscale] = pixelsOf(page);
        }
        EXPECT_GT(pixels[false].coloured, 500);
        EXPECT_EQ(pixels[true].coloured, 0);
        EXPECT_GE(pixels[true].inked, pixels[false].coloured);
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

} // namespace
