// A movie player: a video surface that plays a movie (or a sound) file through the seam.
#pragma once

#include "platform/Control.h"

#include <QVideoWidget>

namespace fw {

class MoviePlayer : public QVideoWidget, public Control {
    Q_OBJECT
public:
    explicit MoviePlayer(QWidget* parent);

    // The path of the movie to play; "" for none. With AutoPlay, giving a movie starts it.
    QString Movie() const { return movie_; }
    void SetMovie(const QString& path);
    bool AutoPlay() const { return autoPlay_; }
    void SetAutoPlay(bool on) { autoPlay_ = on; }

    // Starts playback and returns at once; Stop ends it. Nothing plays without a movie.
    void Play();
    void Stop();
    bool HasText() const override { return false; }

protected:
    void windowClosing() override { Stop(); }

private:
    QString movie_;
    bool autoPlay_ = false;
};

} // namespace fw
