// The wait cursor's guard: it sets and puts back the cursor through the seam.
#include "platform/WaitCursor.h"

namespace fw {

WaitCursor::WaitCursor() : replaced_(seam().CurrentCursor()) {
    seam().SetCursor(Cursor::Wait);
}

WaitCursor::~WaitCursor() {
    seam().SetCursor(replaced_);
}

} // namespace fw
