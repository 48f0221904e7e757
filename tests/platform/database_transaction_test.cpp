// A change of many rows inside Database::Transaction happens whole or not at all, however the
// failure comes about, and a failure is reported.
#include "bank/BankStatements.h"
#include "platform/Database.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Fixture for every test here: SetUp seeds the Fire chapter, `held` carries a record set out of a
// transaction body, and `original` is the numbering the file must show after any rollback.
class DatabaseTransaction : public testing::Test {
protected:
    // Five rows get QNUM 10*i for i = 1..5, so "10" to "50", the same values as `original`; the
    // connection is opened only once the rows exist.
    void SetUp() override {
        for (int i = 1; i <= 5; ++i)
            fx.addQuestion({{"Chapter", "Fire"}, {"QNUM", QString::number(10 * i)}});
        db = fx.connect();
    }
    // Reads through the fixture rather than through `db`, so the values are what the file holds,
    // not what the edited record set shows.
    QStringList fileNumbers() { return fx.column("select QNUM from Questions"); }

    // Renumbers the chapter 1..n row by row, as the authoring commands do, calling `between`
    // after the second row; the body ignores every result, as a body may.
    bool renumber(const std::function<void()>& between) {
        // Returns Transaction's own verdict: true when the body's true is kept, false when
        // anything went wrong.
        return db.Transaction([&] {
            fw::RecordSet rs = db.SQLSelect(bank::sql::ChapterQuestions, {"Fire"});
            // k starts at 1 and moves in step with the rows, so five rows become "1" to "5".
            for (int k = 1; !rs.AtEOF(); ++k, rs.MoveNext()) {
                (void)rs.Edit();
                rs.Field("QNUM").SetStringValue(QString::number(k));
                (void)rs.Update();
                (void)db.Commit();
                // The failure comes after two rows are already edited and committed, so the
                // transaction is halfway through.
                if (k == 2) between();
            }
            // Copied out so the tests can read the set after Transaction has returned.
            held = rs;
            return true;
        });
    }
    support::Fixture fx;
    fw::Database db;
    fw::RecordSet held;
    const QStringList original{"10", "20", "30", "40", "50"};
};

// With a no-op `between` nothing fails, so all five rows are renumbered and no error is left set.
TEST_F(DatabaseTransaction, AllRowsChangeTogether) {
    EXPECT_TRUE(renumber([] {}));
    EXPECT_FALSE(db.Error());
    EXPECT_EQ(fileNumbers(), QStringList({"1", "2", "3", "4", "5"}));
}

// One way to fail halfway, given a name for the test's suffix and for printing.
struct Failure {
    const char* name;
    std::function<void(fw::Database& db, support::Fixture& fx)> act;
};

// Lets gtest print the parameter by its name instead of as raw bytes.
void PrintTo(const Failure& f, std::ostream* os) {
    *os << f.name;
}

class DatabaseTransactionFailure : public DatabaseTransaction, public testing::WithParamInterface<Failure> {};

TEST_P(DatabaseTransactionFailure, HalfwayLeavesEveryRowAsItWas) {
    EXPECT_FALSE(renumber([&] { GetParam().act(db, fx); }));
    EXPECT_TRUE(db.Error());
    EXPECT_FALSE(db.ErrorMessage().isEmpty());
    EXPECT_EQ(fileNumbers(), original);
    // The set edited inside shows the rows as the file has them again.
    QStringList shown;
    for (held.MoveFirst(); !held.AtEOF(); held.MoveNext())
        shown << held.Field("QNUM").StringValue();
    EXPECT_EQ(shown, original);
    // The connection works on afterwards, outside any transaction.
    EXPECT_TRUE(db.SQLExecute("update Mark set XX=''"));
    EXPECT_TRUE(db.Commit());
}

// The four ways cover a bad statement on the same connection, a row deleted under the edit, an
// error on a second connection, and a nested transaction whose body returns false.
const Failure failures[] = {
    {"FailingStatement",
     [](fw::Database& db, support::Fixture&) { db.SQLExecute("UPDATE NoSuchTable SET X = ''"); }},
    {"RowGoneBeforeItsUpdate",
     [](fw::Database& db, support::Fixture&) { db.SQLExecute("DELETE FROM Questions WHERE ID = 4"); }},
    {"FailureOnAnotherConnection",
     [](fw::Database&, support::Fixture& fx) { fx.connect().SQLSelect("SELECT * FROM NoSuchTable"); }},
    {"NestedTransactionGivesUp",
     [](fw::Database& db, support::Fixture&) { (void)db.Transaction([] { return false; }); }},
};

INSTANTIATE_TEST_SUITE_P(Ways, DatabaseTransactionFailure, testing::ValuesIn(failures),
                         [](const testing::TestParamInfo<Failure>& info) { return info.param.name; });

// A body that throws is treated the same as one that returns false. The exception passes out of
// Transaction, yet the update is still undone.
TEST_F(DatabaseTransaction, BodyThatReturnsFalseOrThrowsChangesNothing) {
    EXPECT_FALSE(db.Transaction([&] {
        db.SQLExecute("UPDATE Questions SET QNUM = '0'");
        return false;
    }));
    EXPECT_TRUE(db.Error());
    EXPECT_EQ(fileNumbers(), original);

    EXPECT_THROW((void)db.Transaction([&]() -> bool {
        db.SQLExecute("UPDATE Questions SET QNUM = '0'");
        throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    EXPECT_EQ(fileNumbers(), original);
    EXPECT_TRUE(db.SQLExecute("UPDATE Questions SET QNUM = '7' WHERE ID = 1")); // no transaction left open
    EXPECT_EQ(fx.value("select QNUM from Questions where ID = 1"), "7");
}

// Deleted rows come back after the rollback. `held` again counts five records, and the first shows
// "10".
TEST_F(DatabaseTransaction, DeletesAreTakenBackToo) {
    EXPECT_FALSE(db.Transaction([&] {
        fw::RecordSet rs = db.SQLSelect(bank::sql::ChapterQuestions, {"Fire"});
        held = rs;
        while (!rs.AtEOF()) {
            rs.DeleteRecord();
            rs.MoveNext();
        }
        return false;
    }));
    EXPECT_EQ(fileNumbers(), original);
    EXPECT_EQ(held.RecordCount(), 5);
    held.MoveFirst();
    EXPECT_EQ(held.Field("QNUM").StringValue(), "10");
}

} // namespace
