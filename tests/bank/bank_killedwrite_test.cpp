// A program killed in the middle of a command that changes many rows leaves the bank undamaged and
// exactly as it was before the command or exactly as the whole command leaves it, never half
// changed. For each command (StoppableCommands.h) the helper stoppable-command runs it once to its
// end on a copy of a small bank, then once more for each stop: at its first row write, one in the
// middle and the last before the command ends, where it is killed (SIGKILL) while it waits inside
// the write. The bank it leaves is then opened, checked whole, and compared table by table with
// the copy the helper took just before the command and with the bank of the run to the end.
#include "bank/StoppableCommands.h"
#include "platform/Database.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <set>

namespace stoppable {
void PrintTo(const Command& command, std::ostream* os) {
    *os << command.name;
}
} // namespace stoppable

namespace {

// Three chapters of twelve questions, stored in turn, their numbers out of step with the stored
// order (every chapter's QNUM with gaps, the bank's Call backwards) so that each renumbering changes
// them; every memory set on some questions; two saved sessions; a few terms and vocabulary words;
// and a Mark row for every question.
void fillBank(support::Fixture& fx) {
    fx.exec("UPDATE Settings1 SET state = ''");
    const QString chapters[] = {"Pumps", "Hose", "Ladders"};
    for (const QString& chapter : chapters)
        fx.addChapter(chapter, "80");
    for (int n = 1; n <= 36; ++n)
        fx.addQuestion({{"Chapter", chapters[(n - 1) % 3]},
                        {"QNUM", QString::number(2 * ((n + 2) / 3) + 1)},
                        {"Call", QString::number(100 - n)},
                        {"X", n % 2 ? "X" : ""},
                        {"Elephant", n % 4 == 1 ? "X" : ""},
                        {"Snoop", "B"},
                        {"Remember", n % 2 ? "X" : "R"},
                        {"FF", n % 2 ? "1" : "2"}});
    for (const auto& [session, chapter] : {std::pair{"1", "Pumps"}, {"2", "Hose"}})
        for (int row = 1; row <= 3; ++row)
            fx.exec(
                "INSERT INTO Clone (Bookmark, Question, Call, QNUM, Chapter, Answer, A, B, C, D, Right, "
                "Wrong, Score, MarkLast, Date, Time) VALUES (?, ?, ?, ?, ?, 'A', 'a', 'b', 'c', 'd', '1', "
                "'1', '50', '1', 'Friday, May 1, 2026', '8:00:00 AM')",
                {session, QString("Saved %1/%2").arg(session).arg(row), row, row, chapter});
    for (const char* term : {"Cavitation", "Friction loss", "Nozzle reaction"}) {
        fx.exec("INSERT INTO Terms (terms, def, chapter) VALUES (?, ?, 'Pumps')",
                {term, QString(term) + "."});
        fx.exec("INSERT INTO Vocab (Terms, Def) VALUES (?, ?)", {term, QString(term) + "."});
    }
    fx.setMarkRows(40);
}

// After every row that any statement inserts, updates or deletes in any table, the helper's
// function is called.
void watchEveryRowWrite(support::Fixture& fx) {
    for (const QString& table : fx.column("SELECT name FROM sqlite_master WHERE type = 'table'"))
        for (const char* operation : {"INSERT", "UPDATE", "DELETE"})
            fx.exec(QString("CREATE TRIGGER watch_%1_%2 AFTER %2 ON %1 BEGIN SELECT %3(); END")
                        .arg(table, operation, stoppable::WrittenRowFunction));
}

// Every table's rows in rowid order, each value as SQL writes it (NULL, text, number and blob
// told apart).
using Tables = QMap<QString, QStringList>;

Tables tablesOf(const QString& path) {
    fw::Database db;
    db.SetDatabaseFile(path);
    if (!db.Connect()) {
        ADD_FAILURE() << "cannot open " << path.toStdString() << ": " << db.ErrorMessage().toStdString();
        return {};
    }
    Tables tables;
    for (fw::RecordSet table = db.SQLSelect("SELECT name FROM sqlite_master WHERE type = 'table'");
         !table.AtEOF(); table.MoveNext()) {
        const QString name = table.IdxField(1).StringValue();
        QStringList values{"quote(rowid)"};
        for (fw::RecordSet column = db.SQLSelect("SELECT name FROM pragma_table_info(?)", {name});
             !column.AtEOF(); column.MoveNext())
            values << "quote(\"" + column.IdxField(1).StringValue() + "\")";
        QStringList& rows = tables[name];
        for (fw::RecordSet row = db.SQLSelect("SELECT " + values.join(" || '|' || ") + " FROM \"" + name +
                                              "\" ORDER BY rowid");
             !row.AtEOF(); row.MoveNext())
            rows << row.IdxField(1).StringValue();
    }
    return tables;
}

QString integrityOf(const QString& path) {
    fw::Database db;
    db.SetDatabaseFile(path);
    if (!db.Connect()) return "cannot open: " + db.ErrorMessage();
    return db.SQLSelect("PRAGMA integrity_check").IdxField(1).StringValue();
}

// The names of the tables whose rows differ.
QStringList differing(const Tables& a, const Tables& b) {
    QStringList names;
    for (const QString& name : a.keys() + b.keys())
        if (a.value(name) != b.value(name) && !names.contains(name)) names << name;
    return names;
}

// One run of the helper on a fresh copy of the bank, in a folder of its own.
struct HelperRun {
    QString bank, before; // the bank as the run left it, and the copy taken before the command
    QStringList said;     // the helper's lines on standard output
    QString told;         // its standard error
    bool killed = false;
};

class BankKilledWrite : public ::testing::TestWithParam<stoppable::Command> {
protected:
    void SetUp() override {
        ASSERT_TRUE(runs_.isValid());
        fillBank(fx_);
        watchEveryRowWrite(fx_);
    }

