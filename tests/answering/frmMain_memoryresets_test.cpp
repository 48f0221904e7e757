// The memory panel's Clear buttons: each asks first, does nothing on No, and on Yes runs exactly
// its statements over the whole bank, as one change that a failure undoes and reports.
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <QFile>

namespace {

struct ClearCase {
    const char* button;
    QString question;
    // The rows after Yes: each question as X/Elephant/E/Snoop/Remember, then each chapter's Line.
    QStringList rowsAfterYes;
};

// Two questions with every memory set, two chapters with a best score.
const QStringList kRowsBefore = {"X/X/X/B/X", "X/X/X/C/X", "85", "90"};

void PrintTo(const ClearCase& c, std::ostream* os) {
    *os << c.button;
}

class frmMainClearBase : public support::BankWindowTest {
protected:
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().addChapter("Fire Behavior", "85");
        fx().addChapter("Ventilation", "90");
        for (const char* snoop : {"B", "C"})
            fx().addQuestion({{"Chapter", "Fire Behavior"},
                              {"X", "X"},
                              {"Elephant", "X"},
                              {"E", "X"},
                              {"Snoop", snoop},
                              {"Remember", "X"}});
        ASSERT_EQ(rows(), kRowsBefore);
    }

    QStringList rows() {
        QStringList result;
        fw::RecordSet questions =
            fx().select("SELECT X, Elephant, E, Snoop, Remember FROM Questions ORDER BY ID");
        for (; !questions.AtEOF(); questions.MoveNext()) {
            QStringList columns;
            for (const char* column : {"X", "Elephant", "E", "Snoop", "Remember"})
                columns << questions.Field(column).StringValue();
            result << columns.join('/');
        }
        return result + fx().column("SELECT Line FROM Chapters ORDER BY ID");
    }

    // The panel is shown with the notes; the user then clicks the row's Clear.
    frmMain& clickClear(const char* button) {
        frmMain& window = fw::Instance<frmMain>();
        window.grp2->SetVisible(true);
        support::click(window.Find<fw::PushButton>(button)->widget());
        return window;
    }
};

class frmMainClear : public frmMainClearBase, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(frmMainClear, NoChangesNothing) {
    seam->answerMsgBox(fw::MsgNo);
    clickClear(GetParam().button);
    ASSERT_EQ(seam->messages().size(), 1u);
    EXPECT_EQ(seam->messages()[0].text, GetParam().question);
    EXPECT_EQ(seam->messages()[0].buttons, 36);
    EXPECT_EQ(seam->messages()[0].title, "");
    EXPECT_EQ(rows(), kRowsBefore);
}

