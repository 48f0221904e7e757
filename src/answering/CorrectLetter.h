// Which choice a question's stored answer names. The judge, the correct-answer display, the spoken
// feedback, Read, the print-outs and the review text all ask here, so that a stored " c" is C for
// each of them.
#pragma once

#include <QString>

// "A" to "D", or empty when the answer names no choice. Surrounding blanks and letter case do not
// matter.
QString correctLetter(const QString& answer);
// The place of that choice, 0 for A to 3 for D; -1 when the answer names none.
int correctChoiceIndex(const QString& answer);
