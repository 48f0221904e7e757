// A movie player: an area that plays a movie (or a sound) file through the seam, with a
// controller bar under its pictures for the person to play, pause, wind, step and mute it. Its
// video surface shows only while what it holds has pictures, so a player holding a sound is just
// its area (with its border and controller, when it has them) over whatever lies beneath.
#pragma once

#include "platform/Control.h"
#include "platform/Seam.h"

#include <QWidget>

class QAbstractButton;
class QPushButton;
class QSlider;
class QVideoWidget;

namespace fw {

class MoviePlayer : public QWidget, public Control, public MediaWatcher {
    Q_OBJECT
public:
    explicit MoviePlayer(QWidget* parent);

    // The path of the movie to play; "" for none. Giving a movie opens it without playing it,
    // unless AutoPlay is on.
    QString Movie() const { return movie_; }
    void SetMovie(const QString& path);
    bool AutoPlay() const { return autoPlay_; }
    void SetAutoPlay(bool on) { autoPlay_ = on; }
    bool Border() const { return border_; }
    void SetBorder(bool on);
    // Which controller the player shows: 0 none, any other the full bar.
    int Controller() const { return controller_; }
    void SetController(int style);
    // Whether the bar has a sound on/off button, and buttons that step back and on.
    bool Speaker() const { return speaker_; }
    void SetSpeaker(bool on);
    bool HasStep() const { return hasStep_; }
    void SetHasStep(bool on);
    // With AutoResize the player takes its movie's size, plus its controller's height, as soon as
    // the size is known.
    bool AutoResize() const { return autoResize_; }
    void SetAutoResize(bool on);

    // Starts playback and returns at once; Stop ends it. Nothing plays without a movie, or with
    // one that the engine found it cannot play.
    void Play();
    void Stop();
    bool HasText() const override { return false; }

    // The surface the seam plays pictures into; hidden until the movie has pictures.
    QVideoWidget* VideoSurface() const { return video_; }
    // The controller bar's parts.
    QPushButton* PlayButton() const { return playButton_; }
    QSlider* PositionSlider() const { return slider_; }
    QAbstractButton* StepBackButton() const { return stepBack_; }
    QAbstractButton* StepForwardButton() const { return stepForward_; }
    QAbstractButton* SpeakerButton() const { return mute_; }

    void movieSize(QSize natural) override;
    void movieDuration(qint64 milliseconds) override;
    void moviePosition(qint64 milliseconds) override;
    void moviePlaying(bool playing) override;
    void movieFailed() override;

protected:
    void windowClosing() override { Stop(); }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void playOrPause();
    void step(int direction);
    void showController();
    void fitToMovie();
    int controllerHeight() const;

    QVideoWidget* video_;
    QWidget* bar_;
    QPushButton* playButton_;
    QAbstractButton* stepBack_;
    QSlider* slider_;
    QAbstractButton* stepForward_;
    QAbstractButton* mute_;
    QString movie_;
    QSize naturalSize_;
    bool playing_ = false;
    bool failed_ = false;
    bool autoPlay_ = false;
    bool border_ = false;
    int controller_ = 2;
    bool speaker_ = true;
    bool hasStep_ = true;
    bool autoResize_ = true;
};

} // namespace fw
