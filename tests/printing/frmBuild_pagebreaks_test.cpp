// Where the print-outs break their pages: the keep-together test before each question (a block
// with exactly the room it needs stays, one point less goes to a new page), and a block that
// outgrows its page, which goes on at the top of the next one below its header and never runs
// over the footer.
#include "printing/PrintingTest.h"

#include <cmath>

namespace {

class frmBuildPageBreaks : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        fx().addChapter("Hose");
        seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    }
    // Lines joined by carriage returns: "<stem> 1" to "<stem> <count>".
    static QString numberedLines(const QString& stem, int from, int to) {
        QStringList lines;
        for (int i = from; i <= to; ++i)
            lines << QString("%1 %2").arg(stem).arg(i);
        return lines.join(QChar(13));
    }
    // Every body text ends above the footer's letters: its last baseline plus the descent (a
    // fifth of the size in the recorded metrics) stays above 730 less the footer's ascent (8).
    static void expectClearOfTheFooter(const support::GraphicsLog& log) {
        for (const support::DrawCall& call : log.calls) {
            if (call.kind != support::DrawCall::Text || call.y >= 730 || call.y < 50) continue;
            const double size = call.size > 0 ? call.size : 12;
            const double lastBaseline = call.y + (call.lines.size() - 1) * std::round(size * 1.2);
            EXPECT_LE(lastBaseline + std::round(size * 1.2) - std::round(size * 0.8), 722)
                << call.text.toStdString();
        }
    }
};

// At printer size 12 a line is 14 points high. A first question of 33 lines leaves the second
// question's baseline at 50 + (33 + 6) x 14 = 596, where its first line and the 13 lines kept
// below it need 14 x 14 = 196 points: exactly what a page 792 points high has left.
TEST_F(frmBuildPageBreaks, ABlockWithExactlyEnoughRoomStaysOnePointLessStartsANewPage) {
    fx().addQuestion({{"Chapter", "Hose"}, {"Question", numberedLines("line", 1, 33)}});
    fx().addQuestion({{"Chapter", "Hose"}, {"Question", "Second"}});
    const struct {
        int height;
        QString second;
        int pages;
    } cases[] = {{792, "1 596 2) Second", 1}, {791, "2 50 2) Second", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        seam->setRecordingPage(612, c.height);
        frmBuild& w = openCentre(openStudy("Hose"));
        w.txtPrintFont->SetText("12");
        support::click(w.optNoAnswers);
        support::click(w.cmdBuild);
        const support::GraphicsLog& log = lastRecording();
        const QStringList lines = bodyLines(log);
        EXPECT_TRUE(lines.contains(c.second)) << lines.join(" | ").toStdString();
        EXPECT_EQ(log.pageCount(), c.pages);
        EXPECT_EQ(log.textsOnPage(c.pages).mid(0, 3),
                  (QStringList{"Hose", "Marrowvale Software", QString::number(c.pages)}));
        fw::CloseAllWindows();
    }
}

// A question too tall for what is left of page 1 goes to page 2; the first question of all, when
// it needs more than an empty page keeps free, leaves page 1 with its header alone.
TEST_F(frmBuildPageBreaks, AFirstQuestionTooTallForThePageLeavesPageOneWithItsHeaderOnly) {
    fx().addQuestion({{"Chapter", "Hose"}, {"Question", numberedLines("line", 1, 50)}});
    frmBuild& w = openCentre(openStudy("Hose"));
    support::click(w.optNoAnswers);
    support::click(w.cmdBuild);
    const support::GraphicsLog& log = lastRecording();
    EXPECT_EQ(log.textsOnPage(1), (QStringList{"Hose", "Marrowvale Software", "1"}));
    EXPECT_EQ(log.textsOnPage(2).mid(0, 3), (QStringList{"Hose", "Marrowvale Software", "2"}));
    EXPECT_EQ(fw::Instance<frmMain>().txtP->Text(), "2");
}

// Notes too long for the page go on at the top of the next page below its header, in the body's
// style, whether they are broken into lines by the author or wrapped at the margin.
TEST_F(frmBuildPageBreaks, NotesTooLongForThePageGoOnBelowTheNextPagesHeader) {
    QStringList words;
    for (int i = 1; i <= 700; ++i)
        words << QString("word%1").arg(i, 3, 10, QChar('0'));
    const struct {
        const char* kind;
        QString notes;
        QString separator;
    } cases[] = {{"lines", numberedLines("note", 1, 80), QString(QChar(13))},
                 {"wrapped", words.join(' '), " "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        fx().exec("DELETE FROM Questions");
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "Long"}, {"Memo", c.notes}});
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "After"}});
        frmBuild& w = openCentre(openStudy("Hose"));
        w.txtFont->SetText("DejaVu Sans");
        support::click(w.optNotes);
        support::click(w.cmdBuild);
        const support::GraphicsLog& log = lastRecording();
        ASSERT_GE(log.pageCount(), 2);
        // Page 1 ends with the start of the notes; page 2 begins, below its header, with the rest.
        std::vector<const support::DrawCall*> notes;
        for (const support::DrawCall& call : log.calls)
            if (call.kind == support::DrawCall::Text && call.x == 50 && call.y >= 50 && call.y < 730 &&
                (call.text.startsWith("Notes) ") || notes.size() == 1))
                notes.push_back(&call);
        ASSERT_GE(notes.size(), 2u);
        EXPECT_EQ(notes[0]->page, 1);
        EXPECT_EQ(notes[1]->page, 2);
        EXPECT_EQ(notes[1]->y, 50);
        EXPECT_EQ(notes[1]->size, 10);
        EXPECT_EQ(notes[1]->font, "DejaVu Sans");
        EXPECT_EQ(notes[1]->color, notes[0]->color);
        EXPECT_EQ(log.textsOnPage(2).mid(0, 3), (QStringList{"Hose", "Marrowvale Software", "2"}));
        // Nothing is lost or repeated at the break.
        const QString printed = notes[0]->text.mid(QString("Notes) ").size()) + c.separator + notes[1]->text;
        EXPECT_EQ(printed, c.notes);
        // The next question follows the notes on page 2.
        EXPECT_TRUE(bodyTexts(log).contains("2) After"));
        expectClearOfTheFooter(log);
        fw::CloseAllWindows();
    }
}

} // namespace
