// The Questions menu's drills, level filters, orders and clears, and the hidden drills the contents
// window pushes; a new set starts at position 1 while the session (counters, marks) goes on.
#include "answering/MemoryTexts.h"
#include "bank/BankJobs.h"
#include "bank/BankStatements.h"
#include "bank/ChapterKey.h"
#include "contents/frmContents.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "study/frmMain.h"

namespace {

const QString NoIncorrect = QStringLiteral("You have no incorrectly answered questions currently stored.");

struct Select {
    QString sql;
    QVariantList params;
};

// Markers are compared in capitals, so a marker stored in lower case counts as set.
Select markedSelect(const char* column, const QString& value, const QString& key) {
    const QString marked = QStringLiteral("SELECT * FROM Questions WHERE UPPER(%1) = UPPER(?)").arg(column);
    if (bank::isWholeBank(key)) return {marked, {value}};
    return {marked + " AND UPPER(Chapter) = UPPER(?)", {value, key}};
}

} // namespace

bool frmMain::showNewSet(const QString& statement, const QVariantList& params) {
    if (!selectNewSet(statement, params)) return false;
    showFirstOfNewSet();
    return true;
}

void frmMain::showFirstOfNewSet() {
    UpdateDisplay();
    showCardOfNewSet();
}

// An empty set is never shown: the card stays as it was until the way back has gone through, so
// that Cancel on it leaves the window as it was before the command.
void frmMain::showMarked(const char* column, const QString& value, const QString& key,
                         const QString& emptyMessage) {
    const questionset::QuestionSetCursor::Kept before = questionSet.keep();
    const Select marked = markedSelect(column, value, key);
    if (!selectNewSet(marked.sql, marked.params)) return;
    // A set without rows is empty, even where its first question has no chapter.
    if (questionSet.count() > 0) return showFirstOfNewSet();
    if (!leaveEmptySet(emptyMessage)) questionSet.restore(before);
}

bool frmMain::showWholeChapter(const QString& key, bool randomOrder) {
    const QString order = randomOrder ? QStringLiteral(" ORDER BY random()") : QString();
    if (bank::isWholeBank(key)) return showNewSet(bank::sql::WholeBank + order);
    return showNewSet(bank::sql::ChapterQuestions + order, {key});
}

// Nothing of the session is recorded, as nothing was studied; its marks are cleared so that the
// next run starts without them.
bool frmMain::leaveEmptySet(const QString& message) {
    fw::seam().MsgBox(message);
    return leaveWithMarksCleared();
}

// The contents window is made first when its close box closed it, so that Cancel on its opening
// clears nothing; a contents window made so goes again when the clear is cancelled.
bool frmMain::leaveWithMarksCleared() {
    const bool contentsWasOpen = fw::Existing<frmContents>() != nullptr;
    frmContents* contents = fw::Opened<frmContents>();
    if (!contents) return false;
    const questionset::QuestionSetCursor::Kept marked = questionSet.keep();
    if (clearSessionMarks() == BankRead::Abandoned) {
        questionSet.restore(marked);
        if (!contentsWasOpen) contents->Close();
        return false;
    }
    returnToContents();
    return true;
}

// The contents window decides the whole bank; a chapter comes from this window's own key.
std::optional<QString> frmMain::drillKey() {
    const frmContents* contents = fw::Opened<frmContents>();
    if (!contents) return std::nullopt;
    return bank::isWholeBank(contents->txtK->Text()) ? bank::wholeBankKey() : txtK->Text();
}

bool frmMain::QuestionsDisplayLevel1QuestionsOnly_Action() {
    showMarked("FF", "1", txtK->Text(), "THERE ARE NO LEVEL 1 QUESTIONS.");
    return false;
}

bool frmMain::QuestionsDisplayLevel2QuestionsOnly_Action() {
    showMarked("FF", "2", txtK->Text(), "THERE ARE NO LEVEL 2 QUESTIONS.");
    return false;
}

bool frmMain::QuestionsResetToDisplayBothLevels_Action() {
    showWholeChapter(txtK->Text(), false);
    return false;
}

// On "All" the chapter's drill is the whole bank's, not a search for a chapter named "All".
bool frmMain::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action() {
    showMarked("X", "X", txtK->Text(), NoIncorrect);
    return false;
}

bool frmMain::QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action() {
    showMarked("X", "X", bank::wholeBankKey(), NoIncorrect);
    return false;
}

bool frmMain::QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action() {
    showMarked("Elephant", "X", txtK->Text(), NoIncorrect);
    return false;
}

