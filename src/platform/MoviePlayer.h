// A movie player: an area that plays a movie (or a sound) file through the seam. Its video
// surface shows only while what it plays has pictures, so a player holding a sound is just its
// area (with its border, when it has one) over whatever lies beneath.
#pragma once

#include "platform/Control.h"

#include <QWidget>

class QVideoWidget;

namespace fw {

class MoviePlayer : public QWidget, public Control {
    Q_OBJECT
public:
    explicit MoviePlayer(QWidget* parent);

    // The path of the movie to play; "" for none. With AutoPlay, giving a movie starts it.
    QString Movie() const { return movie_; }
    void SetMovie(const QString& path);
    bool AutoPlay() const { return autoPlay_; }
    void SetAutoPlay(bool on) { autoPlay_ = on; }
    bool Border() const { return border_; }
    void SetBorder(bool on);

    // Starts playback and returns at once; Stop ends it. Nothing plays without a movie.
    void Play();
    void Stop();
    bool HasText() const override { return false; }

    // The surface the seam plays pictures into; hidden until the movie has pictures.
    QVideoWidget* VideoSurface() const { return video_; }

protected:
    void windowClosing() override { Stop(); }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QVideoWidget* video_;
    QString movie_;
    bool autoPlay_ = false;
    bool border_ = false;
};

} // namespace fw
