// The one check of a random draw's count.
#include "questionset/RandomCount.h"

#include "platform/Seam.h"
#include "platform/Text.h"

#include <climits>
#include <cmath>

namespace questionset {

std::optional<int> randomDrawCount(const QString& typed, BeyondRange beyond) {
    if (!fw::IsNumeric(typed)) {
        fw::seam().MsgBox("You must enter a numeric value.");
        return std::nullopt;
    }
    const double count = fw::Val(typed);
    // Whole means at least 1 with no fraction: 2.5, 0 and -3 all fail here.
    const bool whole = count >= 1 && count == std::floor(count);
    // With Everything, a whole count such as 5000000000 gives INT_MAX; with Refused it falls
    // through to the message below.
    if (whole && count > INT_MAX && beyond == BeyondRange::Everything) return INT_MAX;
    if (!whole || count > INT_MAX) {
        fw::seam().MsgBox("The number of questions must be a whole number from 1 up.");
        return std::nullopt;
    }
    // The count is a whole number from 1 to INT_MAX here, so it converts exactly.
    return int(count);
}

} // namespace questionset
