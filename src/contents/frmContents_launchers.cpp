// Chapter selection and the launchers that hand a chapter or a command to the study window, the
// terminology library and Exit. Each is a named stub until the study runs are built.
#include "contents/frmContents.h"

// Makes the clicked chapter the key and refreshes statistics and best score.
void frmContents::List1_Change() {}
// Opens the study window on the selected chapter.
void frmContents::List1_DoubleClick() {}
// Opens the study window on the chapter key.
void frmContents::cmdLoadChapter_Action() {}
// Opens the study window on the whole bank.
void frmContents::cmdLoadAll_Action() {}
// Opens the study window on the unanswered questions.
void frmContents::PushButton1_Action() {}
// Opens the study window on the Elephant Memory.
void frmContents::PushButton2_Action() {}
// Opens the study window on the incorrectly answered questions.
void frmContents::cmdMistakes_Action() {}
// Resumes the last test in the study window.
void frmContents::cmdReLoad_Action() {}
// Prints the last test's results through the study window.
void frmContents::cmdPrint_Action() {}
// Prints the question-bank statistics through the study window.
void frmContents::cmdReport2_Action() {}
// Opens the study window on the double-clicked question.
void frmContents::List2_DoubleClick() {}
// Shows the terminology library.
void frmContents::cmdTerms_Action() {}
// Quits the program.
void frmContents::cmdExit_Action() {}
