// The wait cursor while the program works on something the person has to wait for.
#pragma once

#include "platform/Seam.h"

namespace fw {

// Shows the wait cursor for as long as the guard lives, and then puts back the cursor it
// replaced. Guards nest: an inner one's end leaves the outer one's wait cursor up, and the last
// one's end brings back the cursor of before. Every change goes through the seam, so tests see it.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    Cursor replaced_;
};

} // namespace fw