TEST_P(frmMainClear, YesRunsExactlyItsStatements) {
    seam->answerMsgBox(fw::MsgYes);
    frmMain& window = clickClear(GetParam().button);
    EXPECT_EQ(seam->messageTexts(),
              (QStringList{GetParam().question, "Please exit out of chapter for changes to take effect."}));
    EXPECT_EQ(rows(), GetParam().rowsAfterYes);
    EXPECT_EQ(seam->cursors(), (std::vector<fw::Cursor>{fw::Cursor::Wait, fw::Cursor::Arrow}));
    // The panel keeps showing what it showed; the new values appear when the chapter is opened again.
    EXPECT_TRUE(window.grp2->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, frmMainClear,
    ::testing::Values(
        ClearCase{"cmdClearSnoop",
                  "Are you sure you want to reset the Snoop Memory? \r\rThe Snoop Memory keeps track of your "
                  "answer "
                  "choices for each question.",
                  {"X/X/X//X", "X/X/X//X", "85", "90"}},
        ClearCase{
            "cmdClearMemory",
            "Are you sure you want to delete the Question Memory For The Entire Database? \r\rThe Question "
            "Memory remembers all the questions you incorrectly answered and displays the statitics on the "
            "Table Of Content Window.  Deleting it will reset your questions statistics to 0.",
            {"/X/X/B/R", "/X/X/C/R", "", ""}},
        ClearCase{
            "cmdClearElephant",
            "Are you sure you want to delete the Elephant Memory For The Entire Database? \r\rThe Elephant "
            "Memory remembers all the questions you incorrectly answered no matter if you reset the Standard "
            "Question Memory.",
            {"X//X/B/X", "X//X/C/X", "85", "90"}}));

struct ColumnsCase {
    const char* button;
    QStringList changed; // Table.Column
};

void PrintTo(const ColumnsCase& c, std::ostream* os) {
    *os << c.button;
}

class frmMainClearColumns : public frmMainClearBase, public ::testing::WithParamInterface<ColumnsCase> {
protected:
    // Every column of every table, less the ones named, that differs from the copy of the bank.
    QStringList differences(const QString& copy, const QStringList& changed) {
        fw::Database db = fx().connect();
        if (!db.SQLExecute("ATTACH DATABASE ? AS before", {copy})) return {"cannot attach the copy"};
        QStringList found;
        for (const QString& table : fx().column("SELECT name FROM sqlite_master WHERE type = 'table'")) {
            QStringList kept;
            for (const QString& column : fx().column("SELECT name FROM pragma_table_info(?)", {table}))
                if (!changed.contains(table + "." + column)) kept << column;
            const QString columns = kept.join(", ");
            const fw::RecordSet diff = db.SQLSelect(
                QStringLiteral(
                    "SELECT (SELECT COUNT(*) FROM (SELECT %1 FROM main.%2 EXCEPT SELECT %1 FROM before.%2)) "
                    "+ (SELECT COUNT(*) FROM (SELECT %1 FROM before.%2 EXCEPT SELECT %1 FROM main.%2))")
                    .arg(columns, table));
            if (diff.IsNull() || diff.IdxField(1).StringValue() != "0") found << table;
        }
        return found;
    }
};

// Only the columns a reset names change: no other column of any table, nor the Mark rows, nor
// the Settings1 row.
TEST_P(frmMainClearColumns, YesChangesNoOtherColumn) {
    fx().addQuestion({{"Chapter", "Ventilation"}, {"Memo", "note"}, {"FF", "2"}, {"Teach", "t"}});
    fx().exec("UPDATE Settings1 SET Correct = ?, Chapter = ?", {"4", "Fire Behavior"});
    fw::Instance<frmMain>();
    fx().exec("UPDATE Mark SET XX = 'X' WHERE ID < 3"); // the session's marks, after the opening
    const QString copy = fx().documents() + "/before.rsd";
    ASSERT_TRUE(QFile::copy(fx().databasePath(), copy));
    seam->answerMsgBox(fw::MsgYes);
    clickClear(GetParam().button);
    EXPECT_EQ(differences(copy, GetParam().changed), QStringList{});
    // The named columns did change, so the comparison would have seen a change.
    EXPECT_NE(differences(copy, {}), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, frmMainClearColumns,
    ::testing::Values(ColumnsCase{"cmdClearSnoop", {"Questions.Snoop"}},
                      ColumnsCase{"cmdClearMemory", {"Questions.X", "Questions.Remember", "Chapters.Line"}},
                      ColumnsCase{"cmdClearElephant", {"Questions.Elephant"}}));

using frmMainClearFailure = frmMainClearBase;

// The second of the Question Memory's three statements fails: the first is undone with it, and
// the user is told, not told to leave the chapter.
TEST_F(frmMainClearFailure, AFailedStatementUndoesTheResetAndIsReported) {
    fw::Instance<frmMain>();
    fx().exec("ALTER TABLE Chapters RENAME TO ChaptersAside");
    seam->answerMsgBox(fw::MsgYes);
    clickClear("cmdClearMemory");
    fx().exec("ALTER TABLE ChaptersAside RENAME TO Chapters");

    EXPECT_EQ(rows(), kRowsBefore);
    ASSERT_EQ(seam->messages().size(), 2u);
    EXPECT_TRUE(seam->messages()[1].text.startsWith("The memory could not be cleared; nothing was changed."))
        << seam->messages()[1].text.toStdString();
    EXPECT_EQ(seam->cursors().back(), fw::Cursor::Arrow);
}

} // namespace
