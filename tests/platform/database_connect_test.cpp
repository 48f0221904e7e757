// Connect opens only an existing, whole database, and creates nothing when it refuses a file.
#include "platform/Database.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

QStringList listing(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate makes the given bytes replace the whole bank. ASSERT_TRUE inside a void helper only
// returns from this helper, so a file that cannot be opened leaves the case unmade rather than
// stopping the test.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// What lies at the bank's path, made from a good bank's bytes.
struct Case {
    const char* name;
    // Gets the good bank's bytes so the truncation cases can cut a prefix from them.
    void (*make)(const QString& path, const QByteArray& goodBank);
};

const Case cases[] = {
    {"missing file", [](const QString& path, const QByteArray&) { QFile::remove(path); }},
    {"folder",
     [](const QString& path, const QByteArray&) {
         // The fixture leaves the good bank at this path, so it is removed first to let mkpath put
         // a folder in its place.
         QFile::remove(path);
         QDir().mkpath(path);
     }},
    {"text file", [](const QString& path,
                     const QByteArray&) { writeAll(path, QByteArray("Not a database.\n").repeated(400)); }},
    {"empty file", [](const QString& path, const QByteArray&) { writeAll(path, {}); }},
    {"garbage",
     [](const QString& path, const QByteArray&) {
         QByteArray bytes(8192, 0);
         // The fixed seed gives the same 8192 bytes on every run, so a failure repeats.
         QRandomGenerator gen(7);
         for (char& c : bytes)
             c = char(gen.bounded(256));
         writeAll(path, bytes);
     }},
    {"header then garbage",
     [](const QString& path, const QByteArray&) {
         // The length of 16 takes the literal's 15 letters and its terminating NUL, so the file
         // starts with a full header and is then filled with 'x' up to 8192 bytes.
         writeAll(path, QByteArray("SQLite format 3", 16) + QByteArray(8192 - 16, 'x'));
     }},
    {"truncated mid-page",
     [](const QString& path, const QByteArray& good) { writeAll(path, good.left(1000)); }},
    {"truncated to its first page",
     [](const QString& path, const QByteArray& good) { writeAll(path, good.left(4096)); }},
    {"truncated by one page",
     [](const QString& path, const QByteArray& good) { writeAll(path, good.left(good.size() - 4096)); }},
};

// Lets gtest print a case by its name in failure messages instead of the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class DatabaseConnectRefuses : public testing::TestWithParam<Case> {};

TEST_P(DatabaseConnectRefuses, AndCreatesNothing) {
    support::Fixture fx;
    const QString path = fx.databasePath();
    const QByteArray good = readAll(path);
    // With more than three 4096-byte pages, each truncation case leaves a strictly shorter,
    // non-empty prefix. For a 16384-byte bank, the cuts are at 1000, 4096 and 12288 bytes.
    ASSERT_GT(good.size(), 3 * 4096);
    GetParam().make(path, good);
    const QString folder = QFileInfo(path).absolutePath();
    // Both snapshots are taken after the damage is made, so Connect must leave the folder and the
    // damaged file as it found them.
    const QStringList before = listing(folder);
    const QByteArray bytesBefore = readAll(path);

    fw::Database db;
    db.SetDatabaseFile(path);
    EXPECT_FALSE(db.Connect());
    EXPECT_FALSE(db.IsConnected());
    EXPECT_TRUE(db.Error());
    EXPECT_FALSE(db.ErrorMessage().isEmpty());
    EXPECT_EQ(listing(folder), before);
    EXPECT_EQ(readAll(path), bytesBefore);
    // A connection that failed answers every call with a failure, never a crash.
    EXPECT_TRUE(db.SQLSelect("SELECT * FROM Questions").IsNull());
    EXPECT_FALSE(db.SQLExecute("UPDATE Mark SET XX = ''"));
    EXPECT_FALSE(db.Commit());
    // Checked again after the calls on the failed connection, which must not create a file either.
    EXPECT_EQ(listing(folder), before);
}

// gtest names allow only letters, digits and underscores, so the lambda keeps only alphanumerics:
// "truncated mid-page" becomes "truncatedmidpage".
INSTANTIATE_TEST_SUITE_P(Files, DatabaseConnectRefuses, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

TEST(DatabaseConnect, OpensTheBankAndReadsIt) {
    support::Fixture fx;
    fw::Database db;
    db.SetDatabaseFile(fx.databasePath());
    ASSERT_TRUE(db.Connect()) << db.ErrorMessage().toStdString();
    EXPECT_FALSE(db.Error());
    EXPECT_EQ(db.SQLSelect("select * from Recall").Field("Count").StringValue(), "Normal");
}

TEST(DatabaseConnect, CloseEndsTheConnectionAndItsSetsCannotWrite) {
    support::Fixture fx;
    fx.addQuestion();
    fw::Database db = fx.connect();
    fw::RecordSet rs = db.SQLSelect("SELECT * FROM Questions");
    db.Close();
    EXPECT_FALSE(db.IsConnected());
    EXPECT_EQ(rs.Field("Question").StringValue(), "Question 1"); // the rows stay readable
    rs.Field("X").SetStringValue("X");
    EXPECT_FALSE(rs.Update());
    EXPECT_TRUE(fx.value("SELECT X FROM Questions").isEmpty());
}

} // namespace
