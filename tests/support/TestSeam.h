// The scripted seam every test installs: nothing waits on a person and nothing leaves the
// process. It records what the program showed, spoke, printed, played and opened, and answers
// the dialogs from scripts the test fills in beforehand.
//
//   support::ScopedTestSeam seam;            // installed until the end of the scope
//   seam->answerMsgBox(fw::MsgNo);           // the next Yes/No box is answered No
//   ... drive the program ...
//   ASSERT_EQ(seam->messages().size(), 1u);  // what was shown
//   EXPECT_EQ(seam->messages()[0].text, "Delete this question?");
//
// Defaults when a script is empty: a message box with a choice answers its first button (Yes
// for Yes/No, OK for OK/Cancel); the print dialog prints; the open-file dialog and the colour
// picker are cancelled. A plain OK box (buttons 0) takes no scripted answer: it always answers OK.
#pragma once

#include "platform/Seam.h"
#include "platform/SpeechQueue.h"
#include "support/PrintQt.h"
#include "support/RecordingGraphics.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace support {

class TestSeam : public fw::Seam {
public:
    TestSeam();
    ~TestSeam() override;

    // ---- Message boxes
    struct Message {
        QString text;
        int buttons = 0;
        QString title;
        QString detail;
        int answer = fw::MsgOK; // what MsgBox returned
    };
    // Queues the answer to the next message box that offers a choice (buttons & 7 != 0).
    void answerMsgBox(int answer) {
        answerMsgBoxWith([answer] { return answer; });
    }
    // Queues a person who, while the next box with a choice is shown, does something (releases a
    // lock another program held, say) and then answers.
    void answerMsgBoxWith(std::function<int()> answer) { msgBoxAnswers_.push_back(std::move(answer)); }
    const std::vector<Message>& messages() const { return messages_; }
    QStringList messageTexts() const;
    // Scripted answers not yet used (a test can check that every one was asked for).
    size_t unusedMsgBoxAnswers() const { return msgBoxAnswers_.size(); }

    // ---- Printing
    enum class PrintTarget { Pdf, Recording };
    // Pdf (the default): each accepted print dialog writes a PDF file in a folder of the seam's
    // own. Recording: it gives a RecordingGraphics instead (fixed metrics, see its header).
    void setPrintTarget(PrintTarget target) { printTarget_ = target; }
    // The Recording target's page size in points (US Letter unless set).
    void setRecordingPage(int width, int height) { recordingPage_ = {width, height}; }
    // Queues the person's choice in the next print dialog: true prints, false cancels.
    void answerPrintDialog(bool print) { printAnswers_.push_back(print); }
    void cancelNextPrint() { answerPrintDialog(false); }
    // The Pdf target's next job is written to `path` instead of the seam's own folder.
    void printNextToFile(const QString& path) { nextPrintFile_ = path; }
    // The next print dialog is left with "Grayscale" chosen (the Pdf target).
    void printNextInGrayscale() { nextInGrayscale_ = true; }
    struct PrintJob {
        QString pdfPath;                  // Pdf target: the file written (complete once the
                                          // program has released its page graphics)
        std::shared_ptr<GraphicsLog> log; // Recording target: what was drawn
    };
    int printDialogsShown() const { return printDialogs_; }
    // The jobs of the accepted dialogs, in order (cancelled dialogs make none).
    const std::vector<PrintJob>& printJobs() const { return printJobs_; }
    // The last PDF job's page count and the text of one of its pages (1-based), read back with
    // pdftotext in layout mode.
    int printedPageCount() const;
    QString printedPageText(int page) const;

    // ---- Open-file dialog and colour picker
    // Queues the file chosen in the next open-file dialog ("" cancels).
    void answerOpenFile(const QString& path) { openFileAnswers_.push_back(path); }
    // One per open-file dialog shown: its title, filter and starting folder.
    struct OpenFileDialog {
        QString title, filter, folder;
        bool operator==(const OpenFileDialog&) const = default;
    };
    const std::vector<OpenFileDialog>& openFileDialogs() const { return openFileDialogs_; }
    QStringList openFileFilters() const; // one per dialog shown
    // Queues the colour chosen in the next colour picker, or its cancellation.
    void answerColor(const QColor& color) { colorAnswers_.push_back(color); }
    void cancelNextColor() { colorAnswers_.push_back(std::nullopt); }
    QStringList colorPrompts() const { return colorPrompts_; } // one per picker shown

