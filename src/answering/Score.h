// The session's score as the score panel shows it.
#pragma once

// The whole percentage of right answers, 100 * correct / (correct + incorrect) in whole numbers
// (97 right of 97 is 100), and 0 while nothing has been answered.
int scorePercent(int correct, int incorrect);
