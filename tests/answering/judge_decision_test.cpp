// The judge's decision and the Answer button's step in each answer mode, without a window: what
// is right, what the row receives, which counter moves and what the card reveals.
#include "answering/JudgeDecision.h"
#include "support/PrintQt.h"

#include <gtest/gtest.h>
#include <ostream>

// Names a write by its memory and value in a failing list, where gtest would print its bytes.
void PrintTo(const MemoryWrite& write, std::ostream* os) {
    const char* names[] = {"X", "Elephant", "E", "Snoop", "Remember"};
    *os << names[static_cast<int>(write.memory)] << '=';
    PrintTo(write.value, os);
}

namespace {

QList<MemoryWrite> rightWrites(const char* pick) {
    return {{Memory::X, ""}, {Memory::Snoop, pick}, {Memory::Remember, "X"}};
}

QList<MemoryWrite> wrongWrites(const char* pick) {
    return {{Memory::X, "X"},
            {Memory::Elephant, "X"},
            {Memory::E, "X"},
            {Memory::Snoop, pick},
            {Memory::Remember, "X"}};
}

struct PickCase {
    const char* answer;
    const char* pick;
    AnswerMode mode;
    const char* mark;
    bool right;
    Counter counter;
    bool pushAnswer;
};

void PrintTo(const PickCase& c, std::ostream* os) {
    *os << "answer '" << c.answer << "', pick " << c.pick << ", mode " << static_cast<int>(c.mode)
        << ", mark '" << c.mark << "'";
}

class JudgeDecisionPick : public ::testing::TestWithParam<PickCase> {};

TEST_P(JudgeDecisionPick, DecidesVerdictWritesCounterAndAnswer) {
    const PickCase c = GetParam();
    const JudgeDecision d = judgeDecision(c.answer, c.pick, c.mode, c.mark);
    EXPECT_EQ(d.right, c.right);
    EXPECT_EQ(d.verdict, c.right ? "Correct" : "Incorrect");
    EXPECT_EQ(d.writes, c.right ? rightWrites(c.pick) : wrongWrites(c.pick));
    EXPECT_EQ(d.counter, c.counter);
    EXPECT_EQ(d.pushAnswer, c.pushAnswer);
}

constexpr auto Use = AnswerMode::UseAnswerButton;
constexpr auto Bypass = AnswerMode::BypassAnswerButton;

INSTANTIATE_TEST_SUITE_P(
    Cases, JudgeDecisionPick,
    ::testing::Values(
        // Right and wrong on an unmarked position; only "Use Answer Button" waits for Answer.
        PickCase{"B", "B", Bypass, "", true, Counter::Correct, true},
        PickCase{"B", "A", Bypass, "", false, Counter::Incorrect, true},
        PickCase{"C", "C", Use, "", true, Counter::Correct, false},
        PickCase{"C", "D", Use, "", false, Counter::Incorrect, false},
        PickCase{"A", "A", AnswerMode::TurboAnswer, "", true, Counter::Correct, true},
        PickCase{"A", "B", AnswerMode::DontTell, "", false, Counter::Incorrect, true},
        PickCase{"D", "D", AnswerMode::ShowOnlyCorrect, "", true, Counter::Correct, true},
        PickCase{"D", "D", AnswerMode::Unknown, "", true, Counter::Correct, true},
        // The stored letter in lower case or with blanks still matches; an empty or foreign one
        // makes every pick wrong.
        PickCase{"a", "A", Bypass, "", true, Counter::Correct, true},
        PickCase{" B ", "B", Bypass, "", true, Counter::Correct, true},
        PickCase{"", "A", Bypass, "", false, Counter::Incorrect, true},
        PickCase{"E", "A", Bypass, "", false, Counter::Incorrect, true},
        PickCase{"AB", "A", Bypass, "", false, Counter::Incorrect, true},
        // A marked position is judged and written as usual but moves no counter, whatever the mark.
        PickCase{"B", "B", Bypass, "X", true, Counter::None, true},
        PickCase{"B", "A", Use, "X", false, Counter::None, false},
        PickCase{"B", "A", Bypass, "x", false, Counter::None, true},
        PickCase{"B", "B", Bypass, "Y", true, Counter::None, true}));

struct StepCase {
    AnswerMode mode;
    const char* mark;
    AnswerStep step;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << "mode " << static_cast<int>(c.mode) << ", mark '" << c.mark << "'";
}

class JudgeDecisionAnswerStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(JudgeDecisionAnswerStep, RevealsCountsAndMovesOnByMode) {
    const StepCase c = GetParam();
    const AnswerStep s = answerStep(c.mode, c.mark);
    EXPECT_EQ(s.revealAnswer, c.step.revealAnswer);
    EXPECT_EQ(s.counts, c.step.counts);
    EXPECT_EQ(s.moveOn, c.step.moveOn);
    EXPECT_EQ(s.resultWithNext, c.step.resultWithNext);
}

// Fields: reveal the letter and result, count, move on, show the result with Next.
INSTANTIATE_TEST_SUITE_P(Cases, JudgeDecisionAnswerStep,
                         ::testing::Values(StepCase{Use, "", {true, true, false, false}},
                                           StepCase{Bypass, "", {true, true, false, false}},
                                           StepCase{AnswerMode::TurboAnswer, "", {false, true, true, true}},
                                           StepCase{AnswerMode::DontTell, "", {false, true, true, false}},
                                           StepCase{
                                               AnswerMode::ShowOnlyCorrect, "", {false, true, false, false}},
                                           StepCase{AnswerMode::Unknown, "", {false, true, false, false}},
                                           // A marked position is not counted again, in any mode.
                                           StepCase{Use, "X", {true, false, false, false}},
                                           StepCase{AnswerMode::TurboAnswer, "x", {false, false, true, true}},
                                           // Only "X" marks for the Answer button; a foreign mark
                                           // counts there though the pick did not.
                                           StepCase{Bypass, "Y", {true, true, false, false}}));

struct ModeCase {
    const char* text;
    AnswerMode mode;
};

class JudgeDecisionAnswerMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(JudgeDecisionAnswerMode, IsReadFromItsTextInAnyCase) {
    EXPECT_EQ(answerModeOf(GetParam().text), GetParam().mode) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, JudgeDecisionAnswerMode,
                         ::testing::Values(ModeCase{"Use Answer Button", Use},
                                           ModeCase{"bypass answer button", Bypass},
                                           ModeCase{"TURBO-ANSWER", AnswerMode::TurboAnswer},
                                           ModeCase{"Don't Tell Me How I'm Doing", AnswerMode::DontTell},
                                           ModeCase{"Show Only Correct Answer", AnswerMode::ShowOnlyCorrect},
                                           // The menu item's caption is not the stored text.
                                           ModeCase{"Show Only Correct Answers", AnswerMode::Unknown},
                                           ModeCase{"", AnswerMode::Unknown}));

} // namespace
