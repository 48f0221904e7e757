// The review text's pieces: what one question of the study window's set becomes in the review
// window's text, in each of its three layouts.
#pragma once

#include <QString>

class frmMain;

namespace review {

enum class PieceLayout {
    Numbered,   // the running number, the question, its correct answer, its teaching text
    Unnumbered, // the same without the number
    AllAnswers, // numbered, with the four choices "A) " to "D) " before the correct answer
};

// The piece of the question the study window's fields hold now, numbered by its txtN.
QString reviewPiece(const frmMain& study, PieceLayout layout);

} // namespace review
