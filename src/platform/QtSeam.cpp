// The real seam over Qt. Dialogs are modal and return what the person chose; speech keeps its
// own queue over Qt's text-to-speech; sound and movies play through Qt Multimedia.
#include "platform/QtSeam.h"

#include "platform/Graphics.h"
#include "platform/Printing.h"
#include "platform/SpeechQueue.h"

#include <QApplication>
#include <QAudioOutput>
#include <QColorDialog>
#include <QDate>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLocale>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextToSpeech>
#include <QTime>
#include <QUrl>
#include <QVideoSink>
#include <QVideoWidget>
#include <chrono>

namespace fw {

// Speech over Qt's engine. Only the flite engine is asked for, by name: it needs no speech
// server, and on a machine without a sound server it reports an error on each utterance
// instead of blocking, which the queue takes as silence.
class QtSpeech : public SpeechEngine {
public:
    QtSpeech() : queue_(*this) {
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("flite"))) return;
        // Parented to the application so that it ends with it, before the engine's libraries go.
        engine_ = new QTextToSpeech(QStringLiteral("flite"), qApp);
        if (engine_->state() == QTextToSpeech::Error) {
            delete engine_;
            return;
        }
        QObject::connect(engine_, &QTextToSpeech::stateChanged, engine_, [this](QTextToSpeech::State state) {
            if (state == QTextToSpeech::Speaking) queue_.utteranceStarted();
            if (state == QTextToSpeech::Ready) queue_.utteranceFinished();
        });
        QObject::connect(engine_, &QTextToSpeech::errorOccurred, engine_,
                         [this] { queue_.utteranceFailed(); });
    }
    ~QtSpeech() override { delete engine_; }

    void say(const QString& text) override {
        if (engine_)
            engine_->say(text);
        else
            queue_.utteranceFailed();
    }
    void stop() override {
        if (engine_) engine_->stop(QTextToSpeech::BoundaryHint::Immediate);
    }

    SpeechQueue& queue() { return queue_; }

private:
    QPointer<QTextToSpeech> engine_;
    SpeechQueue queue_;
};

// Players: one for sound without a picture, and one for each video output, made a child of that
// output so that it goes when the output goes.
class QtMedia {
public:
    ~QtMedia() { delete soundPlayer_; }

    QMediaPlayer* existingPlayer(QWidget* output) const {
        if (!output) return soundPlayer_;
        return output->findChild<QMediaPlayer*>(playerName(), Qt::FindDirectChildrenOnly);
    }

    QMediaPlayer* player(QWidget* output) {
        if (QMediaPlayer* existing = existingPlayer(output)) return existing;
        auto* player = new QMediaPlayer(output ? static_cast<QObject*>(output) : qApp);
        player->setObjectName(playerName());
        player->setAudioOutput(new QAudioOutput(player));
        // A file that cannot be played plays nothing, without a message; its watcher hears that it
        // stopped (connected first, so told first) and then that it failed.
        QObject::connect(player, &QMediaPlayer::errorOccurred, player, [player] { player->stop(); });
        if (output) {
            auto* video = qobject_cast<QVideoWidget*>(output);
            if (!video) video = output->findChild<QVideoWidget*>();
            if (video) player->setVideoOutput(video);
            watch(player, output, video);
        } else {
            soundPlayer_ = player;
        }
        return player;
    }

private:
    // Tells an output that is a MediaWatcher what its movie turns out to be and how it plays. The
    // watcher is looked up at each report: while the output is being destroyed (its player goes
    // with it) the cast finds no watcher, so no report reaches a half-destroyed player.
    static void watch(QMediaPlayer* player, QWidget* output, QVideoWidget* video) {
        const auto report = [output](auto tell) {
            if (auto* watcher = dynamic_cast<MediaWatcher*>(output)) tell(*watcher);
        };
        const auto reportSize = [player, video, report] {
            QSize size;
            if (player->hasVideo()) {
                size = video ? video->videoSink()->videoSize() : QSize();
                if (size.isEmpty()) size = player->metaData().value(QMediaMetaData::Resolution).toSize();
            }
            report([size](MediaWatcher& w) { w.movieSize(size); });
        };
        // Queued: the sink announces a new size while it holds its own lock, and asking it for the
        // size from inside that announcement would wait on that lock for ever.
        QObject::connect(player, &QMediaPlayer::hasVideoChanged, player, reportSize, Qt::QueuedConnection);
        QObject::connect(player, &QMediaPlayer::metaDataChanged, player, reportSize, Qt::QueuedConnection);
        if (video)
            QObject::connect(video->videoSink(), &QVideoSink::videoSizeChanged, player, reportSize,
                             Qt::QueuedConnection);
        QObject::connect(player, &QMediaPlayer::durationChanged, player,
                         [report](qint64 ms) { report([ms](MediaWatcher& w) { w.movieDuration(ms); }); });
        QObject::connect(player, &QMediaPlayer::positionChanged, player,
                         [report](qint64 ms) { report([ms](MediaWatcher& w) { w.moviePosition(ms); }); });
        QObject::connect(player, &QMediaPlayer::playbackStateChanged, player,
                         [report](QMediaPlayer::PlaybackState state) {
                             const bool playing = state == QMediaPlayer::PlayingState;
                             report([playing](MediaWatcher& w) { w.moviePlaying(playing); });
                         });
        // The engine tells a file it cannot play by an error, and by the media's status.
        QObject::connect(player, &QMediaPlayer::errorOccurred, player,
                         [report] { report([](MediaWatcher& w) { w.movieFailed(); }); });
        QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player,
                         [report](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::InvalidMedia)
                                 report([](MediaWatcher& w) { w.movieFailed(); });
                         });
    }

    static QString playerName() { return QStringLiteral("fw-media-player"); }
    QPointer<QMediaPlayer> soundPlayer_;
};

