// Movie playback goes through the seam, so that tests record it instead of playing; the seam
// reports back what the movie turned out to be and how it plays.
#include "platform/MoviePlayer.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVideoWidget>
#include <algorithm>

namespace fw {

namespace {

// Not every engine tells a movie's frame rate, so a step moves by a fixed stretch.
constexpr qint64 kStepMilliseconds = 1000;

// Parented to the bar, so that showController's search of the bar's direct children finds it and
// enables or disables it with the others; the tooltip and accessible name share one text.
QToolButton* barButton(QWidget* bar, QStyle::StandardPixmap icon, const QString& name) {
    auto* button = new QToolButton(bar);
    button->setIcon(bar->style()->standardIcon(icon));
    button->setToolTip(name);
    button->setAccessibleName(name);
    return button;
}

} // namespace

MoviePlayer::MoviePlayer(QWidget* parent)
    : QWidget(parent), Control(this), video_(new QVideoWidget(this)), bar_(new QWidget(this)),
      playButton_(new QPushButton(tr("Play"), bar_)),
      stepBack_(barButton(bar_, QStyle::SP_MediaSeekBackward, tr("Step back"))),
      slider_(new QSlider(Qt::Horizontal, bar_)),
      stepForward_(barButton(bar_, QStyle::SP_MediaSeekForward, tr("Step forward"))),
      mute_(barButton(bar_, QStyle::SP_MediaVolume, tr("Mute"))) {
    // The surface stays hidden until movieSize reports a non-empty size, so a sound shows no
    // picture area.
    video_->hide();
    playButton_->setAccessibleName(tr("Play"));
    slider_->setAccessibleName(tr("Position"));
    mute_->setCheckable(true);
    auto* layout = new QHBoxLayout(bar_);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    for (QWidget* part :
         {static_cast<QWidget*>(playButton_), static_cast<QWidget*>(stepBack_),
          static_cast<QWidget*>(slider_), static_cast<QWidget*>(stepForward_), static_cast<QWidget*>(mute_)})
        layout->addWidget(part);
    layout->setStretchFactor(slider_, 1);

    connect(playButton_, &QPushButton::clicked, this, &MoviePlayer::playOrPause);
    connect(stepBack_, &QAbstractButton::clicked, this, [this] { step(-1); });
    connect(stepForward_, &QAbstractButton::clicked, this, [this] { step(1); });
    // The engine's own position and duration reports block the slider's signals, so only the
    // person's moves and step() reach SeekMedia.
    connect(slider_, &QSlider::valueChanged, this, [this](int value) { seam().SeekMedia(this, value); });
    connect(mute_, &QAbstractButton::toggled, this, [this](bool muted) {
        mute_->setIcon(style()->standardIcon(muted ? QStyle::SP_MediaVolumeMuted : QStyle::SP_MediaVolume));
        seam().MuteMedia(this, muted);
    });
    // No movie is set yet, so this leaves every bar part disabled and places the bar.
    showController();
}

// The state is reset before LoadMovie because LoadMovie may call movieFailed at once for a missing
// file; showController then runs after it, so a failure shows as disabled controls.
void MoviePlayer::SetMovie(const QString& path) {
    movie_ = path;
    failed_ = false;
    naturalSize_ = QSize();
    video_->hide();
    moviePlaying(false);
    movieDuration(0);
    seam().LoadMovie(path, this);
    showController();
    fitToMovie();
    if (autoPlay_ && !path.isEmpty()) Play();
}

void MoviePlayer::SetBorder(bool on) {
    border_ = on;
    // resizeEvent ignores its argument; it is called to move the bar and surface inside or out of
    // the one-pixel frame.
    resizeEvent(nullptr);
    update();
}

void MoviePlayer::SetController(int style) {
    controller_ = style;
    showController();
}

void MoviePlayer::SetSpeaker(bool on) {
    speaker_ = on;
    showController();
}

void MoviePlayer::SetHasStep(bool on) {
    hasStep_ = on;
    showController();
}

void MoviePlayer::SetAutoResize(bool on) {
    autoResize_ = on;
    fitToMovie();
}

void MoviePlayer::Play() {
    // A failed movie is not played again until SetMovie resets failed_.
    if (!movie_.isEmpty() && !failed_) seam().PlayMovie(movie_, this);
}

void MoviePlayer::Stop() {
    seam().StopMedia(this);
}

void MoviePlayer::movieSize(QSize natural) {
    naturalSize_ = natural;
    video_->setVisible(!natural.isEmpty());
    fitToMovie();
}

void MoviePlayer::movieDuration(qint64 milliseconds) {
    const QSignalBlocker quiet(slider_);
    // A negative duration becomes an empty 0 to 0 range.
    slider_->setRange(0, static_cast<int>(std::max<qint64>(milliseconds, 0)));
}

void MoviePlayer::moviePosition(qint64 milliseconds) {
    const QSignalBlocker quiet(slider_);
    slider_->setValue(static_cast<int>(milliseconds));
}

void MoviePlayer::moviePlaying(bool playing) {
    playing_ = playing;
    const QString caption = playing ? tr("Pause") : tr("Play");
    playButton_->setText(caption);
    playButton_->setAccessibleName(caption);
}

// The player stays shown, without a movie, its controls unavailable: the caption is "Play"
// whatever the engine said before it found out.
void MoviePlayer::movieFailed() {
    failed_ = true;
    moviePlaying(false);
    showController();
}

void MoviePlayer::playOrPause() {
    if (playing_)
        seam().PauseMedia(this);
    else
        Play();
}

// The new value seeks through valueChanged; QSlider clamps it to its range, so stepping back from
// 500 ms gives -500 and lands on 0.
void MoviePlayer::step(int direction) {
    if (playing_) seam().PauseMedia(this);
    slider_->setValue(slider_->value() + direction * static_cast<int>(kStepMilliseconds));
}

void MoviePlayer::showController() {
    const bool hasMovie = !movie_.isEmpty() && !failed_;
    bar_->setVisible(controller_ != 0);
    stepBack_->setVisible(hasStep_);
    stepForward_->setVisible(hasStep_);
    mute_->setVisible(speaker_);
    // Only the bar's buttons and slider are direct widget children; the layout is not a widget.
    for (QWidget* part : bar_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        part->setEnabled(hasMovie);
    // The bar's visibility and height may have changed, so the bar and surface are placed again.
    resizeEvent(nullptr);
}

int MoviePlayer::controllerHeight() const {
    // A height of 0 with no controller lets the video take the whole inside.
    return controller_ != 0 ? bar_->sizeHint().height() : 0;
}

// A movie of unknown size, or a sound, leaves the player its own size, only grown to show the
// whole controller so that the person can reach it.
void MoviePlayer::fitToMovie() {
    if (!autoResize_) return;
    const int frame = border_ ? 2 : 0;
    const int barWidth = controller_ != 0 ? bar_->sizeHint().width() : 0;
    // For example, a 320 x 240 movie with a 400-wide bar, a 30-high controller and a border gives
    // 400 x 270, so the player becomes 402 x 272.
    QSize size = naturalSize_.isEmpty() ? QSize(std::max(Width() - frame, barWidth), Height() - frame)
                                        : QSize(std::max(naturalSize_.width(), barWidth),
                                                naturalSize_.height() + controllerHeight());
    // With no known size, the player is grown only so the whole controller fits.
    if (naturalSize_.isEmpty()) size.setHeight(std::max(size.height(), controllerHeight()));
    SetWidth(size.width() + frame);
    SetHeight(size.height() + frame);
}

void MoviePlayer::paintEvent(QPaintEvent*) {
    if (!border_) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    // The rectangle is shrunk by one because a one-pixel pen draws past a rectangle's right and
    // bottom edges.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void MoviePlayer::resizeEvent(QResizeEvent*) {
    // The inset keeps the bar and surface off the one-pixel border that paintEvent draws.
    const int inset = border_ ? 1 : 0;
    const QRect inside = rect().adjusted(inset, inset, -inset, -inset);
    const int barHeight = std::min(controllerHeight(), inside.height());
    // QRect's bottom is inclusive, hence the +1: the bar's last row is the inside's last row.
    bar_->setGeometry(inside.left(), inside.bottom() + 1 - barHeight, inside.width(), barHeight);
    video_->setGeometry(inside.adjusted(0, 0, 0, -barHeight));
}

} // namespace fw
