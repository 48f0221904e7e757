// The review walk over the study window's question set and the pieces it writes. The question on
// show is read from the study window's fields as they stand; the ones after it from the set's
// rows, so the card is not redrawn for each of them.
#include "review/ReviewText.h"

#include "answering/CorrectLetter.h"
#include "platform/Controls.h"
#include "platform/MagicSpellerTA.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "questionset/QuestionTexts.h"
#include "review/frmRead.h"
#include "study/frmMain.h"

namespace review {

namespace {

const QString CR = QStringLiteral("\r");

// The correct choice; a D that stands for all the others is written with them, one a line, and
// the D line alone ends without a blank. An answer that names no choice writes nothing.
QString reviewAnswer(const questionset::QuestionTexts& question) {
    const int correct = correctChoiceIndex(question.answer);
    if (correct < 0) return {};
    const QString& d = question.choices[3];
    if (correct == 3 && (fw::textEquals(d, "All the above.") || fw::textEquals(d, "All of the above.")))
        return question.choices[0] + " " + CR + question.choices[1] + " " + CR + question.choices[2] + " " +
               CR + d + CR + CR;
    return question.choices[correct] + " " + CR + CR;
}

QString teachingPart(const questionset::QuestionTexts& question) {
    return question.teach.isEmpty() ? QString() : question.teach + CR + CR + CR;
}

// The question on show, with whatever has been typed into its fields and not yet stored.
questionset::QuestionTexts shownQuestion(const frmMain& study) {
    questionset::QuestionTexts shown;
    shown.question = study.txtQuestion->Text();
    shown.choices[0] = study.txtA->Text();
    shown.choices[1] = study.txtB->Text();
    shown.choices[2] = study.txtC->Text();
    shown.choices[3] = study.txtD->Text();
    shown.answer = study.txtAnswer->Text();
    shown.teach = study.txtTeach->Text();
    return shown;
}

} // namespace

// Texts are taken as they stand: nothing is trimmed, so a question's own trailing blanks stay
// before the blank that follows it.
QString reviewPiece(const questionset::QuestionTexts& question, const QString& number, PieceLayout layout) {
    const QString head = question.question + " " + CR + CR;
    const QString numbered = number + ") " + head;
    switch (layout) {
    case PieceLayout::Numbered:
        return numbered + reviewAnswer(question) + teachingPart(question);
    case PieceLayout::Unnumbered:
        return head + reviewAnswer(question) + teachingPart(question);
    case PieceLayout::AllAnswers: {
        QString piece = numbered;
        for (int i = 0; i < 4; ++i)
            piece += QString(QChar(u'A' + i)) + ") " + question.choices[i] + " " + CR;
        piece += CR;
        const int correct = correctChoiceIndex(question.answer);
        if (correct >= 0) piece += question.choices[correct] + " " + CR + CR;
        return piece + teachingPart(question);
    }
    }
    return {};
}

} // namespace review

// The walk starts at the question on show, whose piece is made from the fields as they stand
// (edits not yet stored included), and numbers from 1 whatever that question's place; the later
// questions are read from the set's rows. At the end txtN holds the number of pieces and the set
// stands on its first question, shown, with the position and the Mark cursor on it, so that the
// next walk covers the whole set. A set without rows gives an empty text and leaves the study
// window as it is, so that a new question being typed there keeps its texts.
void frmRead::reviewWalk(frmMain& study, review::PieceLayout layout, bool speak) {
    questionset::QuestionSetCursor& set = study.questionSet;
    if (set.count() == 0) return;
    int n = 0;
    const auto add = [&](const questionset::QuestionTexts& question) {
        const QString piece = review::reviewPiece(question, fw::Format(++n, "0"), layout);
        txtRead->AppendText(piece);
        if (speak) fw::seam().Speak(piece, false);
    };
    add(review::shownQuestion(study));
    const int shown = set.position();
    int position = 0;
    set.forEachRow(
        [&](const questionset::CurrentRow& row) {
            if (++position > shown) add(questionset::QuestionTexts::ofRow(row));
            return true;
        },
        1);
    study.txtN->SetText(fw::Format(n, "0"));
    study.UpdateDisplay();
}
