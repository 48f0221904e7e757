// The printing centre's "Print Test With Notes And Answers" over a set of 1,000 questions, to a PDF
// file, beside the same pages laid out and drawn with Qt alone: a QPainter on a PDF printer, the
// same typeface and sizes, each line wrapped at the same width and the pages broken at the same
// height. Prints the time ratio.
#include "BenchMain.h"
#include "SyntheticBank.h"
#include "bank/BankConnection.h"
#include "contents/frmContents.h"
#include "platform/Controls.h"
#include "platform/Folders.h"
#include "platform/Graphics.h"
#include "platform/Printing.h"
#include "platform/QtSeam.h"
#include "printing/frmBuild.h"
#include "study/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

constexpr int setSize = 1000;
const QString typeface = QStringLiteral("DejaVu Sans");

QTemporaryDir& outputFolder() {
    static QTemporaryDir folder;
    return folder;
}
QString outputFile(const char* name) {
    return QDir(outputFolder().path()).filePath(name);
}

// The real seam, but the print dialog is accepted at once for a PDF file.
class PdfSeam : public fw::QtSeam {
public:
    int MsgBox(const QString&, int = 0, const QString& = {}, const QString& = {}) override {
        return fw::MsgOK;
    }
    std::unique_ptr<fw::Graphics> OpenPrinter() override {
        return fw::startPrinting(fw::newPdfPrinter(outputFile("centre.pdf")));
    }
};

frmBuild& centreOverTheWholeBank() {
    if (frmBuild* w = fw::Existing<frmBuild>()) return *w;
    fw::Instance<frmContents>().txtK->SetText("All");
    fw::Instance<frmMain>().cmdBuild->Push();
    frmBuild& w = fw::Instance<frmBuild>();
    w.optNotesAnswers->SetValue(true);
    return w;
}

void CentrePrintsTestWithNotesAndAnswers(benchmark::State& state) {
    frmBuild& w = centreOverTheWholeBank();
    for (auto _ : state)
        w.cmdBuild->Push();
    state.counters["questions"] = fw::Instance<frmMain>().txtN->Text().toInt();
}

// The texts the print-out draws for each question, read beforehand.
struct Block {
    QStringList lines;
};

std::vector<Block> blocksOfTheSet() {
    std::vector<Block> blocks;
    fw::Database db = openBankConnection();
    int n = 0;
    for (fw::RecordSet rs = db.SQLSelect("SELECT * FROM Questions"); !rs.AtEOF(); rs.MoveNext()) {
        const auto f = [&rs](const char* column) { return rs.Field(column).StringValue(); };
        blocks.push_back(
            {{QString::number(++n) + ") " + f("Question"), "A) " + f("A"), "B) " + f("B"), "C) " + f("C"),
              "D) " + f("D"), "Answer -->  " + f("Answer"), "Notes) " + f("Memo")}});
    }
    return blocks;
}

// Qt alone: each line laid out with word wrapping at 468 points, a gap of one line where the
// print-out leaves one, a new page when the next block's first line and 13 lines would not fit.
void QtOnlyPrintsTheSameText(benchmark::State& state) {
    const std::vector<Block> blocks = blocksOfTheSet();
    const bool gapAfter[] = {true, false, false, false, true, true, true};
    for (auto _ : state) {
        std::unique_ptr<QPrinter> printer = fw::newPdfPrinter(outputFile("qt.pdf"));
        printer->setFullPage(true);
        printer->setResolution(72);
        QPainter painter(printer.get());
        QFont body(typeface);
        body.setPointSizeF(10);
        QFont title(typeface);
        title.setPointSizeF(15);
        const QFontMetricsF metrics(body, printer.get());
        const double line = std::ceil(metrics.height());
        int page = 0;
        double y = 50;
        const auto header = [&] {
            ++page;
            painter.setFont(title);
            painter.drawText(QPointF(50, 20), QStringLiteral("All Chapters"));
            painter.setFont(body);
            painter.drawText(QPointF(50, 730), QStringLiteral("Marrowvale Software"));
            painter.drawText(QPointF(300, 730), QString::number(page));
            y = 50;
        };
        for (const Block& block : blocks) {
            if (page == 0) header();
            const QRectF first =
                painter.boundingRect(QRectF(50, 0, 468, 1e6), Qt::TextWordWrap, block.lines[0]);
            if (792 < first.height() + 13 * line + y) {
                printer->newPage();
                header();
            }
            for (int i = 0; i < block.lines.size(); ++i) {
                QRectF drawn;
                painter.drawText(QRectF(50, y - metrics.ascent(), 468, 1e6), Qt::TextWordWrap, block.lines[i],
                                 &drawn);
                y += drawn.height();
                if (gapAfter[i]) y += line;
            }
        }
        painter.end();
    }
}

BENCHMARK(CentrePrintsTestWithNotesAndAnswers)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(QtOnlyPrintsTheSameText)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void makeBank() {
    fw::setSeam(std::make_unique<PdfSeam>());
    QDir(fw::Folders::Documents()).mkpath("Marrowvale Data");
    buildSyntheticBank(bankDatabasePath(), setSize, 10);
    fw::Database db = openBankConnection();
    const bool stored = db.Transaction(
        [&db] { return db.SQLExecute("UPDATE Settings1 SET fontmain = ?, fontItal = '10'", {typeface}); });
    if (!stored) {
        std::fprintf(stderr, "cannot set the print typeface: %s\n", qPrintable(db.ErrorMessage()));
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    return runRatioBenchmarks(argc, argv, makeBank, "CentrePrintsTestWithNotesAndAnswers",
                              "QtOnlyPrintsTheSameText");
}
