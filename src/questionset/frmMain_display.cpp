// Showing the current question: UpdateDisplay copies the question set's current row and the Mark
// cursor's row into the window; the reloads replace the set; the counts of the bank and of the
// authoring panel's target chapter.
#include "bank/BankJobs.h"
#include "bank/BankStatements.h"
#include "bank/ChapterKey.h"
#include "platform/Menu.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "study/frmMain.h"

namespace {

// The number of questions a count statement finds, waiting for another program's lock; `count`
// changes only when the read is Done. A failure is told, unless opening told the table missing:
// never a 0 that was not counted.
[[nodiscard]] BankRead countQuestions(fw::Database& db, int& count, const QString& statement,
                                      const QVariantList& params = {}) {
    fw::RecordSet counted;
    const BankRead read = readBankRowsTold(db, counted, statement, params, BankInUseCancelLeaves,
                                           "The questions could not be counted.", "Questions");
    if (read == BankRead::Done) count = counted.IdxField(1).StringValue().toInt();
    return read;
}

const QString BankCount = QStringLiteral("SELECT COUNT(*) FROM Questions");
const QString ChapterCount = QStringLiteral("SELECT COUNT(*) FROM Questions WHERE UPPER(Chapter) = UPPER(?)");

struct Select {
    QString sql;
    QVariantList params;
};

// The chapter of a key, or the whole bank for the whole-bank key when `allMeansBank`.
Select chapterOrBank(const QString& key, bool allMeansBank) {
    if (allMeansBank && bank::isWholeBank(key)) return {bank::sql::WholeBank, {}};
    return {bank::sql::ChapterQuestions, {key}};
}

} // namespace

// Whoever asks, a new question typed on the card stays there: the command is refused. A set
// without rows has nothing to show in its place; what read it without replacing it (a print-out)
// leaves the card as it is without a word.
void frmMain::UpdateDisplay() {
    if (questionSet.count() == 0 && fw::textEquals(lblState->Text(), "New")) return;
    if (newQuestionOnCard()) return;
    copyRowToCard();
}

// Each field takes its column's text as stored; a set with no current row empties them all.
void frmMain::copyRowToCard() {
    const questionset::CurrentRow question = questionSet.question();
    const auto put = [&question](auto* field, const char* column) {
        field->SetText(question.Field(column).StringValue());
    };
    put(txtQuestion, "Question");
    put(txtA, "A");
    put(txtB, "B");
    put(txtC, "C");
    put(txtD, "D");
    put(txtAnswer, "Answer");
    put(txtChapter, "Chapter");
    put(txtQNUM, "QNUM");
    put(txtCall, "Call");
    put(txtLevel, "FF");
    put(txtNotes, "Memo");
    put(txtX, "X");
    put(txtElephant, "Elephant");
    put(txtE, "E");
    put(txtSnoop, "Snoop");
    put(txtRemember, "Remember");
    put(txtTeach, "Teach");
    put(txtImage, "Picture");
    put(txtVideo, "Video");
    txtCount->SetText(fw::Format(questionSet.count(), "0"));
    CallFonts();
    showPositionMark();
    if (fw::textEquals(txtCloneTell->Text(), "Clone")) {
        put(txtCorrect, "Right");
        put(txtIncorrect, "Wrong");
        put(txtScore, "Score");
        put(txtLastClone, "MarkLast");
    }
    txtCloneTell->SetText("");
    showAidsOfCardQuestion();
}

void frmMain::showPositionMark() {
    const questionset::CurrentRow mark = questionSet.mark();
    lblX->SetText(mark.Field("XX").StringValue());
    txtKey->SetText(mark.Field("ID").StringValue());
}

// Wherever the card comes to another question (a move, a new set, a print-out or a review text that
// walked the set), the picture and the player of the question left go with it, and P, V and T
// follow the question shown; the same stored row shown again keeps its movie playing. Hidden, a
// playing movie would go on with its sound and nothing on screen to stop it.
void frmMain::showAidsOfCardQuestion() {
    const questionset::QuestionSetCursor::Place shown = questionSet.place();
    if (shown == cardPlace) return;
    cardPlace = shown;
    putAwayCardAids();
    showAidButtons();
}

void frmMain::putAwayCardAids() {
    Canvas4->SetVisible(false);
    if (mov1->Visible()) {
        mov1->Stop();
        mov1->SetVisible(false);
    }
}

// The position in txtSet and the Mark cursor stay where they were: the question delete walks the
// new set back to that position. With the whole-bank key it asks for a chapter named so.
void frmMain::ReloadChapter() {
    const Select chapter = chapterOrBank(txtK->Text(), false);
    questionSet.reload(chapter.sql, chapter.params);
    UpdateDisplay();
}

void frmMain::ReloadDatabase() {
    const Select chapter = chapterOrBank(txtK->Text(), true);
    questionSet.reload(chapter.sql, chapter.params);
    UpdateDisplay();
}

// Counted, not read: nothing but the numbers is wanted. A count that cannot be read leaves its
// field as it was.
void frmMain::GetDataBaseNumber() {
    if (countBank() != BankRead::Done) return;
    txtDatabaseCount->SetText(txtSqlCall->Text());
    int inChapter = 0;
    if (countQuestions(QR5D, inChapter, ChapterCount, {txtSelectChapter->Text()}) == BankRead::Done)
        txtQuestionCount->SetText(fw::Format(inChapter, "0"));
}

// "Total Count": the bank is counted, not read, however large it is.
BankRead frmMain::countBank() {
    int questions = 0;
    const BankRead read = countQuestions(QR5D, questions, BankCount);
    if (read == BankRead::Done) txtSqlCall->SetText(fw::Format(questions, "0"));
    return read;
}

bool frmMain::selectChapterOrBank(const QString& key, bool allMeansBank, const QString& failure) {
    return readChapterOrBank(key, allMeansBank, failure) == BankRead::Done;
}

BankRead frmMain::readChapterOrBank(const QString& key, bool allMeansBank, const QString& failure) {
    const Select chapter = chapterOrBank(key, allMeansBank);
    return readNewSet(chapter.sql, chapter.params, failure);
}

bool frmMain::selectNewSet(const QString& statement, const QVariantList& params, const QString& failure) {
    return readNewSet(statement, params, failure) == BankRead::Done;
}

// A set that could not be read is never shown as an empty one: what was on screen stays, and stands
// again before the person is asked whether to try again (the Mark rows a larger set lacks are
// added as it is read, which another program may stop after the set was taken). The hold is asked
// before the read, so that a refused set is not told as a failed one.
BankRead frmMain::readNewSet(const QString& statement, const QVariantList& params, const QString& failure) {
    if (newQuestionOnCard()) return BankRead::Failed;
    const questionset::QuestionSetCursor::Kept previous = questionSet.keep();
    const BankRead read = readBank(
        QR5D,
        [&] {
            if (questionSet.replace(statement, params)) return true;
            questionSet.restore(previous);
            return false;
        },
        BankInUseCancelLeaves);
    if (read == BankRead::Failed && !failure.isEmpty()) reportBankFailure(QR5D, failure);
    return read;
}

void frmMain::showRenumberItems() {
    const bool wholeBank = bank::isWholeBank(txtK->Text());
    for (const auto& [name, shown] :
         {std::pair{"RenumberDatabase", wholeBank}, std::pair{"RenumberQuestions", !wholeBank}}) {
        Item(name)->SetVisible(shown);
        Item(name)->SetEnabled(shown);
    }
}
