// The session's score in whole numbers, and 0 before the first answer.
#include "answering/Score.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct ScoreCase {
    int correct, incorrect, score;
};

// Names a failing case by its numbers, where gtest would print its bytes.
void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << c.correct << " correct, " << c.incorrect << " incorrect -> " << c.score;
}

class ScoreInteger : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreInteger, IsTheWholePercentageOfRightAnswers) {
    const ScoreCase c = GetParam();
    EXPECT_EQ(scorePercent(c.correct, c.incorrect), c.score);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoreInteger,
                         ::testing::Values(ScoreCase{0, 0, 0}, ScoreCase{97, 0, 100}, ScoreCase{0, 3, 0},
                                           ScoreCase{1, 2, 33}, ScoreCase{2, 1, 66}, ScoreCase{1, 6, 14},
                                           ScoreCase{99, 1, 99}, ScoreCase{57, 43, 57}));

} // namespace
