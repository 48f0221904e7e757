// The tests' scripted seam and the PDF read-back helpers.
#include "support/TestSeam.h"

#include "platform/Menu.h"
#include "platform/Printing.h"
#include "platform/SpellCheckDialog.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace support {

// The engine needs a pointer back to the seam so that say can add to heard_ and report the start
// to queue_. queue_ was already built over engine_, because members are set up in the order they
// are declared.
TestSeam::TestSeam() {
    engine_.seam = this;
}
TestSeam::~TestSeam() = default;

// ---- Message boxes

int TestSeam::MsgBox(const QString& text, int buttons, const QString& title, const QString& detail) {
    // The answer when no script is used, one for each of the eight button sets, picked by buttons
    // & 7, so bits above the low three never change it.
    static const int firstButton[] = {fw::MsgOK,  fw::MsgOK,    fw::MsgAbort, fw::MsgYes,
                                      fw::MsgYes, fw::MsgRetry, fw::MsgOK,    fw::MsgOK};
    int answer = firstButton[buttons & 7];
    // A box with no choice (buttons & 7 == 0) takes no scripted answer, so a queued answer waits
    // for the next box that offers one.
    if ((buttons & 7) != 0 && !msgBoxAnswers_.empty()) {
        // The answer is popped before it is called, so a person who opens another box while
        // answering takes the next queued answer, not this one.
        const std::function<int()> person = std::move(msgBoxAnswers_.front());
        msgBoxAnswers_.pop_front();
        answer = person();
    }
    // This is recorded after answering so the Message carries the returned answer. A box opened by
    // the person is logged ahead of this one.
    messages_.push_back({text, buttons, title, detail, answer});
    return answer;
}

QStringList TestSeam::messageTexts() const {
    QStringList out;
    for (const Message& m : messages_)
        out << m.text;
    return out;
}

// ---- Printing

std::unique_ptr<fw::Graphics> TestSeam::OpenPrinter() {
    // This counts cancelled dialogs and failed starts too, so it can be larger than
    // printJobs().size().
    ++printDialogs_;
    bool print = true;
    if (!printAnswers_.empty()) {
        print = printAnswers_.front();
        printAnswers_.pop_front();
    }
    // std::exchange clears the flag whether the dialog prints or cancels, so grayscale only ever
    // applies to the next dialog.
    const bool inGrayscale = std::exchange(nextInGrayscale_, false);
    if (!print) return nullptr;
    PrintJob job;
    std::unique_ptr<fw::Graphics> page;
    if (printTarget_ == PrintTarget::Recording) {
        // The job shares ownership of the log, so what was drawn can still be read after the
        // program destroys the graphics.
        auto recording = std::make_unique<RecordingGraphics>(recordingPage_.width(), recordingPage_.height());
        job.log = recording->log();
        page = std::move(recording);
    } else {
        // Default names are numbered from the jobs so far: after two jobs, the third writes
        // print-3.pdf. Recording jobs count as well, so numbers can skip. A path set by
        // printNextToFile is used once and then cleared.
        job.pdfPath = nextPrintFile_.isEmpty()
                          ? QDir(printFolder_.path())
                                .filePath(QStringLiteral("print-%1.pdf").arg(printJobs_.size() + 1))
                          : std::exchange(nextPrintFile_, QString());
        std::unique_ptr<QPrinter> printer = fw::newPdfPrinter(job.pdfPath);
        if (inGrayscale) printer->setColorMode(QPrinter::GrayScale);
        page = fw::startPrinting(std::move(printer));
        // If printing cannot start, no job is recorded, though the dialog was already counted.
        if (!page) return nullptr;
    }
    printJobs_.push_back(job);
    return page;
}

