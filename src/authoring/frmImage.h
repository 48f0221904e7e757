// The picture and video editor: a small window that previews the picture and video of the
// question the study window shows, lets the user choose another file from the program's
// "Pictures" or "Video" folder or take the present one away, and stores the choice in that
// question at once. The files themselves are never copied, moved or deleted.
#pragma once

#include "platform/Controls.h"
#include "platform/Window.h"
#include "questionset/QuestionFiles.h"

namespace fw {
class Canvas;
class MoviePlayer;
} // namespace fw

class frmMain;

class frmImage : public fw::Window {
    Q_OBJECT
public:
    // Declared properties.
    QString mFile; // the file the last Load dialog returned; "" after a cancelled one

    // Controls, in the window's creation order.
    fw::Canvas* Canvas3 = nullptr;
    fw::Label* StaticText1 = nullptr;
    fw::TextField* txtImage = nullptr;
    fw::Canvas* Canvas1 = nullptr;
    fw::PushButton* cmdLoad = nullptr;
    fw::PushButton* cmdDelete = nullptr;
    fw::Label* StaticText2 = nullptr;
    fw::TextField* txtVideo = nullptr;
    fw::MoviePlayer* mov1 = nullptr;
    fw::PushButton* cmdLoadVideo = nullptr;
    fw::PushButton* cmdDeleteVideo = nullptr;
    fw::PushButton* cmdRead = nullptr;
    fw::PushButton* cmdExit = nullptr;

    void cmdLoad_Action();
    void cmdDelete_Action();
    void cmdLoadVideo_Action();
    void cmdDeleteVideo_Action();
    void cmdRead_Action();
    void cmdExit_Action();

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;

private:
    // The study window, when the question it shows may be changed now; otherwise nullptr, the
    // user told why.
    frmMain* studyToChange();
    // Writes the name into the picture's or video's column of the question on screen, and shows
    // it in the study window's field and the editor's. False, told and with nothing changed, when
    // the write failed.
    bool writeName(frmMain& study, questionset::QuestionFileKind kind, const QString& name);
    // Has the study window update the question on screen, which also shows it again as stored.
    // False when the update was refused or failed, the user told.
    bool updateStudy(frmMain& study);
};