    // Runs the command to its end (stop 0), or until the helper says it stands in row `stop`, where
    // it is killed.
    HelperRun runHelper(int stop) {
        const QDir folder(runs_.filePath(QString::number(stop)));
        HelperRun result;
        result.bank = folder.filePath("Documents/Marrowvale Data/QR5D.rsd");
        result.before = folder.filePath("before.rsd");
        if (!QDir().mkpath(folder.filePath("Documents/Marrowvale Data")) ||
            !QDir().mkpath(folder.filePath("Application")) || !QFile::copy(fx_.databasePath(), result.bank)) {
            ADD_FAILURE() << "cannot make the run's folder";
            return result;
        }
        QProcess helper;
        helper.start(STOPPABLE_COMMAND,
                     {GetParam().name, folder.filePath("Documents"), folder.filePath("Application"),
                      result.before, QString::number(stop)});
        const QString stopped = "row " + QString::number(stop);
        QByteArray out;
        while (helper.waitForReadyRead(-1)) {
            out += helper.readAllStandardOutput();
            if (stop > 0 && QString::fromUtf8(out).split('\n').contains(stopped)) {
                helper.kill();
                result.killed = true;
                break;
            }
        }
        helper.waitForFinished(-1);
        out += helper.readAllStandardOutput();
        result.said = QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
        result.told = QString::fromUtf8(helper.readAllStandardError());
        if (!result.killed && (helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0))
            ADD_FAILURE() << "the helper failed:\n" << result.told.toStdString();
        return result;
    }

    support::Fixture fx_;

private:
    QTemporaryDir runs_;
};

TEST_P(BankKilledWrite, AKillInsideTheCommandLeavesTheBankWholeAsBeforeOrAsAfter) {
    const HelperRun whole = runHelper(0);
    ASSERT_EQ(whole.said.size(), 1) << whole.told.toStdString();
    ASSERT_TRUE(whole.said[0].startsWith("rows ")) << whole.said[0].toStdString();
    const int rows = whole.said[0].mid(5).toInt();
    ASSERT_GT(rows, 1) << "the command wrote too few rows to stop inside it\n" << whole.told.toStdString();
    const Tables after = tablesOf(whole.bank);
    ASSERT_FALSE(differing(tablesOf(whole.before), after).isEmpty()) << "the command changed nothing\n"
                                                                     << whole.told.toStdString();

    for (const int stop : std::set<int>{1, (rows + 1) / 2, rows}) {
        SCOPED_TRACE("killed in row " + std::to_string(stop) + " of " + std::to_string(rows));
        const HelperRun killed = runHelper(stop);
        ASSERT_TRUE(killed.killed) << "the helper never stopped there\n" << killed.told.toStdString();
        EXPECT_EQ(integrityOf(killed.bank), "ok");
        const Tables left = tablesOf(killed.bank);
        const QStringList fromBefore = differing(tablesOf(killed.before), left);
        const QStringList fromAfter = differing(after, left);
        EXPECT_TRUE(fromBefore.isEmpty() || fromAfter.isEmpty())
            << "half written: unlike before in " << fromBefore.join(", ").toStdString()
            << "; unlike after in " << fromAfter.join(", ").toStdString();
    }
}

std::string nameOf(const ::testing::TestParamInfo<stoppable::Command>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Commands, BankKilledWrite, ::testing::ValuesIn(stoppable::commands()), nameOf);

} // namespace
