// The teaching-text editor: a small window in which the user writes the teaching text of the
// question the study window shows, hears it read, and saves it into that question. It keeps no
// data of its own: Save hands the text to the study window, which stores it with the question.
#pragma once

#include "platform/Controls.h"
#include "platform/Window.h"

class frmTeach : public fw::Window {
    Q_OBJECT
public:
    // Controls, in the window's creation order.
    fw::GroupBox* GroupBox2 = nullptr;
    fw::TextArea* txtTeach = nullptr;
    fw::GroupBox* GroupBox1 = nullptr;
    fw::PushButton* cmdRead = nullptr;
    fw::PushButton* cmdPaste = nullptr;
    fw::PushButton* cmdSave = nullptr;
    fw::PushButton* cmdCancel = nullptr;

    void cmdRead_Action();
    void cmdSave_Action();
    void cmdCancel_Action();
    void cmdPaste_Action();

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
};
