// Reading a record set: a failed statement gives an empty set and an error (never a crash),
// NULL and "no current row" read "", the cursor never passes either end, and colours go through
// the one codec.
#include "bank/BankStatements.h"
#include "platform/Database.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

TEST(DatabaseRecordSet, AFailedStatementGivesAnEmptySetAndAnError) {
    support::Fixture fx;
    fx.addQuestion({{"Chapter", "Fire"}});
    fw::Database db = fx.connect();
    struct Case {
        const char* sql;
        QVariantList params;
    };
    const Case cases[] = {
        {"SELECT * FROM NoSuchTable", {}},
        {"SELECT * FROM Questions WHERE UPPER(Chapter) = 'O'BRIEN'", {}}, // a spliced quote
        {"SELECT * FROM Questions WHERE Chapter = ?", {}},                // a value missing
        {"SELECT * FROM Questions WHERE Chapter = ?", {"Fire", "Hose"}},  // one too many
        {"SELECT * FROM Questions; DELETE FROM Questions", {}},           // a second statement
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        fw::RecordSet rs = db.SQLSelect(c.sql, c.params);
        EXPECT_TRUE(rs.IsNull());
        EXPECT_TRUE(rs.AtEOF());
        EXPECT_TRUE(rs.AtBOF());
        EXPECT_EQ(rs.RecordCount(), 0);
        EXPECT_EQ(rs.Field("Question").StringValue(), "");
        rs.MoveNext();
        rs.MovePrevious();
        rs.MoveLast();
        EXPECT_FALSE(rs.Edit());
        EXPECT_FALSE(rs.Update());
        EXPECT_FALSE(rs.DeleteRecord());
        EXPECT_TRUE(db.Error());
        EXPECT_FALSE(db.ErrorMessage().isEmpty());
        EXPECT_FALSE(db.SQLExecute(c.sql, c.params));
    }
    EXPECT_EQ(fx.count("SELECT * FROM Questions"), 1);
    EXPECT_EQ(db.SQLSelect("SELECT * FROM Questions").RecordCount(), 1);
    EXPECT_FALSE(db.Error()); // the next statement that works clears the error
}

TEST(DatabaseRecordSet, NullReadsAsEmptyAndMatchesNoMarker) {
    support::Fixture fx;
    fx.addQuestion({{"Chapter", "Fire"}}); // X, Elephant, Memo ... left NULL
    fw::Database db = fx.connect();
    fw::RecordSet rs = db.SQLSelect(bank::sql::WholeBank);
    EXPECT_EQ(rs.Field("Memo").StringValue(), "");
    EXPECT_EQ(rs.Field("Memo").Value(), QVariant(QString()));
    EXPECT_EQ(rs.Field("Memo").Value().toString(), "");
    // IsNull tells NULL from an empty text, and holds where there is no value to read.
    EXPECT_TRUE(rs.Field("Memo").IsNull());
    EXPECT_FALSE(rs.Field("Chapter").IsNull());
    EXPECT_FALSE(db.SQLSelect("SELECT '' AS Empty").Field("Empty").IsNull());
    EXPECT_TRUE(rs.Field("NoSuchColumn").IsNull());
    EXPECT_EQ(db.SQLSelect("SELECT * FROM Questions WHERE UPPER(X) = 'X'").RecordCount(), 0);
    // A select that matches nothing is a set, not a failure: at its end at once.
    fw::RecordSet none = db.SQLSelect(bank::sql::ChapterQuestions, {"Hose"});
    EXPECT_FALSE(none.IsNull());
    EXPECT_FALSE(db.Error());
    EXPECT_TRUE(none.AtEOF());
    EXPECT_EQ(none.Field("Question").StringValue(), "");
}

TEST(DatabaseRecordSet, TheCursorNeverPassesEitherEnd) {
    support::Fixture fx;
    for (int i = 1; i <= 3; ++i)
        fx.addQuestion();
    fw::Database db = fx.connect();
    fw::RecordSet rs = db.SQLSelect("select QNUM from Questions");
    ASSERT_EQ(rs.RecordCount(), 3);
    auto at = [&] { return rs.Field("QNUM").StringValue(); };
    struct Step {
        void (fw::RecordSet::*move)();
        const char* shows;
        bool eof, bof;
    };
    const Step steps[] = {
        {&fw::RecordSet::MovePrevious, "", false, true},   {&fw::RecordSet::MovePrevious, "", false, true},
        {&fw::RecordSet::MoveNext, "1", false, false},     {&fw::RecordSet::MoveLast, "3", false, false},
        {&fw::RecordSet::MoveNext, "", true, false},       {&fw::RecordSet::MoveNext, "", true, false},
        {&fw::RecordSet::MovePrevious, "3", false, false}, {&fw::RecordSet::MoveFirst, "1", false, false},
    };
    EXPECT_EQ(at(), "1"); // a new set stands on its first row
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(++n);
        (rs.*s.move)();
        EXPECT_EQ(at(), s.shows);
        EXPECT_EQ(rs.AtEOF(), s.eof);
        EXPECT_EQ(rs.AtBOF(), s.bof);
    }
    // A copy is the same set: it shares the cursor.
    fw::RecordSet copy = rs;
    copy.MoveNext();
    EXPECT_EQ(at(), "2");

    fw::RecordSet empty = db.SQLSelect("select QNUM from Questions where 0");
    for (auto move : {&fw::RecordSet::MoveFirst, &fw::RecordSet::MoveLast, &fw::RecordSet::MoveNext,
                      &fw::RecordSet::MovePrevious}) {
        (empty.*move)();
        EXPECT_TRUE(empty.AtEOF());
        EXPECT_TRUE(empty.AtBOF());
        EXPECT_EQ(empty.Field("QNUM").StringValue(), "");
    }
}

