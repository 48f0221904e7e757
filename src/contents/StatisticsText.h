// The question-bank statistics apart from the window: the figures a count of the bank gives, and
// the text and hidden-field values the contents window shows of them. The composition needs no
// window and no database, so every shape of the text can be checked from figures alone.
#pragma once

#include <QString>

// What one statistics run counts for its key (a chapter, or "All" for the whole bank). The
// markers are counted as they are stored and need not agree: a question can be marked incorrect
// without being marked answered.
struct BankFigures {
    int bank = 0;       // questions in the whole bank
    int key = 0;        // questions of the key
    int incorrect = 0;  // of the key's questions, those marked incorrect
    int answered = 0;   // those marked answered
    int unanswered = 0; // those marked unanswered
};

// What the window shows of the figures: staCount's text and the hidden fields' texts.
struct StatisticsText {
    QString text;
    QString N, CC, TC, XX, Un;
};

// The statistics text of `figures` for the name the window shows (`shownName`), in the whole
// bank's form or a chapter's. No figure shown is below 0, whatever the markers say.
StatisticsText composeStatistics(const BankFigures& figures, const QString& shownName, bool wholeBank);
