// The contents window, the program's home window, on the default menu bar.
//
// This stands in until the contents window is built: it has the window's title, size and menu
// bar, and nothing else.
#pragma once

#include "platform/ElasticWindow.h"

class frmContents : public fw::ElasticWindow {
    Q_OBJECT
protected:
    void Layout() override;
};
