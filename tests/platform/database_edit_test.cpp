// Edit, Update and DeleteRecord change exactly the current row, and only the columns assigned;
// the set shows its change at once, other sets already read keep what they read, and a new
// connection sees it in the file.
#include "bank/BankStatements.h"
#include "platform/Database.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

namespace {

class DatabaseEdit : public testing::Test {
protected:
    void SetUp() override {
        for (int i = 1; i <= 3; ++i)
            fx.addQuestion({{"Chapter", "Fire"}, {"Memo", QStringLiteral("memo %1").arg(i)}});
        fx.addQuestion({{"Chapter", "Hose"}});
        db = fx.connect();
    }
    // Every column of every question row, as a new connection reads it.
    QStringList fileRows() {
        QStringList rows;
        for (fw::RecordSet rs = fx.select(bank::sql::AllQuestions); !rs.AtEOF(); rs.MoveNext()) {
            QStringList fields;
            for (int i = 1; i <= rs.FieldCount(); ++i)
                fields << rs.IdxField(i).StringValue();
            rows << fields.join('|');
        }
        return rows;
    }
    support::Fixture fx;
    fw::Database db;
};

TEST_F(DatabaseEdit, UpdateWritesOnlyTheAssignedColumnsOfTheCurrentRow) {
    fw::RecordSet rs = db.SQLSelect(bank::sql::ChapterQuestions, {"fire"});
    fw::RecordSet readBefore = fx.select(bank::sql::AllQuestions);
    const QStringList before = fileRows();
    // Another window changes a column of the same row after this set was read: the Update must
    // not write it back.
    fx.exec("UPDATE Questions SET Memo = 'changed meanwhile' WHERE ID = 2");

    rs.MoveNext();
    ASSERT_TRUE(rs.Edit());
    rs.Field("x").SetStringValue("X");
    rs.Field("SNOOP").SetStringValue("B");
    EXPECT_EQ(rs.Field("X").StringValue(), "X"); // the open edit shows at once
    ASSERT_TRUE(rs.Update()) << db.ErrorMessage().toStdString();
    EXPECT_TRUE(db.Commit());

    QStringList expected = before;
    fw::RecordSet row2 = fx.select("SELECT * FROM Questions WHERE ID = 2");
    EXPECT_EQ(row2.Field("X").StringValue(), "X");
    EXPECT_EQ(row2.Field("Snoop").StringValue(), "B");
    EXPECT_EQ(row2.Field("Memo").StringValue(), "changed meanwhile");
    EXPECT_EQ(row2.Field("Question").StringValue(), "Question 2");
    const QStringList after = fileRows();
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_EQ(after[3], before[3]);

    EXPECT_EQ(rs.Field("X").StringValue(), "X"); // this set shows its own change
    readBefore.MoveNext();
    EXPECT_EQ(readBefore.Field("X").StringValue(), ""); // a set read before keeps what it read
    EXPECT_EQ(fx.select(bank::sql::ChapterQuestions, {"FIRE"}).RecordCount(), 3);
}

TEST_F(DatabaseEdit, FieldNamesIgnoreLetterCase) {
    fw::RecordSet rs = db.SQLSelect(bank::sql::WholeBank);
    const QString name = QStringLiteral("remember");
    for (const QString& spelling : {QString("Remember"), QString("REMEMBER"), QString("reMEMber"), name})
        EXPECT_EQ(rs.Field(spelling).StringValue(), "R") << spelling.toStdString();
    EXPECT_EQ(rs.Field(u"qnum").StringValue(), "1");
    EXPECT_EQ(rs.Field("d_strip1").Value(), QVariant(QString()));
    EXPECT_EQ(rs.Field("NoSuchColumn").StringValue(), "");
}

TEST_F(DatabaseEdit, DeleteThenMoveNextWalksTheWholeSet) {
    fw::RecordSet rs = db.SQLSelect(bank::sql::ChapterQuestions, {"Fire"});
    ASSERT_TRUE(rs.DeleteRecord());
    EXPECT_FALSE(rs.AtEOF());
    EXPECT_EQ(rs.Field("Question").StringValue(), ""); // the deleted row is no current row
    EXPECT_EQ(rs.RecordCount(), 2);
    rs.MoveNext();
    EXPECT_EQ(rs.Field("Question").StringValue(), "Question 2");
    while (!rs.AtEOF()) {
        ASSERT_TRUE(rs.DeleteRecord());
        rs.MoveNext();
    }
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(fx.column("select Chapter from Questions"), QStringList({"Hose"}));
    rs.MoveFirst();
    EXPECT_TRUE(rs.AtEOF());
}

TEST_F(DatabaseEdit, MovingAwayAbandonsAnEditNotWritten) {
    fw::RecordSet rs = db.SQLSelect(bank::sql::WholeBank);
    ASSERT_TRUE(rs.Edit());
    rs.Field("X").SetStringValue("X");
    rs.MoveNext();
    rs.MovePrevious();
    EXPECT_EQ(rs.Field("X").StringValue(), "");
    EXPECT_TRUE(rs.Update()); // nothing left to write
    EXPECT_EQ(fx.count("SELECT ID FROM Questions WHERE UPPER(X) = 'X'"), 0);
}

TEST_F(DatabaseEdit, AnAliasedColumnWritesItsTableColumn) {
    fw::RecordSet rs = db.SQLSelect("select ID, Memo, Chapter as Name from Questions order by 2 desc");
    EXPECT_EQ(rs.Field("Memo").StringValue(), "memo 3"); // ORDER BY 2 still means Memo
    rs.Field("name").SetStringValue("Ladders");
    ASSERT_TRUE(rs.Update()) << db.ErrorMessage().toStdString();
    EXPECT_EQ(fx.column("select Chapter from Questions"), QStringList({"Fire", "Fire", "Ladders", "Hose"}));
    // The set knows the table its rows are in, spelt as the schema spells it.
    EXPECT_EQ(rs.TableName(), "Questions");
    EXPECT_EQ(db.SQLSelect("select Memo from questions").TableName(), "Questions");
}

TEST_F(DatabaseEdit, AWriteThatCannotBeDoneFailsAndWritesNothing) {
    const QStringList before = fileRows();
    struct Case {
        const char* what;
        const char* sql;
        const char* column;
    };
    const Case cases[] = {
        {"unknown column", "SELECT * FROM Questions", "Nope"},
        {"expression", "SELECT ID, UPPER(Chapter) AS Up FROM Questions", "Up"},
        {"aggregate", "SELECT count(*) AS N FROM Questions", "N"},
        {"join", "SELECT Q.Chapter FROM Questions Q JOIN Chapters C ON C.Chapter = Q.Chapter", "Chapter"},
        {"distinct", "SELECT DISTINCT Chapter FROM Questions", "Chapter"},
        {"group", "SELECT Chapter FROM Questions GROUP BY Chapter", "Chapter"},
        {"compound", "SELECT Chapter FROM Questions UNION ALL SELECT Chapter FROM Questions", "Chapter"},
    };
    fx.addChapter("Fire");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fw::RecordSet rs = db.SQLSelect(c.sql);
        ASSERT_FALSE(rs.IsNull()) << db.ErrorMessage().toStdString();
        ASSERT_FALSE(rs.AtEOF());
        rs.Field(c.column).SetStringValue("Changed");
        EXPECT_FALSE(rs.Update());
        EXPECT_TRUE(db.Error());
        EXPECT_FALSE(db.Commit()); // the failed write is reported at the Commit too
        EXPECT_TRUE(db.Commit());  // ... once
        if (std::string(c.what) != "unknown column") {
            EXPECT_FALSE(rs.DeleteRecord());
            EXPECT_EQ(rs.TableName(), "");
        }
    }
    EXPECT_EQ(fileRows(), before);
}