QtSeam::QtSeam() = default;
QtSeam::~QtSeam() = default;

bool QtSeam::mediaLoaded() const {
    return media_ != nullptr;
}

namespace {
QString withLineBreaks(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}
} // namespace

void setUpMessageBox(QMessageBox& box, const QString& text, int buttons, const QString& title,
                     const QString& detail) {
    box.setTextFormat(Qt::PlainText);
    box.setText(withLineBreaks(text));
    box.setDetailedText(withLineBreaks(detail));
    box.setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);

    switch (buttons & 0x70) {
    case 16:
        box.setIcon(QMessageBox::Critical);
        break;
    case 32:
        box.setIcon(QMessageBox::Question);
        break;
    case 48:
        box.setIcon(QMessageBox::Warning);
        break;
    case 64:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }

    using B = QMessageBox::StandardButton;
    QList<B> set;
    switch (buttons & 7) {
    case 1:
        set = {B::Ok, B::Cancel};
        break;
    case 2:
        set = {B::Abort, B::Retry, B::Ignore};
        break;
    case 3:
        set = {B::Yes, B::No, B::Cancel};
        break;
    case 4:
        set = {B::Yes, B::No};
        break;
    case 5:
        set = {B::Retry, B::Cancel};
        break;
    default:
        set = {B::Ok};
        break;
    }
    QMessageBox::StandardButtons standard;
    for (B b : set)
        standard |= b;
    box.setStandardButtons(standard);
    const int defaultIndex = (buttons & 0x300) >> 8;
    box.setDefaultButton(set.value(defaultIndex, set.first()));
}

int messageBoxAnswer(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Cancel:
        return MsgCancel;
    case QMessageBox::Abort:
        return MsgAbort;
    case QMessageBox::Retry:
        return MsgRetry;
    case QMessageBox::Ignore:
        return MsgIgnore;
    case QMessageBox::Yes:
        return MsgYes;
    case QMessageBox::No:
        return MsgNo;
    default:
        return MsgOK;
    }
}

int QtSeam::MsgBox(const QString& text, int buttons, const QString& title, const QString& detail) {
    QMessageBox box(QApplication::activeWindow());
    setUpMessageBox(box, text, buttons, title, detail);
    box.exec();
    // A box closed without a button (Escape on a box without Cancel or No) reads as its escape
    // button, or OK.
    QAbstractButton* clicked = box.clickedButton() ? box.clickedButton() : box.escapeButton();
    return messageBoxAnswer(clicked ? box.standardButton(clicked) : QMessageBox::Ok);
}

std::unique_ptr<Graphics> QtSeam::OpenPrinter() {
    std::unique_ptr<QPrinter> printer = newLetterPrinter();
    QPrintDialog dialog(printer.get());
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return startPrinting(std::move(printer));
}

