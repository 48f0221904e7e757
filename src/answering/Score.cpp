// The score in whole numbers: a floating formula gave 99 for 97 of 97, and divided by zero before
// the first answer.
#include "answering/Score.h"

int scorePercent(int correct, int incorrect) {
    const long long answered = static_cast<long long>(correct) + incorrect;
    if (answered <= 0) return 0;
    return static_cast<int>(100LL * correct / answered);
}
