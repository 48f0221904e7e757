// Question-bank files from the SQL in data/ or from generated questions, written straight
// through libsqlite3 (the Database layer never creates a file).
#include "bank/BankBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>
#include <random>
#include <sqlite3.h>

namespace bank {

namespace {

const char* const shippedRowsFile = "00-shipped.sql";

// Words and chapter topics of the synthetic bank, so that its texts have the lengths and the
// letters of real ones.
const char* const words[] = {
    "fire",       "water",     "hose",         "nozzle",    "ladder",      "pump",      "pressure", "flow",
    "smoke",      "heat",      "oxygen",       "fuel",      "ventilation", "roof",      "wall",     "door",
    "window",     "crew",      "officer",      "company",   "engine",      "truck",     "hydrant",  "supply",
    "line",       "attack",    "search",       "rescue",    "victim",      "stairway",  "basement", "attic",
    "collapse",   "structure", "beam",         "truss",     "gallons",     "per",       "minute",   "the",
    "a",          "of",        "to",           "in",        "which",       "what",      "when",     "should",
    "is",         "most",      "first",        "primary",   "safe",        "during",    "before",   "after",
    "operations", "equipment", "breathing",    "apparatus", "protective",  "clothing",  "thermal",  "layer",
    "flashover",  "backdraft", "extinguisher", "class",     "sprinkler",   "standpipe",
};
const char* const topics[] = {
    "Fire Behavior",
    "Building Construction",
    "Ladders",
    "Hose",
    "Water Supply",
    "Ventilation",
    "Forcible Entry",
    "Rescue",
    "Fire Streams",
    "Protective Equipment",
    "Hazardous Materials",
    "Fire Extinguishers",
    "Ropes and Knots",
    "Communications",
    "Fire Prevention",
    "Salvage and Overhaul",
    "Emergency Medical Care",
    "Sprinkler Systems",
    "Incident Command",
    "Safety and Health",
};

// A fixed-seed generator whose numbers are the same on every machine (the standard fixes
// mt19937's sequence; its distributions are not fixed, so ranges are taken by hand).
class Generator {
public:
    // Takes n at least 1 and returns 0 to n-1 from the engine's next number. The range is taken by
    // hand, since the standard fixes mt19937's sequence but not its distributions.
    int below(int n) { return int(engine_() % unsigned(n)); }
    // Both ends are included: between(60, 220) has 161 possible results.
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    // Appends whole random words, space-separated, until the length drawn is reached. The last
    // word can carry the text past `high`. The first letter is raised to upper case and `end` is
    // added after. Every caller passes a low of at least 8, so `out` is never empty when out[0] is
    // read.
    QString text(int low, int high, QChar end) {
        const int length = between(low, high);
        QString out;
        while (out.size() < length) {
            if (!out.isEmpty()) out += QLatin1Char(' ');
            out += QLatin1String(words[below(int(std::size(words)))]);
        }
        out[0] = out[0].toUpper();
        return out + end;
    }

private:
    // The seed is fixed, so every synthetic bank of the same size has the same texts.
    std::mt19937 engine_{20240611u};
};

// Cycles through the topics and numbers each later round. With 20 topics, k=0 gives "Fire
// Behavior", k=20 gives "Fire Behavior 2", and k=41 gives "Building Construction 3".
QString chapterName(int k) { // k from 0
    const int n = int(std::size(topics));
    QString name = QLatin1String(topics[k % n]);
    if (k >= n) name += QLatin1Char(' ') + QString::number(k / n + 1);
    return name;
}

// Holds one SQLite connection for the build and writes any error into the caller's BankResult.
// Each step returns false on failure, and the caller stops there. If finish is never reached, the
// destructor closes the connection.
class Builder {
public:
    explicit Builder(BankResult& result) : result_(result) {}
    ~Builder() { sqlite3_close_v2(db_); }

    // Returns false so that a failing step can end with `return fail(...)`.
    bool fail(const QString& why) {
        result_.error = why;
        return false;
    }
    // Reads sqlite3_errmsg of this connection, so it belongs right after the call that failed.
    bool failSql(const QString& what) {
        return fail(QStringLiteral("%1: %2").arg(what, QString::fromUtf8(sqlite3_errmsg(db_))));
    }

