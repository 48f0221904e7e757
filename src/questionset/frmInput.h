// The small dialog that asks for the number of questions of a random test of the current chapter
// or of the whole bank, and hands the count to the study window, which draws the test.
#pragma once

#include "platform/Controls.h"
#include "platform/Window.h"

class frmInput : public fw::Window {
    Q_OBJECT
public:
    fw::TextField* txtTrace = nullptr; // which test: "1" the current chapter, "2" the whole bank
    fw::PushButton* cmdOK = nullptr;
    fw::PushButton* cmdCancel = nullptr;
    fw::TextField* txtInput = nullptr;
    fw::Label* lblTitle = nullptr;

    void cmdOK_Action();
    void cmdCancel_Action();

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
};
