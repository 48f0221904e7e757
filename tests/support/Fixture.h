// A test's own world: temporary Documents and application folders (set through fw::Folders and
// restored afterwards), and in Documents the question bank "Marrowvale Data/QR5D.rsd" built from
// data/schema.sql with the shipped rows (one Settings1 row with the defaults, the first Recall
// row with Count "Normal") and 1000 Mark rows. The test adds the rows that show its case:
//
//     support::Fixture fx;
//     fx.addChapter("Fire Behavior");
//     fx.addQuestion({{"Chapter", "Fire Behavior"}, {"Answer", "C"}});
//     fx.exec("UPDATE Settings1 SET state = ?", {"Turbo-Answer"});
//     ... drive the program ...
//     EXPECT_EQ(fx.value("SELECT X FROM Questions WHERE ID = ?", {1}), "X");
//
// Every helper throws std::runtime_error when its statement fails, so a broken fixture fails the
// test with the database's message.
#pragma once

#include "platform/Database.h"
#include "support/PrintQt.h"

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

namespace support {

class Fixture {
public:
    enum class Bank {
        Shipped, // the shipped rows and Mark rows only: the test adds its own chapters and questions
        Sample,  // the whole sample bank of data/sample, as the program ships it
        None,    // no database file at all (the Marrowvale Data folder exists, empty)
    };
    explicit Fixture(Bank bank = Bank::Shipped);
    ~Fixture();
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    QString documents() const;
    QString applicationFolder() const;
    QString databasePath() const;
    // The bank file's bytes as they are now, to show that nothing was written to it.
    QByteArray databaseBytes() const;

    // Runs one statement (every value a bound parameter) on the fixture's own connection.
    void exec(const QString& sql, const QVariantList& params = {});

    // Adds a Chapters row; returns its ID.
    qint64 addChapter(const QString& name, const QString& line = {});
    // Adds a Questions row with the given columns (names in any letter case); returns its ID.
    // Columns not given take: Chapter "Chapter 1", QNUM the next number in its chapter, Call the
    // next number in the bank, Question "Question <Call>", A to D "Choice A" to "Choice D",
    // Answer "A", FF "1", Remember "R"; every other column stays NULL (it reads "").
    qint64 addQuestion(const QMap<QString, QVariant>& columns = {});
    // Replaces the Mark rows with rows 1 to n (Key and XX "").
    void setMarkRows(int n);
    // Makes `table` again with the same columns and rows, its ID a plain column, as another tool
    // may make a bank: rows added later get no ID of their own, and a VACUUM renumbers the rowids.
    // The rows so far take rowids from 1 in their stored order.
    void makeIdPlain(const QString& table);

    // Reads through a new connection, as another window would see the file.
    fw::Database connect() const;
    fw::RecordSet select(const QString& sql, const QVariantList& params = {}) const;
    // The first column of the first row ("" when there is none), of every row, and the row count.
    QString value(const QString& sql, const QVariantList& params = {}) const;
    QStringList column(const QString& sql, const QVariantList& params = {}) const;
    int count(const QString& sql, const QVariantList& params = {}) const;

private:
    QTemporaryDir root_;
    fw::Database db_;
};

} // namespace support
