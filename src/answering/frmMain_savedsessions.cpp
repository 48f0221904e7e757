// Saved sessions: "CL" copies the current set with its counters into the Clone table under a new
// number, "R" lists the sessions in the panel over the card, and the panel loads and deletes them.
#include "bank/BankJobs.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "platform/WaitCursor.h"
#include "study/frmMain.h"

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <type_traits>

namespace {

// Stored numbers are text: read as numbers, "10" comes after "9".
const QString LastSessionNumber = QStringLiteral("SELECT MAX(CAST(Bookmark AS INTEGER)) FROM Clone");
// The rows of the sessions in the order they were saved, a session's rows one after another: by
// rowid, since a bank written elsewhere may hold NULL or repeated IDs.
const QString SessionListRows =
    QStringLiteral("SELECT Bookmark, Time, Date, Chapter, Score FROM Clone ORDER BY rowid");
// A session is found as the list shows its number: a row without one (NULL, from a bank written
// elsewhere) is listed with an empty number and belongs to the session numbered "".
const QString SessionRows =
    QStringLiteral("SELECT * FROM Clone WHERE UPPER(IFNULL(Bookmark, '')) = UPPER(?) ORDER BY rowid");
const QString SessionRowCount =
    QStringLiteral("SELECT COUNT(*) FROM Clone WHERE UPPER(IFNULL(Bookmark, '')) = UPPER(?)");
const QString DeleteSession =
    QStringLiteral("DELETE FROM Clone WHERE UPPER(IFNULL(Bookmark, '')) = UPPER(?)");
const QString DeleteAllSessions = QStringLiteral("DELETE FROM Clone");
// What Load and Delete tell when the chosen session has no rows left.
const QString SessionNotFound = QStringLiteral("The saved session could not be found.");

// The columns a save takes from each question of the set, then the session's own, which are the
// same on every row.
constexpr const char* QuestionColumns[] = {"Question", "Answer",  "QNUM", "Call",    "A",     "B",    "C",
                                           "D",        "Chapter", "Memo", "Picture", "Video", "Teach"};
constexpr int QuestionColumnCount = int(std::size(QuestionColumns));
constexpr const char* SessionColumns[] = {"Right", "Wrong", "Date", "Time", "Score", "Bookmark", "MarkLast"};

QStringList savedColumns() {
    QStringList columns;
    for (const char* column : QuestionColumns)
        columns << column;
    for (const char* column : SessionColumns)
        columns << column;
    return columns;
}

// Deletes saved rows as one change of the study window (`change`, a run of statements), under the
// wait cursor and through the lock wait; a failure is told, and false (Cancel among them) leaves
// the list as it was.
bool deleteSavedRows(frmMain& w, const std::function<bool()>& change) {
    const fw::WaitCursor waiting;
    return w.changeStudyBank(change, "The saved session could not be deleted; nothing was changed.") ==
           BankRead::Done;
}

} // namespace

