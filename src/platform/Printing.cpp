// Print jobs on US Letter in points, drawn through PainterGraphics; a print-out to a file is
// written through a file whose every failed write is seen, and reported.
#include "platform/Printing.h"

#include "platform/Graphics.h"
#include "platform/Seam.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace fw {

namespace {

// A print-out's file, written through a file of the job's own so that every write the disk refuses
// is seen: the PDF writer itself never looks at the result of a write. The first failure and its
// cause are kept, whatever the writes after it do.
class PrintFile : public QFile {
public:
    explicit PrintFile(const QString& path) : QFile(path) {}

    // Opens the file for writing. A file that was there (a device such as /dev/full among them)
    // is written over in place.
    bool openForPrinting() {
        created_ = open(QIODevice::WriteOnly | QIODevice::NewOnly);
        return created_ || open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    // Takes away a file the job made; one that was there before is never removed.
    void discard() {
        if (created_) remove();
    }

    // Writes what is still held back and closes the file: true when every byte reached it.
    bool finish() {
        if (!flush()) fail();
        close();
        if (error() != QFileDevice::NoError) fail();
        return cause_.isEmpty();
    }
    QString cause() const { return cause_; }

protected:
    qint64 writeData(const char* data, qint64 length) override {
        const qint64 written = QFile::writeData(data, length);
        if (written != length) fail();
        return written;
    }

private:
    void fail() {
        if (cause_.isEmpty())
            cause_ = errorString().isEmpty() ? QStringLiteral("A write failed.") : errorString();
    }
    bool created_ = false;
    QString cause_;
};

// Owns the printer, the file and the PDF writer of a print-out to a file, and the painter; a base
// of PrinterGraphics so that they exist before the PainterGraphics part is given the painter, and
// outlive it.
struct PrintJob {
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<PrintFile> file;
    std::unique_ptr<QPdfWriter> pdf;
    std::unique_ptr<QPainter> pen;
    QPagedPaintDevice* device() const {
        if (pdf) return pdf.get();
        return printer.get();
    }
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
// which is when the print-out releases its page; a file it made and could not write whole is
// taken away, so that nothing is left to pass for the print-out.
class PrinterGraphics : private PrintJob, public PainterGraphics {
public:
    PrinterGraphics(PrintJob job, int width, int height)
        : PrintJob(std::move(job)), PainterGraphics(pen.get(), width, height, device()) {}
    ~PrinterGraphics() override {
        const bool ended = pen->end();
        const bool written = !file || file->finish();
        if (ended && written && !failed_ && printer->printerState() != QPrinter::Error) return;
        if (file) file->discard();
        QString failure = "Printing to " + destination(*printer) + " failed before the job was complete.";
        if (!written) failure += "\n\n" + file->cause();
        reportPrintFailure(failure);
    }
    void NextPage() override {
        if (!device()->newPage()) failed_ = true;
    }

private:
    bool failed_ = false;
};

// A print-out to a file is drawn by a PDF writer on the job's own file, set up as the printer is;
// anything else goes to the printer itself.
bool writeThroughFile(PrintJob& job) {
    const QString path = job.printer->outputFileName();
    if (path.isEmpty()) return true;
    job.file = std::make_unique<PrintFile>(path);
    if (!job.file->openForPrinting()) {
        reportPrintFailure("The job could not be started on " + destination(*job.printer) + ".\n\n" +
                           job.file->errorString());
        return false;
    }
    job.pdf = std::make_unique<QPdfWriter>(job.file.get());
    job.pdf->setPageLayout(job.printer->pageLayout());
    job.pdf->setResolution(job.printer->resolution());
    job.pdf->setPdfVersion(job.printer->pdfVersion());
    job.pdf->setCreator(job.printer->creator());
    job.pdf->setTitle(job.printer->docName());
    return true;
}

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
    PrintJob job{std::move(printer), nullptr, nullptr, std::make_unique<QPainter>()};
    if (!writeThroughFile(job)) return nullptr;
    if (!job.pen->begin(job.device())) {
        if (job.file) job.file->discard();
        reportPrintFailure("The job could not be started on " + destination(*job.printer) + ".");
        return nullptr;
    }
    return std::make_unique<PrinterGraphics>(std::move(job), qRound(paper.width()), qRound(paper.height()));
}

} // namespace fw