TEST_F(DatabaseEdit, UpdateOfARowDeletedMeanwhileFails) {
    fw::RecordSet rs = db.SQLSelect(bank::sql::WholeBank);
    fx.exec("DELETE FROM Questions WHERE ID = 1");
    rs.Field("X").SetStringValue("X");
    EXPECT_FALSE(rs.Update());
    EXPECT_FALSE(db.ErrorMessage().isEmpty());
    EXPECT_EQ(rs.Field("X").StringValue(), ""); // the set does not show a write that failed
    EXPECT_FALSE(rs.DeleteRecord());
    EXPECT_EQ(fx.count("SELECT ID FROM Questions WHERE UPPER(X) = 'X'"), 0);
}

// A table kept by a key that is not its rowid: a row is written and deleted only while its rowid
// still holds the key read with it, whatever the key's type (the column has no type of its own, so
// only the very value matches), also when the select does not name the key; a key written through
// the set is the one matched afterwards.
TEST_F(DatabaseEdit, ARowOfATableKeptByAKeyIsWrittenOnlyWhileItsRowidHoldsThatKey) {
    fx.exec("CREATE TABLE Loose (ID, Memo TEXT)");
    fx.exec("INSERT INTO Loose (ID, Memo) VALUES (7, 'integer'), ('7', 'text'), (2.5, 'real'), "
            "(x'00FF', 'blob'), (NULL, 'null'), (8, 'moved'), (9, 'gone'), (10, 'rekeyed')");
    db.SetRowKey("loose", "id");
    fw::RecordSet rs = db.SQLSelect("SELECT Memo FROM Loose");
    fw::RecordSet withKey = db.SQLSelect("SELECT ID, Memo FROM Loose WHERE Memo = 'rekeyed'");
    fx.exec("UPDATE Loose SET ID = 80 WHERE Memo = 'moved'"); // another row in its place
    fx.exec("DELETE FROM Loose WHERE Memo = 'gone'");
    for (; !rs.AtEOF(); rs.MoveNext()) {
        const QString memo = rs.Field("Memo").StringValue();
        SCOPED_TRACE(memo.toStdString());
        rs.Field("Memo").SetStringValue(memo + " written");
        const bool kept = memo != "moved" && memo != "gone";
        EXPECT_EQ(rs.Update(), kept) << db.ErrorMessage().toStdString();
        EXPECT_EQ(db.RowGone(), !kept);
        if (!kept) {
            EXPECT_FALSE(rs.DeleteRecord());
            EXPECT_TRUE(db.RowGone());
        }
    }
    EXPECT_EQ(fx.column("SELECT Memo FROM Loose ORDER BY rowid"),
              (QStringList{"integer written", "text written", "real written", "blob written", "null written",
                           "moved", "rekeyed written"}));

    withKey.Field("ID").SetValue(11);
    ASSERT_TRUE(withKey.Update()) << db.ErrorMessage().toStdString();
    EXPECT_TRUE(withKey.DeleteRecord()) << db.ErrorMessage().toStdString();
    EXPECT_EQ(fx.count("SELECT ID FROM Loose"), 6);
}

