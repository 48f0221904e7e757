// The review text's pieces: what one question of the study window's set becomes in the review
// window's text, in each of its three layouts.
#pragma once

#include <QString>

namespace questionset {
struct QuestionTexts;
}

namespace review {

enum class PieceLayout {
    Numbered,   // the running number, the question, its correct answer, its teaching text
    Unnumbered, // the same without the number
    AllAnswers, // numbered, with the four choices "A) " to "D) " before the correct answer
};

// The piece of one question, numbered `number` where the layout numbers it.
QString reviewPiece(const questionset::QuestionTexts& question, const QString& number, PieceLayout layout);

} // namespace review
