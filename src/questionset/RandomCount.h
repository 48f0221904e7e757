// The count of a random draw as the user types it, checked one way wherever a random test is
// asked for: the study window's random tests of questions and the printing centre's random tests
// of terms.
#pragma once

#include <QString>
#include <optional>

namespace questionset {

// What a whole number beyond 32 bits asks for.
enum class BeyondRange {
    Refused,    // refused as no whole number from 1 up
    Everything, // every row there is
};

// The count typed, a whole number from 1 up; otherwise a message box says why and nothing is
// given: "You must enter a numeric value." for a text that is no number (an empty one
// included), "The number of questions must be a whole number from 1 up." for a fraction, 0 or a
// negative number (which the database would read as no limit at all). A whole number beyond 32
// bits gives INT_MAX, a limit no table reaches, when `beyond` says Everything.
std::optional<int> randomDrawCount(const QString& typed, BeyondRange beyond);

} // namespace questionset
