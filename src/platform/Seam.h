// The one seam between the program and everything that waits on a person or leaves the process:
// message boxes, the print, open-file and colour dialogs, web addresses, speech, sound and movie
// playback, the clock, fonts, cursors and Quit. The program calls fw::seam(); the real seam uses
// Qt, and the tests install a scripted one (tests/support/TestSeam.h) that records everything.
#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

namespace fw {

class Graphics;

// Buttons value of MsgBox, as the framework numbers them: the buttons (0 OK, 1 OK/Cancel,
// 2 Abort/Retry/Ignore, 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel) plus the icon (16 stop,
// 32 question, 48 warning, 64 information) plus the default button (256 second, 512 third);
// the program uses 0 (plain OK), 36 (Yes/No with the question icon), 48 (OK with the warning
// icon) and 53 (Retry/Cancel with the warning icon). Answers: 1 OK, 6 Yes, 7 No, and the others
// below.
enum MsgBoxResult {
    MsgOK = 1,
    MsgCancel = 2,
    MsgAbort = 3,
    MsgRetry = 4,
    MsgIgnore = 5,
    MsgYes = 6,
    MsgNo = 7
};

enum class Cursor { Arrow, Wait, Finger };

// What an output widget hears of the movie loaded into it, when the widget is also a
// MediaWatcher: the movie's natural size once it is known (empty for a sound or a file that does
// not open), its duration, its position as it plays, whether it plays, and that it cannot be
// played at all (a missing or empty file, or one that is no movie). The engine may find that out
// only after playing was asked for; it then reports the movie stopped first.
class MediaWatcher {
public:
    virtual void movieSize(QSize natural) = 0;
    virtual void movieDuration(qint64 milliseconds) = 0;
    virtual void moviePosition(qint64 milliseconds) = 0;
    virtual void moviePlaying(bool playing) = 0;
    virtual void movieFailed() = 0;

protected:
    ~MediaWatcher() = default;
};

class Seam {
public:
    virtual ~Seam() = default;

    // Shows a modal message box and returns the button chosen (MsgBoxResult). A detail text
    // (what went wrong, and where) is offered below the message, for the person who asks for it.
    virtual int MsgBox(const QString& text, int buttons = 0, const QString& title = {},
                       const QString& detail = {}) = 0;

    // The print dialog. Returns a page graphics object (points from the paper's top-left corner,
    // US Letter 612 x 792), or nullptr when the user cancels. The page is finished and the
    // document written when the returned object is destroyed.
    virtual std::unique_ptr<Graphics> OpenPrinter() = 0;

    // The open-file dialog with its title, a type filter (Qt filter syntax, "" for every file) and
    // the folder it starts in. Returns the chosen file's path, or "" on Cancel.
    virtual QString GetOpenFile(const QString& title, const QString& filter,
                                const QString& initialFolder) = 0;

    // The colour picker: true and the colour chosen, or false on Cancel (colour unchanged).
    virtual bool SelectColor(QColor& color, const QString& prompt) = 0;

    // Opens a web address in the browser.
    virtual void ShowURL(const QString& url) = 0;

    // Speech: interrupt=false queues after what is being spoken; true stops and clears first.
    // Speak(" ", true) silences. With no speech engine the program stays silent.
    virtual void Speak(const QString& text, bool interrupt) = 0;

    // Sound and movie playback, one movie per output (a QVideoWidget, a widget holding one, or
    // nullptr for sound only). LoadMovie opens a movie without starting it, so that its first
    // picture and size are known; a missing file leaves the output without a movie. PlayMovie
    // starts the movie, loading it first unless the output holds it already, in which case it goes
    // on from where it was paused. The others act on whatever the output holds.
    virtual void LoadMovie(const QString& path, QWidget* output) = 0;
    virtual void PlayMovie(const QString& path, QWidget* output) = 0;
    virtual void PauseMedia(QWidget* output) = 0;
    virtual void SeekMedia(QWidget* output, qint64 milliseconds) = 0;
    virtual void MuteMedia(QWidget* output, bool muted) = 0;
    virtual void StopMedia(QWidget* output) = 0;

    // The clock: a steady count of microseconds, and the long date and long time as texts.
    virtual double Microseconds() = 0;
    virtual QString LongDate() = 0;
    virtual QString LongTime() = 0;

    // The installed typefaces, in the order the system lists them.
    virtual QStringList Fonts() = 0;

    // The program's cursor over every window. The program sets it only through WaitCursor
    // (WaitCursor.h), which reads the one in force so that it can put it back.
    virtual void SetCursor(Cursor cursor) = 0;
    virtual Cursor CurrentCursor() = 0;

    // Ends the event loop (the application quits once the current handler has returned).
    virtual void Quit() = 0;
};

// The seam in force. The first call makes the real one unless a test installed its own.
Seam& seam();
// Installs a seam (the tests' scripted one) and returns the one it replaces; nullptr restores
// the real seam on next use.
std::unique_ptr<Seam> setSeam(std::unique_ptr<Seam> seam);

} // namespace fw
