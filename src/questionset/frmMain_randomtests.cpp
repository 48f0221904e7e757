// Random tests: the count the user asked for, checked once for every way of asking, and the draw
// that replaces the question set by that many questions of the current chapter, of the whole bank
// or of several chapters, in random order.
#include "bank/BankJobs.h"
#include "bank/ChapterKey.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "questionset/RandomCount.h"
#include "questionset/frmInput.h"
#include "study/frmMain.h"

// A count beyond 32 bits is refused, as a count no set of questions reaches.
std::optional<int> frmMain::randomTestCount(const QString& typed) {
    return questionset::randomDrawCount(typed, questionset::BeyondRange::Refused);
}

// The dialog is shown first and told which test to make after; it does not wait, so both are in
// place before the user can act on it. No count is asked for a test that could not be shown.
bool frmMain::askRandomTestCount(const QString& mode) {
    if (newQuestionOnCard()) return false;
    frmInput& input = fw::Instance<frmInput>();
    input.Show();
    input.lblTitle->SetText("How Many Questions Would Like For This Test?");
    input.txtTrace->SetText(mode);
    return true;
}

// The database picks the questions by their rowids only, so no row's text is read but the drawn
// ones'. Not by ID: another program's bank may hold two rows under one ID, and both would be drawn
// for one pick. The outer select stays a plain one on Questions, so that the judge can write the
// memories into the drawn rows, and shuffles just those.
QString frmMain::randomDrawStatement(const QString& filter) {
    return "SELECT * FROM Questions WHERE rowid IN (SELECT rowid FROM Questions" + filter +
           " order by random() limit ?) ORDER BY random()";
}

// "All" has no chapter of its own: the current chapter's test then draws from the whole bank.
void frmMain::CallRandomChapter() {
    const std::optional<int> count = randomTestCount(txtInput->Text());
    if (count) drawFromCurrentChapter(*count);
}

bool frmMain::drawFromCurrentChapter(int count) {
    if (bank::isWholeBank(txtK->Text())) return drawRandomTest(randomDrawStatement({}), {count});
    return drawRandomTest(randomDrawStatement(" WHERE UPPER(Chapter) = UPPER(?)"), {txtK->Text(), count});
}

// The chapter key becomes "All" only once there is a test of the whole bank to work on.
void frmMain::CallRandomAll() {
    const std::optional<int> count = randomTestCount(txtInput->Text());
    if (!count) return;
    if (drawRandomTest(randomDrawStatement({}), {*count})) txtK->SetText(bank::wholeBankKey());
}

// An empty draw, or one the bank refused, keeps the question set on screen as it was, with its
// position and Mark cursor, and says why: a blank card is never shown. The session's counters and
// marks stay as they were.
bool frmMain::drawRandomTest(const QString& statement, const QVariantList& params) {
    const questionset::QuestionSetCursor::Kept previous = questionSet.keep();
    if (!selectNewSet(statement, params, "Error: Record Set returns NIL")) return false;
    if (questionSet.count() == 0) {
        questionSet.restore(previous);
        fw::seam().MsgBox("There are no questions to make this random test from.");
        return false;
    }
    UpdateDisplay();
    showCardOfNewSet();
    txtCount->SetText(fw::Format(questionSet.count(), "0"));
    ProgressBar1->SetValue(1);
    return true;
}