    // ---- Web addresses
    QStringList shownURLs() const { return urls_; }

    // ---- Speech
    // The seam runs the layer's own speech queue over an engine that never finishes an
    // utterance by itself: the test ends the current one with finishSpeaking().
    struct SpeakCall {
        QString text;
        bool interrupt = false;
    };
    const std::vector<SpeakCall>& speakCalls() const { return speakCalls_; } // every Speak call
    // The audible sequence: every utterance the engine began, in order. An utterance cut off
    // by an interruption is in it; one dropped from the queue before its turn is not.
    QStringList heard() const { return heard_; }
    QString nowSpeaking() const { return queue_.speaking() ? queue_.current() : QString(); }
    QStringList speechWaiting() const { return queue_.waiting(); }
    int speechStops() const { return engine_.stops; } // utterances cut off
    // Ends the utterance being spoken; the next waiting one begins.
    void finishSpeaking() { queue_.utteranceFinished(); }
    // Ends utterances until nothing is spoken or waits.
    void finishAllSpeech();

    // ---- Sound and movies
    struct MediaCall {
        QString path;
        QPointer<QWidget> output;         // nullptr: sound only
        QWidget* outputAddress = nullptr; // for comparing after the output is gone
    };
    // Every LoadMovie and PlayMovie call, in order, whether or not its file exists.
    const std::vector<MediaCall>& loaded() const { return loaded_; }
    const std::vector<MediaCall>& played() const { return played_; }
    // The outputs StopMedia and PauseMedia were called for (nullptr for sound only), in order.
    const std::vector<QWidget*>& mediaStops() const { return mediaStops_; }
    const std::vector<QWidget*>& mediaPauses() const { return mediaPauses_; }
    struct SeekCall {
        QWidget* output = nullptr;
        qint64 milliseconds = 0;
        bool operator==(const SeekCall&) const = default;
    };
    const std::vector<SeekCall>& mediaSeeks() const { return mediaSeeks_; }
    // Every MuteMedia call's setting, in order.
    const std::vector<bool>& mediaMutes() const { return mediaMutes_; }
    // The engine's reports to an output that watches its movie: play, pause and stop are told at
    // once; the movie's size and duration, and its position, when the test says so.
    void reportMovie(QWidget* output, QSize natural, qint64 durationMilliseconds);
    void reportPosition(QWidget* output, qint64 milliseconds);
    // The engine finding that the output's movie cannot be played: stopped, then failed.
    void reportMovieFailed(QWidget* output);

    // ---- Clock: settable; it moves only when the test moves it
    void setMicroseconds(double value) { microseconds_ = value; }
    void advanceMicroseconds(double delta) { microseconds_ += delta; }
    void advanceSeconds(double seconds) { microseconds_ += seconds * 1e6; }
    void setLongDate(const QString& text) { longDate_ = text; }
    void setLongTime(const QString& text) { longTime_ = text; }

    // ---- Fonts, cursor, Quit
    void setFonts(const QStringList& fonts) { fonts_ = fonts; }
    const std::vector<fw::Cursor>& cursors() const { return cursors_; } // every SetCursor
    int quitCalls() const { return quitCalls_; }

