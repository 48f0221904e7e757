// The judge's rules without the window, so that they can be read, and tested, as a table.
#include "answering/JudgeDecision.h"

#include "answering/CorrectLetter.h"
#include "platform/Text.h"

// The two handlers have always read the mark differently: a pick counts only on an empty mark, the
// Answer button on anything but "X". XX holds nothing else in practice; a foreign value keeps the
// difference.
JudgeDecision judgeDecision(const QString& answer, const QString& pick, AnswerMode mode,
                            const QString& mark) {
    const QString correct = correctLetter(answer);
    const bool right = !correct.isEmpty() && fw::textEquals(correct, pick);
    QList<MemoryWrite> writes;
    if (right)
        writes = {{Memory::X, ""}, {Memory::Snoop, pick}, {Memory::Remember, "X"}};
    else
        writes = {{Memory::X, "X"},
                  {Memory::Elephant, "X"},
                  {Memory::E, "X"},
                  {Memory::Snoop, pick},
                  {Memory::Remember, "X"}};
    const Counter counter = !mark.isEmpty() ? Counter::None : right ? Counter::Correct : Counter::Incorrect;
    return {right, right ? "Correct" : "Incorrect", writes, counter, mode != AnswerMode::UseAnswerButton};
}

AnswerStep answerStep(AnswerMode mode, const QString& mark) {
    return {
        .revealAnswer = mode == AnswerMode::UseAnswerButton || mode == AnswerMode::BypassAnswerButton,
        .counts = !fw::textEquals(mark, "X"),
        .moveOn = mode == AnswerMode::TurboAnswer || mode == AnswerMode::DontTell,
        .resultWithNext = mode == AnswerMode::TurboAnswer,
    };
}
