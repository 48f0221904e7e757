// Print jobs on US Letter in points, drawn through PainterGraphics.
#include "platform/Printing.h"

#include "platform/Graphics.h"
#include "platform/Seam.h"

#include <QDir>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace fw {

namespace {

// Owns the printer and its painter; a base of PrinterGraphics so that both exist before the
// PainterGraphics part is given the painter, and outlive it.
struct PrintJob {
    std::unique_ptr<QPrinter> device;
    std::unique_ptr<QPainter> pen;
};

// Where the job goes, for the detail of a failure.
QString destination(const QPrinter& printer) {
    if (!printer.outputFileName().isEmpty())
        return "the file " + QDir::toNativeSeparators(printer.outputFileName());
    return "the printer " + printer.printerName();
}

void reportPrintFailure(const QString& cause) {
    seam().MsgBox("The print-out could not be made.", 0, {}, cause);
}

// A job that fails while its pages are drawn, or as it is finished, is reported when it ends,
// which is when the print-out releases its page.
class PrinterGraphics : private PrintJob, public PainterGraphics {
public:
    PrinterGraphics(PrintJob job, int width, int height)
        : PrintJob(std::move(job)), PainterGraphics(pen.get(), width, height, device.get()) {}
    ~PrinterGraphics() override {
        const bool ended = pen->end();
        if (!ended || failed_ || device->printerState() == QPrinter::Error)
            reportPrintFailure("Printing to " + destination(*device) +
                               " failed before the job was complete.");
    }
    void NextPage() override {
        if (!device->newPage()) failed_ = true;
    }

private:
    bool failed_ = false;
};

// The page's coordinates are the paper's own: the whole sheet (no margins), and 72 dots per
// inch so that a device unit is a point and fonts keep their sizes in points.
void setUpLetter(QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setResolution(72);
}

} // namespace

std::unique_ptr<QPrinter> newLetterPrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    setUpLetter(*printer);
    return printer;
}

std::unique_ptr<QPrinter> newPdfPrinter(const QString& path) {
    auto printer = newLetterPrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

std::unique_ptr<Graphics> startPrinting(std::unique_ptr<QPrinter> printer) {
    if (!printer) return nullptr;
    // The print dialog may have changed the paper or orientation; the resolution is ours.
    printer->setFullPage(true);
    printer->setResolution(72);
    const QRectF paper = printer->paperRect(QPrinter::Point);
    PrintJob job{std::move(printer), std::make_unique<QPainter>()};
    if (!job.pen->begin(job.device.get())) {
        reportPrintFailure("The job could not be started on " + destination(*job.device) + ".");
        return nullptr;
    }
    return std::make_unique<PrinterGraphics>(std::move(job), qRound(paper.width()), qRound(paper.height()));
}

} // namespace fw
