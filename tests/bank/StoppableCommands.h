// The commands that change many rows of the bank, as the kill test runs them: one row each, with
// its name, the steps a user takes to come to it (choosing a chapter, opening a panel, typing a
// name) and the step that runs it, every question answered Yes. The helper program
// stoppable-command runs one of them on its own copy of a bank and stops inside it at a chosen row
// write; the kill test (bank_killedwrite_test.cpp) takes each row in turn. A command added to the
// program that changes many rows adds one row here.
//
// The helper and the test speak through the helper's standard output:
//   "row <k>"   the helper stands inside its k-th row write, and waits there to be killed;
//   "rows <n>"  the command has ended, having written n rows.
#pragma once

#include <QString>
#include <functional>
#include <span>

namespace stoppable {

struct Command {
    const char* name; // a plain identifier: the helper's argument and the test's name
    // The steps before the command, each false (with a word on standard error) when the program
    // did not let the step be taken. Whatever they write is not counted.
    std::function<bool()> prepare;
    std::function<bool()> run;
};

std::span<const Command> commands();
// The command of that name, or nullptr.
const Command* findCommand(const QString& name);

// The SQL function the watch triggers call after each row a statement inserts, updates or
// deletes; the helper defines it on every connection it opens.
inline constexpr const char* WrittenRowFunction = "written_row";

} // namespace stoppable
