// The splash window: the program's first window. Its Open handler does the start-up work
// (spelling dictionary, its own database connection, start-up sound); "Launch Program", or its
// 15-second timer, hands over to the contents window, and "Exit" quits.
#pragma once

#include "platform/Controls.h"
#include "platform/Database.h"
#include "platform/Window.h"

namespace fw {
class ImageWell;
class MoviePlayer;
class Timer;
} // namespace fw

class frmSplash : public fw::Window {
    Q_OBJECT
public:
    // The window's own connection to the question database, made by the Open handler.
    fw::Database QR5D;

    fw::PushButton* cmdLaunch = nullptr;
    fw::PushButton* cmdExit = nullptr;
    fw::ImageWell* Canvas4 = nullptr;
    fw::Timer* Timer1 = nullptr;
    fw::MoviePlayer* MoviePlayer1 = nullptr;
    fw::Label* StaticText26 = nullptr;
    fw::Label* StaticText21 = nullptr;
    fw::PushButton* cmdEncrypt = nullptr;
    fw::PushButton* PushButton1 = nullptr;

    void cmdLaunch_Action();
    void cmdExit_Action();
    void Timer1_Action();
    void cmdEncrypt_Action();
    void PushButton1_Action();
    bool Untitled1_Action();

protected:
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;
    void Event_Open() override;
};
