// What a pick on the question card and the Answer button come to, decided from plain values: the
// handlers read the card into these, then carry the decision out on the card and the row.
#pragma once

#include "answering/AnswerMode.h"

#include <QList>
#include <QString>

// The question's memories a pick writes, each shown in its field and stored in its column.
enum class Memory { X, Elephant, E, Snoop, Remember };

struct MemoryWrite {
    Memory memory;
    QString value;

    friend bool operator==(const MemoryWrite&, const MemoryWrite&) = default;
};

enum class Counter { None, Correct, Incorrect };

// A pick of one letter. Right or wrong, the letter is remembered and the question counts as
// answered; a wrong pick also enters both memories, and a right one leaves the Elephant Memory
// (and E) as they are. Only an unmarked position moves a counter.
struct JudgeDecision {
    bool right;
    QString verdict;           // the result txtSA holds
    QList<MemoryWrite> writes; // in the order the fields and columns are written
    Counter counter;           // which counter goes up by one
    bool pushAnswer;           // the Answer button follows at once
};

// `answer` is the correct letter as stored (surrounding blanks and letter case do not matter);
// `mark` is the position's session mark as lblX shows it.
JudgeDecision judgeDecision(const QString& answer, const QString& pick, AnswerMode mode, const QString& mark);

// The Answer button in one answer mode. The result shows only where a choice was judged at this
// position; otherwise txtSA still holds an earlier question's verdict.
struct AnswerStep {
    bool revealAnswer;   // the correct letter and the result show at once
    bool counts;         // the position is counted and the score computed again
    bool moveOn;         // Next follows, inside the same press
    bool resultWithNext; // the result shows as Next moves on
};

AnswerStep answerStep(AnswerMode mode, const QString& mark);