    // The path is the empty temporary file, so SQLite gives it its first content.
    bool open(const QString& path) {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            return failSql(QStringLiteral("cannot create %1").arg(path));
        // A half-built file is thrown away, so the build needs no journal.
        return exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN", QStringLiteral("start"));
    }

    // sqlite3_exec runs every statement in `sql` in turn and stops at the first that fails.
    bool exec(const QByteArray& sql, const QString& what) {
        return sqlite3_exec(db_, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK || failSql(what);
    }

    // The whole script runs as one batch, and its path names the failure.
    bool runFile(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read %1").arg(path));
        return exec(file.readAll(), path);
    }

    // Runs one prepared insert per row that `bindRow` binds.
    template <typename Bind> bool insertRows(const char* sql, int count, Bind bindRow) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK)
            return failSql(QString::fromUtf8(sql));
        bool ok = true;
        // Stops at the first row whose step does not finish. The reset lets the same statement run
        // again with the next row's bindings.
        for (int i = 0; ok && i < count; ++i) {
            bindRow(stmt, i);
            ok = sqlite3_step(stmt) == SQLITE_DONE;
            sqlite3_reset(stmt);
        }
        if (!ok) failSql(QString::fromUtf8(sql));
        // The statement is finalized on success and failure alike.
        sqlite3_finalize(stmt);
        return ok;
    }

    // Chapters go in first, numbered 1 to `chapters`, so that each question's Chapter text matches
    // a chapter row's name.
    bool synthesize(int questions, int chapters) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which it must, because `utf8` ends with
        // the lambda.
        auto text = [](sqlite3_stmt* s, int column, const QString& value) {
            const QByteArray utf8 = value.toUtf8();
            sqlite3_bind_text(s, column, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        };
        if (!insertRows("INSERT INTO Chapters (ID, Chapter, Line) VALUES (?, ?, '')", chapters,
                        [&](sqlite3_stmt* s, int k) {
                            sqlite3_bind_int(s, 1, k + 1);
                            text(s, 2, chapterName(k));
                        }))
            return false;
        Generator g;
        // Carried between rows, since insertRows binds them in order i = 0, 1, 2…
        int chapter = -1, qnum = 0;
        const char* sql =
            "INSERT INTO Questions (ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, "
            "E, picbox, X, Memo, FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, '', ?10, '', '', '', ?11, ?12, '', '', '', "
            "'', '', ?13, 'R', '')";
        // With 0 questions the lambda never runs, so the division by `questions` below is never
        // reached.
        return insertRows(sql, questions, [&](sqlite3_stmt* s, int i) {
            // Chapters take consecutive runs of questions, as a bank is written chapter by chapter.
            const int c = int(qint64(i) * chapters / questions);
            // QNUM restarts at 1 in each chapter. For 5 questions and 2 chapters, c is 0,0,0,1,1
            // and QNUM is 1,2,3,1,2.
            qnum = c == chapter ? qnum + 1 : 1;
            chapter = c;
            sqlite3_bind_int(s, 1, i + 1);
            text(s, 2, g.text(60, 220, QLatin1Char('?')));
            // The answer is one letter from A to D.
            text(s, 3, QString(QChar(u'A' + g.below(4))));
            text(s, 4, QString::number(qnum));
            for (int choice = 0; choice < 4; ++choice)
                text(s, 5 + choice, g.text(8, 70, QLatin1Char('.')));
            text(s, 9, chapterName(c));
            // Call holds the row's ID as text.
            text(s, 10, QString::number(i + 1));
            // A memo appears in about a quarter of the questions; the others get an empty text.
            text(s, 11, g.chance(25) ? g.text(40, 300, QLatin1Char('.')) : QString(""));
            text(s, 12, g.chance(70) ? QStringLiteral("1") : QStringLiteral("2"));
            text(s, 13, g.chance(15) ? g.text(100, 500, QLatin1Char('.')) : QString(""));
        });
    }

    // Reads the first column of the first row. A query that returns no row counts as a failure.
    bool count(const char* sql, int* n) {
        sqlite3_stmt* stmt = nullptr;
        const bool ok =
            sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW;
        if (ok) *n = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
        return ok || failSql(QString::fromUtf8(sql));
    }

