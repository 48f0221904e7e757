// A page other than US Letter chosen in the print dialog: nothing is drawn off the sheet. A page
// narrower than the layout is drawn on scaled down to fit; a page only shorter keeps the scale and
// breaks the body above a footer raised to the page's own bottom; Letter and larger print as laid
// out.
#include "printing/PrintingTest.h"

#include <algorithm>
#include <cmath>

namespace {

class frmBuildPageSize : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        fx().addChapter("Hose");
        seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    }
};

TEST_F(frmBuildPageSize, EveryLineIsPrintedAndNothingLeavesThePage) {
    QStringList notes;
    for (int i = 1; i <= 80; ++i)
        notes << QString("note %1 %2").arg(i).arg(QString(40, u'w'));
    fx().addQuestion({{"Chapter", "Hose"}, {"Question", "Q1"}, {"Memo", notes.join(QChar(13))}});
    const struct {
        int width, height;
        double scale;
    } cases[] = {{792, 612, 1}, {420, 595, 420.0 / 568}, {612, 792, 1}, {595, 842, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 x %2").arg(c.width).arg(c.height).toStdString());
        seam->setRecordingPage(c.width, c.height);
        frmBuild& w = openCentre(openStudy("Hose"));
        support::click(w.optNotes);
        support::click(w.cmdBuild);
        const support::GraphicsLog& log = lastRecording();
        EXPECT_DOUBLE_EQ(log.scale, c.scale);
        QStringList printed;
        for (const support::DrawCall& call : log.calls) {
            if (call.kind != support::DrawCall::Text) continue;
            printed << call.lines;
            // The recorded metrics: lines 1.2 times the size apart, ascent 0.8 of it, characters
            // half of it wide.
            const double size = call.size > 0 ? call.size : 12;
            const double bottom =
                call.y - std::round(size * 0.8) + call.lines.size() * std::round(size * 1.2);
            qsizetype longest = 0;
            for (const QString& line : call.lines)
                longest = std::max(longest, line.size());
            EXPECT_LE(bottom * log.scale, c.height) << call.text.toStdString();
            EXPECT_LE((call.x + longest * size / 2) * log.scale, c.width) << call.text.toStdString();
        }
        for (int i = 1; i <= 80; ++i)
            EXPECT_EQ(printed.filter(QString("note %1 ").arg(i)).size(), 1) << i;
        fw::CloseAllWindows();
    }
}

} // namespace
