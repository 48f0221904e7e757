// The real seam: Qt's dialogs, speech, media, clock and cursors. Speech and media are set up on
// first use only, so that start-up stays fast and a process that never speaks or plays never
// opens a sound device.
#pragma once

#include "platform/Seam.h"

#include <QMessageBox>

namespace fw {

class QtSpeech;
class QtMedia;

class QtSeam : public Seam {
public:
    QtSeam();
    ~QtSeam() override;

    int MsgBox(const QString& text, int buttons = 0, const QString& title = {},
               const QString& detail = {}) override;
    std::unique_ptr<Graphics> OpenPrinter() override;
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
    double Microseconds() override;
    QString LongDate() override;
    QString LongTime() override;
    QStringList Fonts() override;
    void SetCursor(Cursor cursor) override;
    Cursor CurrentCursor() override;
    void Quit() override;

    // Whether speech or media playback has been set up yet.
    bool speechLoaded() const { return speech_ != nullptr; }
    bool mediaLoaded() const;

private:
    std::unique_ptr<QtSpeech> speech_;
    std::unique_ptr<QtMedia> media_;
};

// The message box MsgBox shows for a framework buttons value (see MsgBoxResult): plain text,
// a carriage return as a line break, the application's name when the title is empty, and the
// detail text, when there is one, behind the box's "Show Details" button.
void setUpMessageBox(QMessageBox& box, const QString& text, int buttons, const QString& title,
                     const QString& detail = {});
// The MsgBox answer for the button that closed the box.
int messageBoxAnswer(QMessageBox::StandardButton button);

} // namespace fw