// A key that is NULL, or that two rows share, tells no row apart: the compared columns do, each as
// the very value read (a REAL to its last bit, a BLOB as its bytes), also when the select does not
// name them. Another connection's DELETE and VACUUM give every rowid after the deleted row to the
// row after it: no write through a set read before reaches another row.
TEST_F(DatabaseEdit, ARowWhoseKeyTellsNoRowApartIsWrittenOnlyWhileItsComparedTextsAreThoseRead) {
    fx.exec("CREATE TABLE Loose (ID, Term, Def, Memo TEXT)");
    fx.exec("INSERT INTO Loose (ID, Term, Def) VALUES (NULL, 'gone', 'g'), (NULL, 'Alpha', 'a'), "
            "(NULL, 'Bravo', 'b'), (5, 0.1 + 0.2, x'00FF'), (5, 'Delta', 'd')");
    db.SetRowKey("Loose", "ID", {"Term", "Def", "NoSuchColumn"});
    const auto dump = [this] {
        return fx.column(
            "SELECT rowid || '|' || quote(ID) || '|' || quote(Term) || '|' || quote(Def) || '|' || "
            "quote(Memo) FROM Loose ORDER BY rowid");
    };
    fw::RecordSet before = db.SQLSelect("SELECT Memo FROM Loose");
    ASSERT_EQ(before.RecordCount(), 5) << db.ErrorMessage().toStdString();
    fx.exec("DELETE FROM Loose WHERE Term = 'gone'");
    fx.exec("VACUUM");
    const QStringList vacuumed = dump();
    ASSERT_EQ(vacuumed, (QStringList{"1|NULL|'Alpha'|'a'|NULL", "2|NULL|'Bravo'|'b'|NULL",
                                     "3|5|3.00000000000000044408e-01|X'00FF'|NULL", "4|5|'Delta'|'d'|NULL"}));
    for (; !before.AtEOF(); before.MoveNext()) {
        SCOPED_TRACE(before.RowID().value_or(0));
        before.Field("Memo").SetStringValue("written");
        EXPECT_FALSE(before.Update());
        EXPECT_TRUE(db.RowGone()) << db.ErrorMessage().toStdString();
        EXPECT_FALSE(before.DeleteRecord());
        EXPECT_TRUE(db.RowGone());
    }
    EXPECT_EQ(dump(), vacuumed);

    // Read afresh, each row is its own, the REAL and the BLOB among them; a compared column written
    // through the set is matched as written, twice in a row.
    fw::RecordSet now = db.SQLSelect("SELECT Memo FROM Loose");
    for (; !now.AtEOF(); now.MoveNext()) {
        SCOPED_TRACE(now.RowID().value_or(0));
        now.Field("Memo").SetStringValue("memo");
        EXPECT_TRUE(now.Update()) << db.ErrorMessage().toStdString();
    }
    fw::RecordSet terms = db.SQLSelect("SELECT Term FROM Loose WHERE rowid = 3");
    for (const char* term : {"Charlie", "Charlie 2"}) {
        terms.Field("Term").SetStringValue(term);
        EXPECT_TRUE(terms.Update()) << db.ErrorMessage().toStdString();
    }
    EXPECT_EQ(dump(), (QStringList{"1|NULL|'Alpha'|'a'|'memo'", "2|NULL|'Bravo'|'b'|'memo'",
                                   "3|5|'Charlie 2'|X'00FF'|'memo'", "4|5|'Delta'|'d'|'memo'"}));
    EXPECT_TRUE(terms.DeleteRecord()) << db.ErrorMessage().toStdString();
    EXPECT_EQ(fx.count("SELECT rowid FROM Loose"), 3);
}