TEST(DatabaseRecordSet, LongTextsAndManyRowsReadBackWhole) {
    support::Fixture fx;
    // Enough text to fill several of the set's storage chunks, and one field longer than a chunk.
    fx.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
            "INSERT INTO Questions (ID, Memo, Chapter) SELECT i, printf('%.*c', 400 + i % 50, 'x') || i, "
            "NULL FROM n");
    const QString longText = QStringLiteral("Ärger mit Öl. ").repeated(200000);
    fx.exec("UPDATE Questions SET Memo = ? WHERE ID = 1500", {longText});
    fw::Database db = fx.connect();
    fw::RecordSet rs = db.SQLSelect("select ID, Chapter, Memo from Questions");
    ASSERT_EQ(rs.RecordCount(), 3000);
    int mismatches = 0;
    for (int i = 1; !rs.AtEOF(); ++i, rs.MoveNext()) {
        const QString expected = i == 1500 ? longText : QString(400 + i % 50, 'x') + QString::number(i);
        mismatches += rs.Field("Memo").StringValue() != expected ||
                      rs.Field("ID").Value() != QVariant(qlonglong(i)) ||
                      rs.Field("Chapter").StringValue() != "";
    }
    EXPECT_EQ(mismatches, 0);
    rs.MoveLast();
    EXPECT_EQ(rs.Field("Memo").StringValue(), QString(400, 'x') + "3000");
}

// The set keeps its text in chunks of 2 MB: values that fill a chunk to its last byte, empty and
// NULL values where a chunk is full, a value of exactly one chunk, one of several chunks and values
// after it, and values that no longer fit in what is left of a chunk each read back whole, and a
// NULL still reads as a NULL.
TEST(DatabaseRecordSet, ValuesAtTheEdgesOfTheStoresChunksReadBackWhole) {
    constexpr int chunk = 2 * 1024 * 1024;
    const std::optional<int> sizes[] = {chunk - 10,    10, 0, std::nullopt, 5, chunk,
                                        2 * chunk + 7, 3,  0, chunk - 1,    2, std::nullopt};
    support::Fixture fx;
    QStringList expected;
    for (int i = 0; i < int(std::size(sizes)); ++i) {
        const QVariant memo = sizes[i] ? QVariant(QString(*sizes[i], QChar('a' + i))) : QVariant();
        fx.exec("INSERT INTO Questions (ID, Memo) VALUES (?, ?)", {i + 1, memo});
        expected << memo.toString();
    }
    fw::Database db = fx.connect();
    fw::RecordSet rs = db.SQLSelect(
        "select Memo, CASE WHEN Memo IS NULL THEN NULL ELSE 1 END AS One from Questions ORDER BY ID");
    ASSERT_EQ(rs.RecordCount(), int(std::size(sizes)));
    for (int i = 0; !rs.AtEOF(); ++i, rs.MoveNext()) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(rs.Field("Memo").StringValue() == expected[i]); // no megabytes printed on failure
        EXPECT_EQ(rs.Field("Memo").TextBytes().size(), size_t(expected[i].size()));
        EXPECT_EQ(rs.Field("One").Value(), sizes[i] ? QVariant(qlonglong(1)) : QVariant(QString()));
    }
}

TEST(DatabaseRecordSet, ColoursRoundTripThroughTheCodec) {
    support::Fixture fx;
    fw::Database db = fx.connect();
    const QColor colours[] = {Qt::black, Qt::white, QColor(255, 0, 0), QColor(0x12, 0x34, 0x56),
                              QColor(1, 2, 254)};
    for (const QColor& colour : colours) {
        SCOPED_TRACE(colour.name().toStdString());
        fw::RecordSet rs = db.SQLSelect(bank::sql::Settings);
        ASSERT_TRUE(rs.Edit());
        rs.Field("backcolor").SetColorValue(colour);
        rs.Field("fontColor").SetValue(colour); // a QColor given as a value takes the same codec
        ASSERT_TRUE(rs.Update()) << db.ErrorMessage().toStdString();
        EXPECT_EQ(rs.Field("backcolor").ColorValue(), colour);

        fw::RecordSet again = fx.select(bank::sql::Settings);
        EXPECT_EQ(again.Field("backcolor").ColorValue(), colour);
        EXPECT_EQ(again.Field("FONTCOLOR").ColorValue(), colour);
        EXPECT_EQ(fx.value("select typeof(backcolor) from Settings1"), "integer");
        EXPECT_EQ(again.Field("backcolor").Value().toLongLong(), fw::colorToValue(colour));
        EXPECT_EQ(fw::colorToValue(colour), (colour.red() << 16) | (colour.green() << 8) | colour.blue());
    }
    EXPECT_EQ(fw::colorFromValue(QString("16711680")), QColor(255, 0, 0));
    EXPECT_EQ(fw::colorFromValue(QVariant()), QColor(Qt::black));
    EXPECT_EQ(fw::colorFromValue(QString("not a colour")), QColor(Qt::black));
}

TEST(DatabaseRecordSet, SettingsFontColumnsReadAsTextThroughValue) {
    support::Fixture fx;
    fw::Database db = fx.connect();
    fw::RecordSet rs = db.SQLSelect(bank::sql::Settings);
    EXPECT_EQ(rs.Field("fontmain").Value(), QVariant(QString("System")));
    EXPECT_EQ(rs.Field("fontbold").Value().toString(), "0");
    EXPECT_EQ(rs.Field("fontItal").StringValue(), "10");
    EXPECT_EQ(rs.Field("backcolor").ColorValue(), QColor(Qt::black));
    rs.Field("fontmain").SetValue(QString(" Serif ")); // stored untrimmed, as given
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(fx.value("select fontmain from Settings1"), " Serif ");
}

} // namespace
