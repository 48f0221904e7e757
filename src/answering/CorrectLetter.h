// Which choice a question's stored answer names. The judge, the correct-answer display, the spoken
// feedback and Read all ask here, so that a stored " c" is C for each of them.
#pragma once

#include <QString>

// "A" to "D", or empty when the answer names no choice. Surrounding blanks and letter case do not
// matter.
QString correctLetter(const QString& answer);
