// A question's texts read from a row of the set.
#include "questionset/QuestionTexts.h"

#include "answering/CorrectLetter.h"

namespace questionset {

// Each column is read by name from the current row as its stored string value, so the texts come
// from the row the set stands on, whatever the card shows.
QuestionTexts QuestionTexts::ofRow(const CurrentRow& row) {
    const auto text = [&row](const char* column) { return row.Field(column).StringValue(); };
    return {.question = text("Question"),
            .choices = {text("A"), text("B"), text("C"), text("D")},
            .answer = text("Answer"),
            .notes = text("Memo"),
            .teach = text("Teach"),
            .picture = text("Picture"),
            .snoop = text("Snoop"),
            .qnum = text("QNUM")};
}

QString QuestionTexts::correctChoice() const {
    // A negative index means the answer names no choice and gives an empty text; any other indexes
    // choices, A at 0.
    const int index = correctChoiceIndex(answer);
    return index < 0 ? QString() : choices[index];
}

} // namespace questionset