    // The seam's interface.
    int MsgBox(const QString& text, int buttons = 0, const QString& title = {},
               const QString& detail = {}) override;
    std::unique_ptr<fw::Graphics> OpenPrinter() override;
    QString GetOpenFile(const QString& title, const QString& filter, const QString& initialFolder) override;
    bool SelectColor(QColor& color, const QString& prompt) override;
    void ShowURL(const QString& url) override;
    void Speak(const QString& text, bool interrupt) override;
    void LoadMovie(const QString& path, QWidget* output) override;
    void PlayMovie(const QString& path, QWidget* output) override;
    void PauseMedia(QWidget* output) override;
    void SeekMedia(QWidget* output, qint64 milliseconds) override;
    void MuteMedia(QWidget* output, bool muted) override;
    void StopMedia(QWidget* output) override;
    double Microseconds() override { return microseconds_; }
    QString LongDate() override { return longDate_; }
    QString LongTime() override { return longTime_; }
    QStringList Fonts() override { return fonts_; }
    void SetCursor(fw::Cursor cursor) override { cursors_.push_back(cursor); }
    fw::Cursor CurrentCursor() override { return cursors_.empty() ? fw::Cursor::Arrow : cursors_.back(); }
    void Quit() override { ++quitCalls_; }

private:
    struct RecordingEngine : fw::SpeechEngine {
        TestSeam* seam = nullptr;
        int stops = 0;
        void say(const QString& text) override;
        void stop() override { ++stops; }
    };

    std::deque<std::function<int()>> msgBoxAnswers_;
    std::vector<Message> messages_;

    PrintTarget printTarget_ = PrintTarget::Pdf;
    QSize recordingPage_{612, 792};
    std::deque<bool> printAnswers_;
    QString nextPrintFile_;
    bool nextInGrayscale_ = false;
    int printDialogs_ = 0;
    std::vector<PrintJob> printJobs_;
    QTemporaryDir printFolder_;

    std::deque<QString> openFileAnswers_;
    std::vector<OpenFileDialog> openFileDialogs_;
    std::deque<std::optional<QColor>> colorAnswers_;
    QStringList colorPrompts_;
    QStringList urls_;

    RecordingEngine engine_;
    fw::SpeechQueue queue_{engine_};
    std::vector<SpeakCall> speakCalls_;
    QStringList heard_;

    std::vector<MediaCall> loaded_;
    std::vector<MediaCall> played_;
    std::vector<QWidget*> mediaStops_;
    std::vector<QWidget*> mediaPauses_;
    std::vector<SeekCall> mediaSeeks_;
    std::vector<bool> mediaMutes_;

    // The clock starts away from zero, so that code taking the clock's value for an elapsed
    // time shows up.
    double microseconds_ = 1'000'000'000;
    QString longDate_ = QStringLiteral("Monday, March 4, 2024");
    QString longTime_ = QStringLiteral("9:30:00 AM");
    QStringList fonts_ = {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono"),
                          QStringLiteral("DejaVu Serif")};
    std::vector<fw::Cursor> cursors_;
    int quitCalls_ = 0;
};

// Installs a fresh TestSeam for its lifetime and puts back the seam it replaced.
class ScopedTestSeam {
public:
    ScopedTestSeam();
    ~ScopedTestSeam();
    ScopedTestSeam(const ScopedTestSeam&) = delete;
    ScopedTestSeam& operator=(const ScopedTestSeam&) = delete;

    TestSeam* operator->() const { return seam_; }
    TestSeam& operator*() const { return *seam_; }
    TestSeam& get() const { return *seam_; }

private:
    TestSeam* seam_;
    std::unique_ptr<fw::Seam> previous_;
};

// Reading printed PDF files back: page count (pdfinfo) and one page's text (pdftotext -layout;
// pages are 1-based). "" or 0 when the file cannot be read.
int pdfPageCount(const QString& path);
QString pdfPageText(const QString& path, int page);

// A word of a printed page with its box in points from the paper's top-left corner
// (pdftotext -bbox).
struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
std::vector<PdfWord> pdfPageWords(const QString& path, int page);
// One page drawn as a picture (pdftoppm) at `dpi` dots per inch; a null picture when the file
// cannot be read.
QImage pdfPageImage(const QString& path, int page, int dpi = 72);

// Makes a context menu or spell-check dialog that a test opens without scripting it fail the
// test and give no choice, instead of waiting for a person. A test that scripts one puts this
// back when it is done.
void RefuseUnscriptedMenusAndDialogs();

} // namespace support