// Every question of the set goes in at once or none does, so a session is never saved in part,
// and the notice of success comes only when its rows are written. The new number is read inside
// the same transaction as the rows, so that no other save can take it between the two. Cancel
// while another program holds the bank saves nothing and leaves the card, the position, the set
// and the fields as they were, with nothing more said: the walk through the set ends where it
// began (another program that only reads lets it run before the commit fails), and the save's
// number is taken only once it is stored.
void frmMain::cmdClone_Action() {
    if (questionSet.count() == 0) {
        fw::seam().MsgBox("There are no questions to save.");
        return;
    }
    // Saving walks the set and ends on its first question, which a new question typed on the card
    // would give way to: refused before anything is written.
    if (newQuestionOnCard()) return;
    std::optional<fw::WaitCursor> waiting(std::in_place);
    const QString lastClone = txtLastClone->Text();
    // The question Load returns to is the one the set stands on, as Exit records it.
    txtLastClone->SetText(setQuestionText(txtCall, "Call"));
    fw::RecordSet numbers;
    QString number;
    // A whole bank is a hundred thousand rows: each question's texts go from the set to the insert
    // as the bytes the set holds, trimmed as they are, through one prepared statement.
    const BankRead saved = changeStudyBank(
        [&] {
            numbers = QR5D.SQLSelect(LastSessionNumber);
            if (numbers.IsNull()) return false;
            number = fw::Format(fw::Floor(fw::Val(numbers.IdxField(1).StringValue())) + 1, "0");
            fw::PreparedInsert insert(QR5D, "Clone", savedColumns());
            // In the order of SessionColumns.
            const std::string session[] = {
                fw::Trim(txtCorrect->Text()).toStdString(),  fw::Trim(txtIncorrect->Text()).toStdString(),
                fw::Trim(lblDate->Text()).toStdString(),     fw::Trim(lblTime->Text()).toStdString(),
                fw::Trim(txtScore->Text()).toStdString(),    fw::Trim(number).toStdString(),
                fw::Trim(txtLastClone->Text()).toStdString()};
            static_assert(std::extent_v<decltype(session)> == std::size(SessionColumns));
            for (int i = 0; i < int(std::size(session)); ++i)
                insert.SetText(QuestionColumnCount + i, session[i]);
            std::string trimmed[QuestionColumnCount];
            return questionSet.forEachRow(
                [&](const questionset::CurrentRow& question) {
                    for (int i = 0; i < QuestionColumnCount; ++i)
                        insert.SetText(
                            i, fw::TrimUtf8(question.Field(QuestionColumns[i]).TextBytes(), trimmed[i]));
                    return insert.Insert();
                },
                questionSet.position());
        },
        [] {});
    if (saved == BankRead::Abandoned) {
        txtLastClone->SetText(lastClone);
        return;
    }
    if (saved == BankRead::Done) {
        cl = numbers;
        txtCloneNum->SetText(number);
    }
    // The save ends on the first question, as First goes there, with the position and the Mark
    // cursor on its row.
    cmdFirst->Push();
    waiting.reset();
    if (saved == BankRead::Done)
        fw::seam().MsgBox("Cloning Operation Completed");
    else
        reportBankFailure(QR5D, "The session could not be saved; nothing was written.");
}

// A session's rows follow one another in the order saved, so a new number starts a new list row.
// The rows are read before the panel opens: a list that could not be read is never shown empty.
void frmMain::cmdRecall_Action() {
    fw::RecordSet rows;
    const BankRead read = readBank(
        QR5D,
        [&] {
            rows = QR5D.SQLSelect(SessionListRows);
            return !rows.IsNull();
        },
        BankInUseCancelLeaves);
    if (read == BankRead::Failed) reportBankFailure(QR5D, "The saved sessions could not be read.");
    if (read != BankRead::Done) return;
    cmdCancel1->Push();
    Canvas1->SetVisible(false);
    GroupBox14->SetVisible(false);
    cmdRecall->SetEnabled(false);
    cmdClone->SetEnabled(false);
    CanRecall->SetVisible(true);
    List2->DeleteAllRows();
    const char* headings[] = {"ID", "Time", "Date", "Chapter", "Score"};
    for (int column = 0; column < 5; ++column)
        List2->SetHeading(column, headings[column]);
    for (bool first = true; !rows.AtEOF(); rows.MoveNext(), first = false) {
        const QString number = rows.Field("Bookmark").StringValue();
        if (first || number != txtLook->Text())
            List2->AddRow(QStringList{number, rows.Field("Time").StringValue(),
                                      rows.Field("Date").StringValue(), rows.Field("Chapter").StringValue(),
                                      rows.Field("Score").StringValue()});
        txtLook->SetText(number);
    }
}

void frmMain::CanRecall_MouseEnter() {
    CanRecall->SetMouseCursor(fw::Cursor::Arrow);
}

