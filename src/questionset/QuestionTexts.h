// One question's texts as the print-outs and the review text read them: straight from a row of the
// study window's question set, so that printing a set never has to show each question on the card.
#pragma once

#include "questionset/QuestionSetCursor.h"

#include <QString>

namespace questionset {

struct QuestionTexts {
    QString question;
    QString choices[4]; // A to D
    QString answer;     // the stored answer, as stored
    QString notes;
    QString teach;
    QString picture;
    QString snoop;
    QString qnum;

    // The texts of the row, each as stored, as the display would show them.
    static QuestionTexts ofRow(const CurrentRow& row);
    // The choice the answer names by the one correct-letter rule; "" when it names none.
    QString correctChoice() const;
};

} // namespace questionset