namespace {
// This walks backwards past Recording jobs, which have no path. It gives "" when no PDF job
// exists, and the readers turn that into 0 or "".
QString lastPdf(const std::vector<TestSeam::PrintJob>& jobs) {
    for (auto it = jobs.rbegin(); it != jobs.rend(); ++it)
        if (!it->pdfPath.isEmpty()) return it->pdfPath;
    return {};
}
} // namespace

int TestSeam::printedPageCount() const {
    return pdfPageCount(lastPdf(printJobs_));
}

QString TestSeam::printedPageText(int page) const {
    return pdfPageText(lastPdf(printJobs_), page);
}

// ---- Dialogs and addresses

QString TestSeam::GetOpenFile(const QString& title, const QString& filter, const QString& initialFolder) {
    openFileDialogs_.push_back({title, filter, initialFolder});
    if (openFileAnswers_.empty()) return {};
    QString answer = openFileAnswers_.front();
    openFileAnswers_.pop_front();
    return answer;
}

QStringList TestSeam::openFileFilters() const {
    QStringList filters;
    for (const OpenFileDialog& dialog : openFileDialogs_)
        filters << dialog.filter;
    return filters;
}

bool TestSeam::SelectColor(QColor& color, const QString& prompt) {
    colorPrompts_ << prompt;
    if (colorAnswers_.empty()) return false;
    const std::optional<QColor> answer = colorAnswers_.front();
    colorAnswers_.pop_front();
    if (!answer) return false;
    color = *answer;
    return true;
}

void TestSeam::ShowURL(const QString& url) {
    urls_ << url;
}

// ---- Speech

void TestSeam::RecordingEngine::say(const QString& text) {
    // Every utterance the engine begins is recorded, including one that is later cut off.
    seam->heard_ << text;
    seam->queue_.utteranceStarted();
}

void TestSeam::Speak(const QString& text, bool interrupt) {
    speakCalls_.push_back({text, interrupt});
    queue_.speak(text, interrupt);
}

// Each pass ends the current utterance, for as long as the queue reports one speaking.
void TestSeam::finishAllSpeech() {
    while (queue_.speaking())
        queue_.utteranceFinished();
}

// ---- Media

namespace {
// Only an output that is a MediaWatcher hears reports. A null output or a plain widget is passed
// over, since dynamic_cast of null gives null.
void tellWatcher(QWidget* output, const std::function<void(fw::MediaWatcher&)>& tell) {
    if (auto* watcher = dynamic_cast<fw::MediaWatcher*>(output)) tell(*watcher);
}
} // namespace

void TestSeam::LoadMovie(const QString& path, QWidget* output) {
    // The output is kept twice: once as a QPointer, which turns null when the widget is destroyed,
    // and once as a raw address to compare with afterwards.
    loaded_.push_back({path, output, output});
}

void TestSeam::PlayMovie(const QString& path, QWidget* output) {
    played_.push_back({path, output, output});
    tellWatcher(output, [](fw::MediaWatcher& w) { w.moviePlaying(true); });
}

void TestSeam::PauseMedia(QWidget* output) {
    mediaPauses_.push_back(output);
    tellWatcher(output, [](fw::MediaWatcher& w) { w.moviePlaying(false); });
}

void TestSeam::SeekMedia(QWidget* output, qint64 milliseconds) {
    mediaSeeks_.push_back({output, milliseconds});
}

// Only the setting is recorded; which output it was for is not.
void TestSeam::MuteMedia(QWidget*, bool muted) {
    mediaMutes_.push_back(muted);
}

void TestSeam::StopMedia(QWidget* output) {
    mediaStops_.push_back(output);
    tellWatcher(output, [](fw::MediaWatcher& w) { w.moviePlaying(false); });
}

void TestSeam::reportMovie(QWidget* output, QSize natural, qint64 durationMilliseconds) {
    tellWatcher(output, [&](fw::MediaWatcher& w) {
        // The duration is told before the size.
        w.movieDuration(durationMilliseconds);
        w.movieSize(natural);
    });
}

