// "Print Questions With Images": the test without answers, each question's picture from the
// "Pictures" folder below its choices; the whole block kept on one page; names that find no
// readable picture in that folder; pictures too large for the page.
#include "printing/PrintingTest.h"

#include <QDir>
#include <QFile>
#include <QPainter>

namespace {

class frmBuildPictures : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        fx().addChapter("Hose");
        ASSERT_TRUE(QDir(fx().applicationFolder()).mkpath("Pictures/below"));
    }
    QString path(const QString& relative) { return QDir(fx().applicationFolder()).filePath(relative); }
    void savePicture(const QString& relative, QSize size) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(0xCC, 0x22, 0x22));
        ASSERT_TRUE(picture.save(path(relative), "PNG"));
    }
    void addQuestion(const QString& question, const QString& picture = {}) {
        fx().addQuestion({{"Chapter", "Hose"},
                          {"Question", question},
                          {"A", question + " a"},
                          {"B", question + " b"},
                          {"C", question + " c"},
                          {"D", question + " d"},
                          {"Picture", picture}});
    }
    const support::GraphicsLog& printPictures() {
        seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
        support::click(openCentre(openStudy("Hose")).cmdPrintPictures);
        return lastRecording();
    }
    static std::vector<const support::DrawCall*> pictures(const support::GraphicsLog& log) {
        std::vector<const support::DrawCall*> out;
        for (const support::DrawCall& call : log.calls)
            if (call.kind == support::DrawCall::Picture) out.push_back(&call);
        return out;
    }
};

// At printer size 10 every line is 12 points high. The picture stands one gap below choice D at
// its own size, and three lines of space follow it; a question without a picture is followed by one
// gap only. Empty choices keep their letters.
TEST_F(frmBuildPictures, EachPictureFollowsTheChoicesOfItsQuestion) {
    savePicture("Pictures/engine.png", {100, 60});
    addQuestion("Q1", "engine.png");
    addQuestion("Q2");
    fx().addQuestion({{"Chapter", "Hose"}, {"Question", "Q3"}, {"A", ""}, {"B", ""}, {"C", ""}, {"D", ""}});
    const support::GraphicsLog& log = printPictures();
    EXPECT_EQ(bodyLines(log),
              (QStringList{"1 50 1) Q1", "1 74 A) Q1 a", "1 86 B) Q1 b", "1 98 C) Q1 c", "1 110 D) Q1 d",
                           "1 230 2) Q2", "1 254 A) Q2 a", "1 266 B) Q2 b", "1 278 C) Q2 c", "1 290 D) Q2 d",
                           "1 314 3) Q3", "1 338 A) ", "1 350 B) ", "1 362 C) ", "1 374 D) "}));
    const auto drawn = pictures(log);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(QRectF(drawn[0]->x, drawn[0]->y, drawn[0]->w, drawn[0]->h), QRectF(50, 134, 100, 60));
    EXPECT_EQ(drawn[0]->pictureSize, QSize(100, 60));
    EXPECT_EQ(log.pageCount(), 1);
    const support::DrawCall* title = log.findText("Hose");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(QPointF(title->x, title->y), QPointF(50, 20));
}