// A row's address finds it by a statement of one's own while its rowid holds what was read with
// it, and is equal to the address of the same row read again; where the key is the table's INTEGER
// PRIMARY KEY it is the rowid alone, compared columns or not. Omit leaves a row out of the set only.
TEST_F(DatabaseEdit, AnAddressFindsItsRowOnlyWhileTheRowIsTheOneRead) {
    fx.exec("CREATE TABLE Loose (ID, Term)");
    fx.exec("INSERT INTO Loose (ID, Term) VALUES (NULL, 'Alpha'), (NULL, 'Bravo')");
    db.SetRowKey("Loose", "ID", {"Term"});
    db.SetRowKey("Questions", "ID", {"Question"});
    const auto find = [this](const fw::RowAddress& address) {
        return fx.column("SELECT Term FROM Loose WHERE " + address.Where(), address.Values());
    };
    fw::RecordSet rs = db.SQLSelect("SELECT ID FROM Loose");
    rs.MoveNext();
    const fw::RowAddress bravo = rs.Address();
    EXPECT_TRUE(bravo.ByKey());
    EXPECT_EQ(find(bravo), QStringList{"Bravo"});
    fw::RecordSet again = db.SQLSelect("SELECT Term FROM Loose WHERE rowid = 2");
    EXPECT_EQ(again.Address(), bravo);
    fx.exec("UPDATE Loose SET Term = 'Alpha' WHERE rowid = 2");
    EXPECT_EQ(find(bravo), QStringList{});
    EXPECT_NE(db.SQLSelect("SELECT Term FROM Loose WHERE rowid = 2").Address(), bravo);

    fw::RecordSet questions = db.SQLSelect(bank::sql::WholeBank);
    EXPECT_EQ(questions.Address().Where(), "rowid = ?");
    EXPECT_FALSE(questions.Address().ByKey());
    questions.Omit();
    EXPECT_EQ(questions.RecordCount(), 3);
    EXPECT_EQ(fx.count("SELECT ID FROM Questions"), 4);
    EXPECT_TRUE(fw::RecordSet().Address().IsNull());
}

