// Which choice a question's stored answer names.
#include "answering/CorrectLetter.h"

#include "platform/Text.h"

QString correctLetter(const QString& answer) {
    // Trimming and uppercasing first turns " c" into "C"; anything else, such as "AB" or an empty
    // answer, matches no choice and returns empty.
    const QString letter = fw::Trim(answer).toUpper();
    for (const char* choice : {"A", "B", "C", "D"})
        if (letter == choice) return letter;
    return {};
}

int correctChoiceIndex(const QString& answer) {
    const QString letter = correctLetter(answer);
    // "C" gives 'C' - 'A' = 2.
    return letter.isEmpty() ? -1 : letter[0].unicode() - u'A';
}
