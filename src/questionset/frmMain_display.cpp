// Showing the current question: UpdateDisplay copies the question set's current row and the Mark
// cursor's row into the window; the reloads replace the set; the counts of the bank and of the
// authoring panel's target chapter. Every question set is selected through selectQuestionSet, so
// that the Mark table always has a row for each of its positions.
#include "bank/BankJobs.h"
#include "bank/BankStatements.h"
#include "platform/Menu.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "study/frmMain.h"

namespace {

// The number of questions a count statement finds; 0 when the bank cannot be read.
int countQuestions(fw::Database& db, const QString& statement, const QVariantList& params = {}) {
    const fw::RecordSet count = db.SQLSelect(statement, params);
    return count.IdxField(1).StringValue().toInt();
}

const QString BankCount = QStringLiteral("SELECT COUNT(*) FROM Questions");
const QString ChapterCount = QStringLiteral("SELECT COUNT(*) FROM Questions WHERE UPPER(Chapter) = UPPER(?)");

} // namespace

// Each field takes its column's text as stored; a set with no current row empties them all.
void frmMain::UpdateDisplay() {
    const auto put = [this](auto* field, const char* column) {
        field->SetText(rs.Field(column).StringValue());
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
    txtCount->SetText(fw::Format(rs.RecordCount(), "0"));
    CallFonts();
    lblX->SetText(wq.Field("XX").StringValue());
    txtKey->SetText(wq.Field("ID").StringValue());
    if (fw::textEquals(txtCloneTell->Text(), "Clone")) {
        txtCorrect->SetText(rs.Field("Right").StringValue());
        txtIncorrect->SetText(rs.Field("Wrong").StringValue());
        txtScore->SetText(rs.Field("Score").StringValue());
        txtLastClone->SetText(rs.Field("MarkLast").StringValue());
    }
    txtCloneTell->SetText("");
}

// The position in txtSet and the Mark cursor stay where they were: the question delete walks the
// new set back to that position. With the key "All" it asks for a chapter named "All".
void frmMain::ReloadChapter() {
    selectChapterOrBank(txtK->Text(), false, fw::toInt32(fw::Val(txtSet->Text())));
    UpdateDisplay();
}

void frmMain::ReloadDatabase() {
    selectChapterOrBank(txtK->Text(), true, fw::toInt32(fw::Val(txtSet->Text())));
    UpdateDisplay();
}

// Counted, not read: nothing but the numbers is wanted.
void frmMain::GetDataBaseNumber() {
    countBank();
    txtDatabaseCount->SetText(txtSqlCall->Text());
    txtQuestionCount->SetText(
        fw::Format(countQuestions(QR5D, ChapterCount, {txtSelectChapter->Text()}), "0"));
}

// "Total Count": the bank is counted, not read, however large it is.
void frmMain::countBank() {
    txtSqlCall->SetText(fw::Format(countQuestions(QR5D, BankCount), "0"));
}

void frmMain::selectChapterOrBank(const QString& key, bool allMeansBank, int position) {
    if (allMeansBank && fw::textEquals(key, "All"))
        selectQuestionSet(bank::sql::WholeBank, {}, position);
    else
        selectQuestionSet(bank::sql::ChapterQuestions, {key}, position);
}

// The shipped Mark table has a row for every question the bank held; questions added since can
// make a set larger than it. The missing rows are added, numbered on, so that every position can
// be marked and the Mark cursor never has to stand past the table's end.
void frmMain::selectQuestionSet(const QString& statement, const QVariantList& params, int position) {
    rs = QR5D.SQLSelect(statement, params);
    const int marks = wq.RecordCount();
    if (rs.RecordCount() > marks) {
        const bool added = changeBank(QR5D, [&] {
            for (int id = marks + 1; id <= rs.RecordCount(); ++id)
                if (!QR5D.SQLExecute("INSERT OR IGNORE INTO Mark (ID, Key, XX) VALUES (?, '', '')", {id}))
                    return false;
            return true;
        });
        if (!added) reportBankFailure(QR5D, "The position marks of this question set could not be added.");
        wq = QR5D.SQLSelect(bank::sql::MarkRows);
    }
    moveMarkTo(position);
}

int frmMain::goToFirstRowWhere(const std::function<bool()>& isSought) {
    rs.MoveFirst();
    int position = 1;
    while (!rs.AtEOF() && !isSought()) {
        rs.MoveNext();
        ++position;
    }
    if (rs.AtEOF()) {
        rs.MoveFirst();
        position = 1;
    }
    txtSet->SetText(fw::Format(position, "0"));
    moveMarkTo(position);
    return position;
}

void frmMain::moveMarkTo(int position) {
    wq.MoveFirst();
    for (int row = 1; row < position && !wq.AtEOF(); ++row)
        wq.MoveNext();
}

void frmMain::showRenumberItems() {
    const bool wholeBank = fw::textEquals(txtK->Text(), "All");
    for (const auto& [name, shown] :
         {std::pair{"RenumberDatabase", wholeBank}, std::pair{"RenumberQuestions", !wholeBank}}) {
        Item(name)->SetVisible(shown);
        Item(name)->SetEnabled(shown);
    }
}