void TestSeam::reportMovieFailed(QWidget* output) {
    tellWatcher(output, [](fw::MediaWatcher& w) {
        // The watcher hears that play stopped before it hears of the failure.
        w.moviePlaying(false);
        w.movieFailed();
    });
}

void TestSeam::reportPosition(QWidget* output, qint64 milliseconds) {
    tellWatcher(output, [&](fw::MediaWatcher& w) { w.moviePosition(milliseconds); });
}

// ---- Installing

ScopedTestSeam::ScopedTestSeam() {
    // The raw pointer is taken before ownership moves into setSeam. The seam replaced by setSeam
    // comes back and is kept so it can be put back later.
    auto seam = std::make_unique<TestSeam>();
    seam_ = seam.get();
    previous_ = fw::setSeam(std::move(seam));
}

ScopedTestSeam::~ScopedTestSeam() {
    // The value setSeam returns here is dropped, so seam_ must not be used after this scope ends.
    fw::setSeam(std::move(previous_));
}

// ---- Reading PDF files back

namespace {
QByteArray output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A timeout after 30 seconds, a program that fails to start, or a nonzero exit all give empty
    // output, which callers see as 0, "" or a null image.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return process.readAllStandardOutput();
}
QString run(const QString& program, const QStringList& arguments) {
    return QString::fromUtf8(output(program, arguments));
}
} // namespace

int pdfPageCount(const QString& path) {
    if (path.isEmpty()) return 0;
    // MultilineOption lets ^ match at the start of each line of pdfinfo's output; a line "Pages:
    // 3" gives 3. With no match the count is 0.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(run(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString pdfPageText(const QString& path, int page) {
    if (path.isEmpty()) return {};
    const QString n = QString::number(page);
    // -f and -l set to the same number limit the output to that one page, and "-" sends the text
    // to standard output.
    return run(QStringLiteral("pdftotext"), {"-f", n, "-l", n, "-layout", path, "-"});
}

std::vector<PdfWord> pdfPageWords(const QString& path, int page) {
    std::vector<PdfWord> words;
    if (path.isEmpty()) return words;
    const QString n = QString::number(page);
    QXmlStreamReader xml(run(QStringLiteral("pdftotext"), {"-f", n, "-l", n, "-bbox", path, "-"}));
    // Reading stops at the end or at the first XML error, and the words read before that are kept.
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("word")) continue;
        const QXmlStreamAttributes a = xml.attributes();
        PdfWord word;
        word.xMin = a.value(QLatin1String("xMin")).toDouble();
        word.yMin = a.value(QLatin1String("yMin")).toDouble();
        word.xMax = a.value(QLatin1String("xMax")).toDouble();
        word.yMax = a.value(QLatin1String("yMax")).toDouble();
        // readElementText reads through the word's end tag, so the loop goes on from the token
        // after it.
        word.text = xml.readElementText();
        words.push_back(word);
    }
    return words;
}

QImage pdfPageImage(const QString& path, int page, int dpi) {
    if (path.isEmpty()) return {};
    const QString n = QString::number(page);
    // With no output root given, pdftoppm writes the PNG to standard output. Empty output gives a
    // null image.
    return QImage::fromData(
        output(QStringLiteral("pdftoppm"), {"-f", n, "-l", n, "-r", QString::number(dpi), "-png", path}),
        "PNG");
}

void RefuseUnscriptedMenusAndDialogs() {
    // ADD_FAILURE marks the test failed but lets it run on. Returning nullptr means no item is
    // chosen.
    fw::ContextMenu::SetChooser([](const fw::ContextMenu&) -> fw::MenuItem* {
        ADD_FAILURE() << "a context menu was opened with no choice scripted";
        return nullptr;
    });
    fw::SpellCheckDialog::SetDriver([](fw::SpellCheckDialog&) {
        ADD_FAILURE() << "the spell-check dialog was opened with no answers scripted";
    });
}

} // namespace support