    // Counts, tops up Mark, commits, then closes. It uses sqlite3_close rather than the v2 form,
    // so a close that fails is reported. Clearing db_ keeps the destructor from closing again.
    bool finish() {
        if (!count("SELECT count(*) FROM Questions", &result_.questions) ||
            !count("SELECT count(*) FROM Chapters", &result_.chapters))
            return false;
        // Rows the sample may already hold keep their place; the rest are added.
        if (!insertRows("INSERT OR IGNORE INTO Mark (ID, Key, XX) VALUES (?, '', '')",
                        markRowsFor(result_.questions),
                        [](sqlite3_stmt* s, int i) { sqlite3_bind_int(s, 1, i + 1); }) ||
            !count("SELECT count(*) FROM Mark", &result_.markRows))
            return false;
        if (!exec("COMMIT", QStringLiteral("commit"))) return false;
        const int rc = sqlite3_close(db_);
        db_ = nullptr;
        return rc == SQLITE_OK || fail(QStringLiteral("cannot close the new file"));
    }

private:
    BankResult& result_;
    sqlite3* db_ = nullptr;
};

} // namespace

// At least 1000 rows: 250 questions give 1000, and 1500 give 1500.
int markRowsFor(int questions) {
    return std::max(questions, 1000);
}

// All checks come before anything is written. The bank is built in a temporary file beside the
// output and renamed only once it is committed and closed, so a failed build leaves no file under
// the output name.
BankResult buildBank(const BankOptions& options) {
    BankResult result;
    auto fail = [&](const QString& why) {
        result.error = why;
        return result;
    };
    const QFileInfo out(options.out);
    if (options.out.isEmpty()) return fail(QStringLiteral("no output file was given"));
    // exists() is false for a symlink whose target is missing, so isSymLink catches that case too.
    if (out.exists() || out.isSymLink())
        return fail(QStringLiteral("%1 already exists; it is never overwritten").arg(options.out));
    if (options.content == BankOptions::Content::Synthetic && (options.questions < 0 || options.chapters < 1))
        return fail(QStringLiteral("a synthetic bank needs 0 or more questions and 1 or more chapters"));

    // schema.sql always runs first. A Sample build adds every .sql file in sample/ in name order;
    // any other content runs only the shipped rows.
    const QDir data(options.dataDir);
    QStringList scripts{data.filePath(QStringLiteral("schema.sql"))};
    const QDir sample(data.filePath(QStringLiteral("sample")));
    if (options.content == BankOptions::Content::Sample) {
        const QStringList names = sample.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
        for (const QString& name : names)
            scripts << sample.filePath(name);
    } else {
        scripts << sample.filePath(QLatin1String(shippedRowsFile));
    }
    // Every script is checked before the output directory or any file is touched.
    for (const QString& script : scripts)
        if (!QFileInfo(script).isFile()) return fail(QStringLiteral("%1 is missing").arg(script));

    if (!QDir().mkpath(out.absolutePath()))
        return fail(QStringLiteral("cannot create %1").arg(out.absolutePath()));
    // Placing it in the output's directory keeps the final rename within one directory. Qt
    // replaces the X's to make the name unique.
    QTemporaryFile part(out.absoluteFilePath() + QStringLiteral(".part-XXXXXX"));
    if (!part.open()) return fail(QStringLiteral("cannot write in %1").arg(out.absolutePath()));
    // It is closed so that SQLite can open it by name. Because the object still removes its file
    // when it goes, every early return below deletes the half-built bank. `builder` is declared
    // after it and so is destroyed first, closing the connection before the file goes.
    part.close();

    Builder builder(result);
    if (!builder.open(part.fileName())) return result;
    for (const QString& script : scripts)
        if (!builder.runFile(script)) return result;
    if (options.content == BankOptions::Content::Synthetic &&
        !builder.synthesize(options.questions, options.chapters))
        return result;
    if (!builder.finish()) return result;
    // QFile::rename never replaces an existing file, so a file made meanwhile is kept too.
    if (!QFile::rename(part.fileName(), out.absoluteFilePath()))
        return fail(QStringLiteral("cannot name the new file %1 (does it exist now?)").arg(options.out));
    // From here, destroying the temporary file object deletes nothing.
    part.setAutoRemove(false);
    // The temporary file was made for its owner alone; the bank is an ordinary document.
    QFile::setPermissions(out.absoluteFilePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                      QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
    // This is the only place `ok` is set, after the rename succeeded.
    result.ok = true;
    return result;
}

} // namespace bank
