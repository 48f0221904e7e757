// The About window: the product picture, the product's title, version, platform and build lines,
// the maker's notices, and OK, which closes it. It reads and writes no data.
#pragma once

#include "platform/Controls.h"
#include "platform/Window.h"

namespace fw {
class Canvas;
}

class frmAbout : public fw::Window {
    Q_OBJECT
public:
    fw::Canvas* Canvas1 = nullptr;
    fw::PushButton* cmdExit = nullptr;
    fw::Label* StaticText1 = nullptr;
    fw::Label* StaticText2 = nullptr;
    fw::Label* StaticText3 = nullptr;
    fw::Label* StaticText4 = nullptr;
    fw::Label* StaticText5 = nullptr;
    fw::Label* StaticText6 = nullptr;
    fw::Label* StaticText7 = nullptr;

    void cmdExit_Action();

protected:
    void Layout() override;
    void CreateControls() override;
};
