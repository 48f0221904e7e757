// The message of a command that is not built yet.
#include "app/NotAvailable.h"

#include "platform/Seam.h"

void notAvailableYet() {
    fw::seam().MsgBox("This command is not available yet.");
}