// The block is measured whole, picture and the space after it included, before anything of it is
// drawn. Two blocks of 84 points of text and 36 of space each, below y 50, leave 440 points for
// their pictures above the footer (its letters begin at 722, the block's first line 8 points above
// its baseline): 200 + 240 stays on page 1, 200 + 241 moves the second block whole to page 2.
TEST_F(frmBuildPictures, ABlockThatDoesNotFitTheRestOfThePageBeginsTheNextWhole) {
    const struct {
        int second;
        QString line;
        QPointF picture;
        int page;
    } cases[] = {{240, "1 370 2) Q2", {50, 454}, 1}, {241, "2 50 2) Q2", {50, 134}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        fx().exec("DELETE FROM Questions");
        savePicture("Pictures/first.png", {80, 200});
        savePicture("Pictures/second.png", {80, c.second});
        addQuestion("Q1", "first.png");
        addQuestion("Q2", "second.png");
        const support::GraphicsLog& log = printPictures();
        EXPECT_TRUE(bodyLines(log).contains(c.line)) << bodyLines(log).join(" | ").toStdString();
        const auto drawn = pictures(log);
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(QPointF(drawn[1]->x, drawn[1]->y), c.picture);
        EXPECT_EQ(drawn[1]->page, c.page);
        EXPECT_EQ(log.pageCount(), c.page);
        EXPECT_EQ(log.textsOnPage(c.page).mid(0, 3),
                  (QStringList{"Hose", "Marrowvale Software", QString::number(c.page)}));
        fw::CloseAllWindows();
    }
}

// A name that finds no readable picture directly in "Pictures" prints the question without one,
// and the next question follows one gap below choice D.
TEST_F(frmBuildPictures, ANameThatFindsNoPictureInThePicturesFolderPrintsTheQuestionWithoutIt) {
    savePicture("outside.png", {40, 40});
    savePicture("Pictures/below/inner.png", {40, 40});
    QFile notPicture(path("Pictures/notes.png"));
    ASSERT_TRUE(notPicture.open(QIODevice::WriteOnly));
    notPicture.write("not a picture");
    notPicture.close();
    for (const QString& name : {QString("missing.png"), QString("notes.png"), QString("../outside.png"),
                                QString("below/inner.png"), path("outside.png")}) {
        SCOPED_TRACE(name.toStdString());
        fx().exec("DELETE FROM Questions");
        addQuestion("Q1", name);
        addQuestion("Q2");
        const support::GraphicsLog& log = printPictures();
        EXPECT_TRUE(pictures(log).empty());
        EXPECT_TRUE(bodyLines(log).contains("1 134 2) Q2")) << bodyLines(log).join(" | ").toStdString();
        EXPECT_EQ(seam->messageTexts(), QStringList{});
        fw::CloseAllWindows();
    }
}

// A picture wider than the 512 points between the margins, or taller than the room a page has
// below its question's lines (680 - 84 - 36 = 560 points), is drawn smaller with its shape kept;
// one that fits is drawn at its own size. A phone's photo, larger than Qt's reader takes by
// default, prints too.
TEST_F(frmBuildPictures, AnOversizedPictureIsScaledIntoThePageWithItsShape) {
    const struct {
        QSize picture;
        QSizeF drawn;
    } cases[] = {{{1024, 300}, {512, 150}},
                 {{200, 2000}, {56, 560}},
                 {{600, 600}, {512, 512}},
                 {{512, 560}, {512, 560}},
                 {{8000, 6000}, {512, 384}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 x %2").arg(c.picture.width()).arg(c.picture.height()).toStdString());
        fx().exec("DELETE FROM Questions");
        savePicture("Pictures/big.png", c.picture);
        addQuestion("Q1", "big.png");
        addQuestion("Q2");
        const support::GraphicsLog& log = printPictures();
        const auto drawn = pictures(log);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(QRectF(drawn[0]->x, drawn[0]->y, drawn[0]->w, drawn[0]->h),
                  QRectF(QPointF(50, 134), c.drawn));
        EXPECT_EQ(drawn[0]->source, QRectF(QPointF(0, 0), QSizeF(c.picture)));
        EXPECT_EQ(drawn[0]->page, 1);
        // The next question follows three lines below the picture, or on the next page.
        const double next = 134 + c.drawn.height() + 36;
        const QString expected = next + 84 <= 730 ? QString("1 %1 2) Q2").arg(next) : QString("2 50 2) Q2");
        EXPECT_TRUE(bodyLines(log).contains(expected)) << bodyLines(log).join(" | ").toStdString();
        fw::CloseAllWindows();
    }
}

// Read back from the printed file: the picture lies between choice D and the next question.
TEST_F(frmBuildPictures, ThePrintedPageHasThePictureBetweenItsQuestionAndTheNext) {
    savePicture("Pictures/engine.png", {120, 200});
    addQuestion("Ladder", "engine.png");
    addQuestion("Pump");
    support::click(openCentre(openStudy("Hose")).cmdPrintPictures);
    ASSERT_EQ(seam->printJobs().size(), 1u);
    const QString pdf = seam->printJobs()[0].pdfPath;
    EXPECT_EQ(support::pdfPageCount(pdf), 1);
    double choiceD = -1, next = -1;
    for (const support::PdfWord& word : support::pdfPageWords(pdf, 1)) {
        if (word.text == "d" && choiceD < 0) choiceD = word.yMax;
        if (word.text == "Pump" && next < 0) next = word.yMin;
    }
    ASSERT_GT(choiceD, 0);
    ASSERT_GT(next, 0);
    EXPECT_GT(next - choiceD, 200);
    EXPECT_EQ(pageLines(pdf, 1).mid(0, 6),
              (QStringList{"Hose", "1) Ladder", "A) Ladder a", "B) Ladder b", "C) Ladder c", "D) Ladder d"}));
}

} // namespace
