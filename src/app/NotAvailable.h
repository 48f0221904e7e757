// What a command that is not built yet tells the user who chooses it, so that no visible button or
// menu item silently does nothing.
#pragma once

// Says "This command is not available yet." in a message box.
void notAvailableYet();