TEST_F(DatabaseEdit, InsertRecordSetsOnlyItsColumns) {
    fw::DatabaseRecord rec;
    rec.Column("Chapter") = QStringLiteral("Ropes");
    rec.Column("Line", "");
    ASSERT_TRUE(db.InsertRecord("Chapters", rec)) << db.ErrorMessage().toStdString();
    fw::RecordSet rs = fx.select("SELECT * FROM chapters WHERE Chapter = ?", {"Ropes"});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Field("Line").StringValue(), "");
    EXPECT_FALSE(rs.Field("ID").StringValue().isEmpty());
    fw::DatabaseRecord bad;
    bad.Column("NoSuchColumn", "x");
    EXPECT_FALSE(db.InsertRecord("Chapters", bad));
    EXPECT_FALSE(db.Commit());
}

// A prepared insert writes each row's texts as given, empty text as text and a column never set
// as NULL; a text stays bound for the rows after it. A table or column that does not exist fails
// every Insert, and inside a Transaction the rows already inserted go too.
TEST_F(DatabaseEdit, PreparedInsertWritesEachRowsTextsAndFailsWhole) {
    {
        fw::PreparedInsert insert(db, "Chapters", {"Chapter", "Line"});
        insert.SetText(1, "kept");
        for (const char* chapter : {"Ropes", "", "Knots"}) {
            insert.SetText(0, chapter);
            ASSERT_TRUE(insert.Insert()) << db.ErrorMessage().toStdString();
        }
        fw::PreparedInsert partial(db, "Chapters", {"Chapter", "Line"});
        partial.SetText(0, "Hooks");
        ASSERT_TRUE(partial.Insert());
    }
    EXPECT_TRUE(db.Commit());
    EXPECT_EQ(fx.column("SELECT Chapter || '|' || typeof(Line) || '|' || IFNULL(Line, '') FROM Chapters "
                        "ORDER BY ID"),
              (QStringList{"Ropes|text|kept", "|text|kept", "Knots|text|kept", "Hooks|null|"}));

    fw::PreparedInsert bad(db, "Chapters", {"NoSuchColumn"});
    EXPECT_FALSE(bad.Insert());
    EXPECT_TRUE(db.Error());
    EXPECT_FALSE(db.Commit());

    EXPECT_FALSE(db.Transaction([&] {
        fw::PreparedInsert insert(db, "Chapters", {"Chapter"});
        insert.SetText(0, "Lost");
        EXPECT_TRUE(insert.Insert());
        fw::PreparedInsert missing(db, "NoSuchTable", {"Chapter"});
        missing.Insert();
        return true;
    }));
    EXPECT_EQ(fx.count("SELECT * FROM Chapters WHERE Chapter = 'Lost'"), 0);
}

} // namespace