bool frmMain::QuestionsAllElephant_Action() {
    showMarked("Elephant", "X", bank::wholeBankKey(), NoIncorrect);
    return false;
}

bool frmMain::QuestionsOrderQuestions_Action() {
    showWholeChapter(txtK->Text(), false);
    return false;
}

bool frmMain::QuestionsRamdomizeQuestions_Action() {
    showWholeChapter(txtK->Text(), true);
    return false;
}

void frmMain::cmdUnanswered_Action() {
    if (const std::optional<QString> key = drillKey())
        showMarked("Remember", "R", *key, "You have no unanswered questions currently stored.");
}

// With no question in the Elephant Memory the study window stays open on the whole chapter (or
// bank); the contents window's button steps aside once this returns. The empty set is not shown:
// Cancel on the whole chapter's read leaves the set and the card as they were before the command,
// and the contents window as it was.
void frmMain::cmdElephant_Action() {
    const std::optional<QString> drilled = drillKey();
    if (!drilled) return;
    const QString key = *drilled;
    const questionset::QuestionSetCursor::Kept before = questionSet.keep();
    const Select marked = markedSelect("Elephant", "X", key);
    if (!selectNewSet(marked.sql, marked.params)) return;
    if (questionSet.count() > 0) return showFirstOfNewSet();
    fw::seam().MsgBox("You have no Elephant Memory questions currently stored." + fw::CR + fw::CR +
                      "Question Database Resetting.");
    if (!showWholeChapter(key, false)) return questionSet.restore(before);
    if (frmContents* contents = fw::Opened<frmContents>()) contents->Show();
}

void frmMain::cmdResume3_Action() {
    if (const std::optional<QString> key = drillKey()) showMarked("X", "X", *key, NoIncorrect);
}

// The chapter clears work on one chapter: with "All" chosen the user is sent to choose one, since
// the whole bank has its own clears. They show the chapter again afterwards, so a new question
// typed on the card refuses them before anything is asked or cleared.
void frmMain::clearChapter(const QString& memory, const QString& explanation,
                           const QList<BankChange>& changes) {
    if (newQuestionOnCard()) return;
    if (bank::isWholeBank(txtK->Text())) {
        fw::seam().MsgBox("Please choose one chapter first: this command clears the " + memory +
                          " of one chapter. The whole bank's " + memory + " has its own command.");
        return;
    }
    if (!clearMemory("Are you sure you want to delete the " + memory + " For This Chapter? ", explanation,
                     changes))
        return;
    if (!showWholeChapter(txtK->Text(), false)) return;
    fw::seam().MsgBox(memorytexts::TakesEffectLater);
}

// The chapter's questions leave the Question Memory and count as unanswered again.
bool frmMain::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action() {
    clearChapter("Question Memory", memorytexts::QuestionMemory,
                 {{"UPDATE Questions SET X = ?, Remember = ? WHERE UPPER(Chapter) = UPPER(?)",
                   {"", "R", txtK->Text()}}});
    return false;
}

bool frmMain::ClearElephantChapter_Action() {
    clearChapter("Elephant Memory", memorytexts::ElephantMemory,
                 {{"UPDATE Questions SET Elephant = ? WHERE UPPER(Chapter) = UPPER(?)", {"", txtK->Text()}}});
    return false;
}

// Unlike the memory panel's reset, the best scores stay.
bool frmMain::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action() {
    if (clearMemory("Are you sure you want to delete the Question Memory For The Entire Database? ",
                    memorytexts::QuestionMemory,
                    {{"UPDATE Questions SET X = ?", {""}}, {"UPDATE Questions SET Remember = ?", {"R"}}}))
        fw::seam().MsgBox(memorytexts::TakesEffectLater);
    return false;
}

// The same question and the same change as the memory panel's Elephant reset.
bool frmMain::ClearAllElephantMemory_Action() {
    cmdClearElephant_Action();
    return false;
}

// Every question of the bank counts as unanswered again; the whole bank becomes the set, whatever
// the chapter key. A new question typed on the card refuses it before anything is cleared.
bool frmMain::ClearMarkers_Action() {
    if (newQuestionOnCard()) return false;
    if (changeStudyBank({{"UPDATE Questions SET Remember = ?", {"R"}}}, memorytexts::NotCleared) !=
        BankRead::Done)
        return false;
    if (!showNewSet(bank::sql::AllQuestions)) return false;
    fw::seam().MsgBox(memorytexts::TakesEffectLater);
    return false;
}
