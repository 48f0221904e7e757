// Movie playback goes through the seam, so that tests record it instead of playing.
#include "platform/MoviePlayer.h"

namespace fw {

MoviePlayer::MoviePlayer(QWidget* parent) : QVideoWidget(parent), Control(this) {}

void MoviePlayer::SetMovie(const QString& path) {
    movie_ = path;
    if (autoPlay_ && !path.isEmpty()) Play();
}

void MoviePlayer::Play() {
    if (!movie_.isEmpty()) seam().PlayMovie(movie_, this);
}

void MoviePlayer::Stop() {
    seam().StopMedia(this);
}

} // namespace fw
