// Movie playback goes through the seam, so that tests record it instead of playing.
#include "platform/MoviePlayer.h"

#include <QPainter>
#include <QVideoWidget>

namespace fw {

MoviePlayer::MoviePlayer(QWidget* parent) : QWidget(parent), Control(this), video_(new QVideoWidget(this)) {
    video_->hide();
}

void MoviePlayer::SetMovie(const QString& path) {
    movie_ = path;
    if (autoPlay_ && !path.isEmpty()) Play();
}

void MoviePlayer::SetBorder(bool on) {
    border_ = on;
    resizeEvent(nullptr);
    update();
}

void MoviePlayer::Play() {
    if (!movie_.isEmpty()) seam().PlayMovie(movie_, this);
}

void MoviePlayer::Stop() {
    seam().StopMedia(this);
}

void MoviePlayer::paintEvent(QPaintEvent*) {
    if (!border_) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void MoviePlayer::resizeEvent(QResizeEvent*) {
    const int inset = border_ ? 1 : 0;
    video_->setGeometry(rect().adjusted(inset, inset, -inset, -inset));
}

} // namespace fw