QString QtSeam::GetOpenFile(const QString& title, const QString& filter, const QString& initialFolder) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, initialFolder, filter);
}

bool QtSeam::SelectColor(QColor& color, const QString& prompt) {
    const QColor chosen = QColorDialog::getColor(color, QApplication::activeWindow(), prompt);
    if (!chosen.isValid()) return false;
    color = chosen;
    return true;
}

void QtSeam::ShowURL(const QString& url) {
    QDesktopServices::openUrl(QUrl::fromUserInput(url));
}

void QtSeam::Speak(const QString& text, bool interrupt) {
    if (!speech_) {
        // Nothing was ever said, so a silencing has nothing to stop: no need to wake the engine.
        if (text.trimmed().isEmpty()) return;
        speech_ = std::make_unique<QtSpeech>();
    }
    speech_->queue().speak(text, interrupt);
}

namespace {
QUrl mediaUrl(const QString& path) {
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

QMediaPlayer* existingPlayer(const std::unique_ptr<QtMedia>& media, QWidget* output) {
    return media ? media->existingPlayer(output) : nullptr;
}

// A named file that is not there cannot be played; no name is no movie, not a failed one.
void tellMissing(const QString& path, QWidget* output) {
    if (path.isEmpty()) return;
    if (auto* watcher = dynamic_cast<MediaWatcher*>(output)) watcher->movieFailed();
}
} // namespace

void QtSeam::LoadMovie(const QString& path, QWidget* output) {
    // A new file replaces what the output held; a missing file leaves it empty.
    StopMedia(output);
    const bool exists = !path.isEmpty() && QFileInfo(path).isFile();
    if (!exists) tellMissing(path, output);
    if (!exists && !mediaLoaded()) return;
    if (!media_) media_ = std::make_unique<QtMedia>();
    QMediaPlayer* player = media_->player(output);
    // Emptied first, so that the same movie given again is opened again and tells its size anew.
    player->setSource(QUrl());
    if (exists) player->setSource(mediaUrl(path));
    // Paused, the player shows the movie's first picture and learns its size.
    if (exists) player->pause();
}

void QtSeam::PlayMovie(const QString& path, QWidget* output) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        StopMedia(output);
        tellMissing(path, output);
        return;
    }
    QMediaPlayer* player = existingPlayer(media_, output);
    if (!player || player->source() != mediaUrl(path)) {
        LoadMovie(path, output);
        player = media_->player(output);
    }
    // The engine would report a movie it already found invalid as playing, for ever.
    if (player->mediaStatus() == QMediaPlayer::InvalidMedia) return;
    player->play();
}

void QtSeam::PauseMedia(QWidget* output) {
    if (QMediaPlayer* player = existingPlayer(media_, output)) player->pause();
}

void QtSeam::SeekMedia(QWidget* output, qint64 milliseconds) {
    if (QMediaPlayer* player = existingPlayer(media_, output)) player->setPosition(milliseconds);
}

void QtSeam::MuteMedia(QWidget* output, bool muted) {
    if (QMediaPlayer* player = existingPlayer(media_, output)) player->audioOutput()->setMuted(muted);
}

void QtSeam::StopMedia(QWidget* output) {
    if (QMediaPlayer* player = existingPlayer(media_, output)) player->stop();
}

double QtSeam::Microseconds() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

QString QtSeam::LongDate() {
    return QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
}

QString QtSeam::LongTime() {
    return QLocale().toString(QTime::currentTime(), QLocale::LongFormat);
}

QStringList QtSeam::Fonts() {
    return QFontDatabase::families();
}

void QtSeam::SetCursor(Cursor cursor) {
    if (cursor == Cursor::Arrow) {
        // The arrow is the normal state: every override goes, and each control shows its own
        // cursor again (the text beam over text fields).
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        return;
    }
    const QCursor shape(cursor == Cursor::Wait ? Qt::WaitCursor : Qt::PointingHandCursor);
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(shape);
    else
        QGuiApplication::setOverrideCursor(shape);
}

Cursor QtSeam::CurrentCursor() {
    const QCursor* shape = QGuiApplication::overrideCursor();
    if (!shape) return Cursor::Arrow;
    return shape->shape() == Qt::WaitCursor ? Cursor::Wait : Cursor::Finger;
}

void QtSeam::Quit() {
    // Posted, so the handler that asked runs to its end before the event loop stops.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace fw
