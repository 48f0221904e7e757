// Print jobs on US Letter in points, drawn through PainterGraphics; a print-out to a file is
// written through a file whose every failed write is seen, and reported, and which takes the place
// of an earlier file only when whole.
#include "platform/Printing.h"

#include "platform/Graphics.h"
#include "platform/Seam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace fw {

namespace {

// The first write the disk refused, and its cause: the PDF writer itself never looks at the
// result of a write. Later writes never change it.
class WriteCheck {
public:
    void fail(const QFileDevice& file) {
        if (cause_.isEmpty())
            cause_ = file.errorString().isEmpty() ? QStringLiteral("A write failed.") : file.errorString();
    }
    bool failed() const { return !cause_.isEmpty(); }
    QString cause() const { return cause_; }

private:
    QString cause_;
};

// A file whose every write is checked.
template <class File> class CheckedFile : public File {
public:
    using File::File;
    WriteCheck check;

protected:
    qint64 writeData(const char* data, qint64 length) override {
        const qint64 written = File::writeData(data, length);
        if (written != length) check.fail(*this);
        return written;
    }
};

// A print-out's file. Over a regular file, or where there is none (links followed), the print-out
// is written to a new file beside it that takes its place only when whole, so a job that fails
// leaves the earlier file as it was; a folder that may not be written while the file may is
// written in place. Anything else (a device such as /dev/full, or a link to one) is written in
// place: a file put in its place would, for a user allowed to write its folder, replace the
// device itself.
class PrintFile {
public:
    explicit PrintFile(const QString& path) {
        const QFileInfo target(path);
        if (!target.exists() || target.isFile()) {
            auto file = std::make_unique<CheckedFile<QSaveFile>>(path);
            file->setDirectWriteFallback(true);
            check_ = &file->check;
            replacing_ = file.get();
            file_ = std::move(file);
        } else {
            auto file = std::make_unique<CheckedFile<QFile>>(path);
            check_ = &file->check;
            file_ = std::move(file);
        }
    }

    bool open() {
        if (replacing_) return replacing_->open(QIODevice::WriteOnly);
        return file_->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::ExistingOnly);
    }
    QIODevice* device() const { return file_.get(); }
    QString errorString() const { return file_->errorString(); }

    // Writes what is still held back and ends the file: true when every byte reached it. A new
    // file takes the earlier one's place only then, and only when the job drew the print-out
    // whole; otherwise it is taken away. A file that is never finished is taken away with it.
    bool finish(bool whole) {
        if (!file_->flush()) check_->fail(*file_);
        if (!replacing_) {
            file_->close();
            if (file_->error() != QFileDevice::NoError) check_->fail(*file_);
            return !check_->failed();
        }
        if (!whole || check_->failed()) replacing_->cancelWriting();
        if (!replacing_->commit() && whole) check_->fail(*file_);
        return !check_->failed();
    }
    QString cause() const { return check_->cause(); }

private:
    std::unique_ptr<QFileDevice> file_;
    QSaveFile* replacing_ = nullptr; // the file, when it replaces what is there
    WriteCheck* check_ = nullptr;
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
// which is when the print-out releases its page; its file is put in place only when whole, so
// that nothing is left to pass for the print-out.
class PrinterGraphics : private PrintJob, public PainterGraphics {
public:
    PrinterGraphics(PrintJob job, int width, int height)
        : PrintJob(std::move(job)), PainterGraphics(pen.get(), width, height, device()) {}
    ~PrinterGraphics() override {
        const bool drawn = pen->end() && !failed_ && printer->printerState() != QPrinter::Error;
        const bool written = !file || file->finish(drawn);
        if (drawn && written) return;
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
    if (!job.file->open()) {
        reportPrintFailure("The job could not be started on " + destination(*job.printer) + ".\n\n" +
                           job.file->errorString());
        return false;
    }
    job.pdf = std::make_unique<QPdfWriter>(job.file->device());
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
        reportPrintFailure("The job could not be started on " + destination(*job.printer) + ".");
        return nullptr;
    }
    // The PDF writer has no colour mode of its own: a print-out to a file in grayscale is drawn in
    // grays. A printer grays its pages itself.
    const bool grays = job.pdf && job.printer->colorMode() == QPrinter::GrayScale;
    auto page =
        std::make_unique<PrinterGraphics>(std::move(job), qRound(paper.width()), qRound(paper.height()));
    page->setGrayscale(grays);
    return page;
}

} // namespace fw