// The current set is left alone: a loaded session's rows stay on screen after they are deleted.
void frmMain::cmdDelete2_Action() {
    const int selected = List2->ListIndex();
    if (selected < 0) return;
    if (fw::seam().MsgBox("Do you really want to delete Session ID " + txtID->Text() + "? ", 36, "") !=
        fw::MsgYes)
        return;
    // The rows are counted in the same change as they are deleted, so that a session gone since
    // the listing is told as gone and not as deleted.
    const QString number = txtID->Text();
    int rows = 0;
    if (!deleteSavedRows(*this, [&] {
            const fw::RecordSet counted = QR5D.SQLSelect(SessionRowCount, {number});
            rows = counted.IdxField(1).StringValue().toInt();
            return !counted.IsNull() && QR5D.SQLExecute(DeleteSession, {number});
        }))
        return;
    if (rows == 0) {
        fw::seam().MsgBox(SessionNotFound);
        return;
    }
    List2->RemoveRow(selected);
    showNoSessionChosen();
}

void frmMain::cmdCancel2_Action() {
    CanRecall->SetVisible(false);
    GroupBox14->SetVisible(true);
    Canvas1->SetVisible(true);
    cmdClone->SetEnabled(true);
    cmdRecall->SetEnabled(true);
}

void frmMain::cmdDeleteAll_Action() {
    if (fw::seam().MsgBox("Do you really want to delete all save Sessions? ", 36, "") != fw::MsgYes) return;
    if (!deleteSavedRows(*this, [this] { return QR5D.SQLExecute(DeleteAllSessions); })) return;
    List2->DeleteAllRows();
    showNoSessionChosen();
}

// Loading needs a chosen session with rows, and shows the wait cursor once the user has said yes;
// a session whose rows are gone is told as not found, and the set and the panel stay as they were;
// a new question typed on the card refuses it before it asks.
// It returns to the question on screen when the session was saved, or to the first question when
// that one is not among the rows; the position and the Mark cursor stand on its place in the set.
void frmMain::cmdLoad_Action() {
    if (List2->ListIndex() < 0 || newQuestionOnCard()) return;
    if (fw::seam().MsgBox("Are you sure you would like to resume Saved Session " + txtID->Text() + "? ", 36,
                          "") != fw::MsgYes)
        return;
    const fw::WaitCursor waiting;
    const questionset::QuestionSetCursor::Kept previous = questionSet.keep();
    if (!selectNewSet(SessionRows, {txtID->Text()}, "The saved session could not be read.")) return;
    if (questionSet.count() == 0) {
        questionSet.restore(previous);
        fw::seam().MsgBox(SessionNotFound);
        return;
    }
    txtCloneTell->SetText("Clone");
    UpdateDisplay();
    questionSet.goToFirstRowWhere([&](const questionset::CurrentRow& question) {
        return fw::textEquals(question.Field("Call").StringValue(), txtLastClone->Text());
    });
    UpdateDisplay();
    cmdCancel2->Push();
    txtK->SetText(txtChapter->Text());
    showAidButtons();
    showCardOfNewSet();
}

// Load and Delete are offered only for a row that names a chapter; no row selected names none.
void frmMain::List2_Change() {
    const int row = List2->ListIndex();
    txtID->SetText(List2->Cell(row, 0));
    txtChapter2->SetText(List2->Cell(row, 3));
    const bool chosen = !txtChapter2->Text().isEmpty();
    cmdLoad->SetEnabled(chosen);
    cmdDelete2->SetEnabled(chosen);
}

// The selection can go with its row without a Change, so the panel is put in the state of no
// row chosen here: empty fields, Load and Delete disabled.
void frmMain::showNoSessionChosen() {
    List2->SetListIndex(-1);
    List2_Change();
}

void frmMain::List2_MouseEnter() {
    List2->SetMouseCursor(fw::Cursor::Finger);
}

void frmMain::List2_DoubleClick() {
    Canvas1->SetVisible(true);
    cmdLoad->Push();
}
