// The two numbers every question carries, QNUM (its number in its chapter) and Call (its number in
// the whole bank): the next ones a question added to a chapter takes, and the statements that
// number a chapter or the bank afresh. Every authoring command that adds or renumbers questions
// numbers them here, so that New, the authoring panel's Add, Delete and the Renumber commands
// agree.
#pragma once

#include "bank/BankJobs.h"
#include "platform/Database.h"

#include <QString>

namespace authoring {

// The largest number of each column plus one, read as numbers (a stored "07" is 7, text that is no
// number counts as 0), so that a question added never repeats a number of its chapter or of the
// bank after a drill, a filter, a deleted question or a copy.
// A largest number that is already the largest a number can be (a stored number at or beyond
// 9223372036854775807 reads so) has no next one: `exhausted`, and the numbers stay as they were.
struct NextNumbers {
    qint64 qnum = 1;
    qint64 call = 1;
    bool exhausted = false;
};
// Reads them through db for a question added to `chapter` (compared in any letter case); false,
// `next` as it was, when the bank could not be read.
bool readNextNumbers(fw::Database& db, const QString& chapter, NextNumbers& next);

// What a command that would add a question says when the numbers are exhausted.
inline constexpr const char* NumbersExhausted =
    "The question can not be numbered: the chapter or the bank already holds the largest question "
    "number there can be.  Please renumber the questions first.";

// QNUM 1 to m over the questions of `chapter` (in any letter case), in stored order; Call stays.
BankChange numberChapterQNUM(const QString& chapter);
// Call 1 to n over the whole bank, in stored order; QNUM stays.
BankChange numberBankCall();

} // namespace authoring
