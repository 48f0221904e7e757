// The texts that the memory panel's resets and the Questions menu's clears share: each clear asks
// with one of the explanations and ends with the same notice.
#pragma once

#include <QString>

namespace memorytexts {

// "statitics" and the two blanks before "Deleting" are the message as users know it.
inline const QString QuestionMemory = QStringLiteral(
    "The Question Memory remembers all the questions you incorrectly answered and displays the statitics on "
    "the Table Of Content Window.  Deleting it will reset your questions statistics to 0.");
inline const QString ElephantMemory = QStringLiteral(
    "The Elephant Memory remembers all the questions you incorrectly answered no matter if you "
    "reset the Standard Question Memory.");
// Nothing on screen is refreshed by a clear; the user is asked to leave the chapter instead.
inline const QString TakesEffectLater =
    QStringLiteral("Please exit out of chapter for changes to take effect.");
// A clear that failed, in place of the notice.
inline const QString NotCleared = QStringLiteral("The memory could not be cleared; nothing was changed.");

} // namespace memorytexts
