// The statement texts that several windows share, each a whole statement as the program sends
// it; a window's own statements live beside its handlers. Values are bound parameters (`?`).
#pragma once

namespace bank::sql {

// The whole bank, every column named, in table order.
inline constexpr const char* WholeBank = "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, "
                                         "Call, E, picbox, X, Memo, FF, Elephant, "
                                         "Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions";
// One chapter's questions, in table order; the one value is the chapter name in any letter case.
inline constexpr const char* ChapterQuestions = "SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)";
// Every question row, every column.
inline constexpr const char* AllQuestions = "SELECT * FROM Questions";
// The one settings row, with every column the program reads or writes.
inline constexpr const char* Settings =
    "select fontmain, fontbold, fontItal, fontColor, backcolor, balloon, skin, "
    "state, Correct, Incorrect, Score, Count, Total, Chapter, Date1, Time1, "
    "User, First from Settings1";
inline constexpr const char* ChapterList = "select ID, Chapter, Line from Chapters";
inline constexpr const char* MarkRows = "select ID, Key, XX from Mark";
// Every Mark row loses its session mark.
inline constexpr const char* ClearSessionMarks = "update Mark set XX=''";
// The saved sessions' rows (two blanks before Score, as the program has always sent it), and the
// same with MarkLast for saving.
inline constexpr const char* SavedSessions =
    "select Date, Time, ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, "
    "Page, "
    "FF, Elephant, Snoop, Clone, Right, Wrong, Bookmark, Total,  Score, D_Strip1, Video, Teach, Remember, XX "
    "from Clone";
inline constexpr const char* SavedSessionsWithMarkLast =
    "select Date, Time, ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, "
    "Page, "
    "FF, Elephant, Snoop, Clone, Right, Wrong, Bookmark, Total,  Score, D_Strip1, Video, Teach, Remember, "
    "XX, "
    "MarkLast from Clone";
// The window mode (first row's Count) and the rows of the review notes.
inline constexpr const char* RecallRows = "select * from Recall";
inline constexpr const char* TermList = "select ID, terms, def, chapter from Terms";
inline constexpr const char* VocabList = "select ID, Terms, Def, Extra from Vocab";

} // namespace bank::sql
