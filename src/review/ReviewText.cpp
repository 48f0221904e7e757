// The review walk over the study window's question set and the pieces it writes. The walk reads
// each question through the study window's fields, as its display update fills them, never from
// the bank.
#include "review/ReviewText.h"

#include "platform/Controls.h"
#include "platform/MagicSpellerTA.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "review/frmRead.h"
#include "study/frmMain.h"

#include <utility>

namespace review {

namespace {

const QString CR = QStringLiteral("\r");

// The choice the answer letter names, the letters tested A to D; nullptr for any other letter,
// an empty answer included.
const fw::MagicSpellerTA* correctChoice(const frmMain& study) {
    const std::pair<const char*, const fw::MagicSpellerTA*> choices[] = {
        {"A", study.txtA}, {"B", study.txtB}, {"C", study.txtC}, {"D", study.txtD}};
    for (const auto& [letter, choice] : choices)
        if (fw::textEquals(study.txtAnswer->Text(), letter)) return choice;
    return nullptr;
}

// The correct choice; a D that stands for all the others is written with them, one a line, and
// the D line alone ends without a blank.
QString reviewAnswer(const frmMain& study) {
    const fw::MagicSpellerTA* choice = correctChoice(study);
    if (!choice) return {};
    const QString d = study.txtD->Text();
    if (choice == study.txtD &&
        (fw::textEquals(d, "All the above.") || fw::textEquals(d, "All of the above.")))
        return study.txtA->Text() + " " + CR + study.txtB->Text() + " " + CR + study.txtC->Text() + " " + CR +
               d + CR + CR;
    return choice->Text() + " " + CR + CR;
}

QString teachingPart(const frmMain& study) {
    const QString teach = study.txtTeach->Text();
    return teach.isEmpty() ? QString() : teach + CR + CR + CR;
}

} // namespace

// Texts are taken as they stand: nothing is trimmed, so a question's own trailing blanks stay
// before the blank that follows it.
QString reviewPiece(const frmMain& study, PieceLayout layout) {
    const QString question = study.txtQuestion->Text() + " " + CR + CR;
    const QString numbered = study.txtN->Text() + ") " + question;
    switch (layout) {
    case PieceLayout::Numbered:
        return numbered + reviewAnswer(study) + teachingPart(study);
    case PieceLayout::Unnumbered:
        return question + reviewAnswer(study) + teachingPart(study);
    case PieceLayout::AllAnswers: {
        QString piece = numbered + "A) " + study.txtA->Text() + " " + CR + "B) " + study.txtB->Text() + " " +
                        CR + "C) " + study.txtC->Text() + " " + CR + "D) " + study.txtD->Text() + " " + CR +
                        CR;
        if (const fw::MagicSpellerTA* choice = correctChoice(study)) piece += choice->Text() + " " + CR + CR;
        return piece + teachingPart(study);
    }
    }
    return {};
}

} // namespace review

// The walk starts at the question on show, whose piece is made from the fields as they stand
// (edits not yet stored included), and numbers from 1 whatever that question's place. It moves on
// through the cursor, which shows each later question in the study window before its piece is
// made. At the end the set stands on its first question, shown, with the position and the Mark
// cursor on it, so that the next walk covers the whole set. A set without rows gives an empty
// text and leaves the study window as it is, so that a new question being typed there keeps its
// texts.
void frmRead::reviewWalk(review::PieceLayout layout, bool speak) {
    frmMain& study = fw::Instance<frmMain>();
    questionset::QuestionSetCursor& set = study.questionSet;
    if (set.count() == 0) return;
    int n = 0;
    do {
        if (n > 0) study.UpdateDisplay();
        study.txtN->SetText(fw::Format(++n, "0"));
        const QString piece = review::reviewPiece(study, layout);
        txtRead->AppendText(piece);
        if (speak) fw::seam().Speak(piece, false);
    } while (set.next());
    set.first();
    study.UpdateDisplay();
}
