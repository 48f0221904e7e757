// The stand-in contents window's design.
#include "contents/frmContents.h"

#include "app/MenuBar1.h"

// Attaches theMenuBar1's bar, then applies the frame: the DesignTitle text, 1280 by 778, placement
// 2.
void frmContents::Layout() {
    SetMenuBar(&theMenuBar1());
    ApplyDesign({
        .Title = "Table Of Contents - Veltrane Version 2.0  -  Apple Version",
        .Width = 1280,
        .Height = 778,
        .Placement = 2,
    });
}
