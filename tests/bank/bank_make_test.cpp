// tools/make-bank builds a bank whose rows match what the program relies on (one Settings1 row,
// the first Recall row, a Mark row for every position), and never overwrites a file.
#include "bank/BankBuilder.h"
#include "platform/Database.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode;
    QString output;
};

// Runs the built make-bank tool and waits up to 60 seconds. Standard output and standard error are
// merged, so a failing run's own message reaches the assertion text.
ToolRun makeBank(const QStringList& args) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(VELTRANE_BINARY_DIR "/tools/make-bank"), args);
    // A run that does not finish comes back as exit code -1 with a fixed text, so the test fails
    // instead of blocking.
    if (!process.waitForFinished(60000)) return {-1, "did not finish"};
    // A crash also maps to -1, since the exit code means nothing after a CrashExit; a crashed run
    // then matches none of the expected codes 0, 1 or 2.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

// Reads the first row's column "n", so every query passed here must alias its single value as n.
int count(fw::Database& db, const char* sql) {
    return db.SQLSelect(sql).Field("n").Value().toInt();
}

// Returns the connection even when Connect fails. EXPECT rather than ASSERT lets the caller carry
// on and report the checks that follow.
fw::Database open(const QString& path) {
    fw::Database db;
    db.SetDatabaseFile(path);
    EXPECT_TRUE(db.Connect()) << db.ErrorMessage().toStdString();
    return db;
}

// The rows every built bank must carry, whatever its size.
void expectShippedRows(fw::Database& db) {
    EXPECT_EQ(count(db, "select count(*) as n from Settings1"), 1);
    fw::RecordSet settings = db.SQLSelect("select * from Settings1");
    EXPECT_EQ(settings.Field("skin").StringValue(), "Marrowvale 2");
    EXPECT_EQ(settings.Field("state").StringValue(), "Use Answer Button");
    EXPECT_EQ(settings.Field("fontmain").StringValue(), "System");
    EXPECT_EQ(db.SQLSelect("select * from Recall").Field("Count").StringValue(), "Normal");
    // Mark rows 1..n in table order, one for every question and never fewer than 1000.
    const int questions = count(db, "select count(*) as n from Questions");
    const int marks = count(db, "select count(*) as n from Mark");
    // markRowsFor gives the Mark count for a question count. The next checks hold the Mark IDs to
    // the range 1..marks: the minimum is 1 and the maximum equals the row count.
    EXPECT_EQ(marks, bank::markRowsFor(questions));
    EXPECT_GE(marks, questions);
    EXPECT_EQ(count(db, "select max(ID) as n from Mark"), marks);
    EXPECT_EQ(count(db, "select min(ID) as n from Mark"), 1);
}

// Without --questions the tool builds the sample bank. Its output goes into a "built" subfolder of
// the fixture's documents folder.
TEST(MakeBank, BuildsTheSampleBank) {
    support::Fixture fx(support::Fixture::Bank::None);
    const QString out = QDir(fx.documents()).filePath("built/QR5D.rsd");
    const ToolRun run = makeBank({"--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    fw::Database db = open(out);
    expectShippedRows(db);
}

TEST(MakeBank, BuildsASyntheticBank) {
    support::Fixture fx(support::Fixture::Bank::None);
    const QString out = QDir(fx.documents()).filePath("synthetic.rsd");
    // 1500 questions is above the 1000-row floor, so the summary line must report 1500 Mark rows,
    // one for each question.
    const ToolRun run = makeBank({"--out", out, "--questions", "1500", "--chapters", "7"});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("1500 questions in 7 chapters, 1500 Mark rows"))
        << run.output.toStdString();
    fw::Database db = open(out);
    expectShippedRows(db);
    EXPECT_EQ(count(db, "select count(*) as n from Questions"), 1500);
    EXPECT_EQ(count(db, "select count(*) as n from Chapters"), 7);
    // Every question belongs to a listed chapter, numbered 1..n there and 1..1500 in the bank.
    EXPECT_EQ(
        count(db, "select count(*) as n from Questions where Chapter not in (select Chapter from Chapters)"),
        0);
    // QNUM is compared as text unless cast, and as text "9" would outrank "10". With the cast, the
    // highest numbers of the chapters must add up to 1500.
    EXPECT_EQ(count(db,
                    "select sum(m) as n from (select max(CAST(QNUM AS INTEGER)) as m from Questions group by "
                    "Chapter)"),
              1500);
    // Call holds the question's bank-wide number as text, and it must equal the row's ID.
    EXPECT_EQ(count(db, "select count(*) as n from Questions where CAST(Call AS INTEGER) <> ID"), 0);
    // Counts every row with a wrong flag or answer letter, or a question shorter than 60
    // characters.
    EXPECT_EQ(count(db,
                    "select count(*) as n from Questions where Remember <> 'R' or FF not in ('1', '2') or "
                    "Answer not in ('A', 'B', 'C', 'D') or length(Question) < 60"),
              0);
}

TEST(MakeBank, RefusesToOverwriteAndLeavesNothingWhenItFails) {
    support::Fixture fx(support::Fixture::Bank::None);
    const QDir folder(fx.documents());
    const QString existing = folder.filePath("existing.rsd");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    // The listing includes hidden entries, so any file a failed run left behind would change it.
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    struct Case {
        QStringList args;
        int exitCode;
    };
    // Exit 1 is expected for an existing output file or a missing data folder. Exit 2 is expected
    // for a bad argument: a count that is not a number, no --out, or an unknown option.
    const Case cases[] = {
        {{"--out", existing}, 1},
        {{"--out", existing, "--questions", "10"}, 1},
        {{"--out", folder.filePath("new.rsd"), "--data", folder.filePath("no-such-data")}, 1},
        {{"--out", folder.filePath("new.rsd"), "--questions", "many"}, 2},
        {{"--questions", "10"}, 2},
        {{"--out", folder.filePath("new.rsd"), "--bogus", "1"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun run = makeBank(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output.toStdString();
        EXPECT_FALSE(run.output.isEmpty());
    }
    // Each failing run must leave the folder exactly as it was and keep the existing file's bytes.
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep me");
}

} // namespace
