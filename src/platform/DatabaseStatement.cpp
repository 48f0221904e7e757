// Preparing and binding statements, and reading their shape: the text the database layer sends
// to SQLite is checked here before anything runs.
#include "platform/DatabaseStatement.h"

#include <cctype>
#include <cstdlib>

namespace fw::detail {

namespace {

// Binds by the cell's type code, parsing the stored text back into a number where SQLite wants
// one. An integer cell goes through toInteger, so text such as "12x" binds as 12. A float cell
// goes through strtod, so "2.5" binds as 2.5. A blob binds its raw bytes. SQLITE_TEXT and any
// other code fall to the text case.
int bindCell(sqlite3_stmt* stmt, int index, const Cell& cell) {
    switch (cell.type) {
    case SQLITE_NULL:
        return sqlite3_bind_null(stmt, index);
    case SQLITE_INTEGER:
        return sqlite3_bind_int64(stmt, index, toInteger(cell.bytes));
    case SQLITE_FLOAT:
        return sqlite3_bind_double(stmt, index, std::strtod(cell.bytes.c_str(), nullptr));
    case SQLITE_BLOB:
        return sqlite3_bind_blob(stmt, index, cell.bytes.data(), int(cell.bytes.size()), SQLITE_STATIC);
    default:
        // The cells outlive the statement's run, and their values are unbound when it ends.
        return sqlite3_bind_text(stmt, index, cell.bytes.c_str(), int(cell.bytes.size()), SQLITE_STATIC);
    }
}

QString lastMessage(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

bool sameWord(QStringView word, const char* keyword) {
    return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

} // namespace

// sqlite3_prepare_v2 compiles only the first statement and leaves `tail` at the byte after it. A
// success with a null handle means the text held nothing to run. A remainder of only blanks and
// semicolons is skipped; anything else is prepared on its own to see whether it holds a second
// statement.
bool prepareStatement(sqlite3* db, const QString& sql, Statement& out, QString* message, int* code) {
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    *code = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &out.stmt, &tail);
    if (*code != SQLITE_OK) {
        *message = lastMessage(db);
        return false;
    }
    if (!out.stmt) {
        *code = SQLITE_MISUSE;
        *message = QStringLiteral("The statement is empty.");
        return false;
    }
    const char* end = utf8.constData() + utf8.size();
    // `tail` points into `utf8`, which lives until the return, so the scan and the second prepare
    // read valid bytes.
    while (tail < end && (std::isspace(static_cast<unsigned char>(*tail)) || *tail == ';'))
        ++tail;
    if (tail < end) {
        Statement extra;
        // A remainder of only comments prepares to SQLITE_OK with a null handle and is accepted.
        // For example, "SELECT 1; -- done" passes, while "SELECT 1; DELETE FROM t" yields a second
        // handle and is refused.
        const int rc = sqlite3_prepare_v2(db, tail, int(end - tail), &extra.stmt, nullptr);
        if (rc != SQLITE_OK || extra.stmt) {
            // Finalizes the first statement too, so a refused text leaves the caller no handle to
            // run.
            out.reset();
            *code = SQLITE_MISUSE;
            *message = QStringLiteral("Only one statement can run at a time.");
            return false;
        }
    }
    return true;
}

bool bindCells(sqlite3* db, Statement& s, const std::vector<Cell>& cells, QString* message, int* code) {
    const int wanted = sqlite3_bind_parameter_count(s.stmt);
    // The count is checked before any bind. For example, "VALUES (?, ?)" with three cells fails as
    // SQLITE_RANGE saying 2 were wanted and 3 given.
    if (wanted != int(cells.size())) {
        *code = SQLITE_RANGE;
        *message =
            QStringLiteral("The statement takes %1 values but %2 were given.").arg(wanted).arg(cells.size());
        return false;
    }
    for (int i = 0; i < wanted; ++i) {
        *code = bindCell(s.stmt, i + 1, cells[size_t(i)]);
        if (*code != SQLITE_OK) {
            *message = lastMessage(db);
            return false;
        }
    }
    return true;
}

QString quoteName(const QString& name) {
    QString quoted;
    appendQuotedName(quoted, name);
    return quoted;
}

// Each embedded double quote is doubled: a"b becomes "a""b". A name without one is appended whole.
void appendQuotedName(QString& out, const QString& name) {
    out += QLatin1Char('"');
    if (name.contains(QLatin1Char('"'))) {
        for (const QChar c : name) {
            out += c;
            if (c == QLatin1Char('"')) out += c;
        }
    } else {
        out += name;
    }
    out += QLatin1Char('"');
}

QString quoteName(const QByteArray& utf8) {
    return quoteName(QString::fromUtf8(utf8));
}

qsizetype plainSelectFrom(const QString& sql) {
    const qsizetype n = sql.size();
    qsizetype i = 0, from = -1;
    // `depth` counts open parentheses. `words` counts only top-level words, so the first must be
    // SELECT and the second must not be DISTINCT.
    int depth = 0, words = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            // An unclosed block comment runs to the end of the text.
            i = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') ||
                   c == QLatin1Char('[')) {
            // A quote or symbol before any word means the text cannot begin with SELECT.
            if (depth == 0 && words == 0) return -1;
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            ++i;
            while (i < n) {
                if (sql[i] == close) {
                    // Brackets close at the first `]`; only quotes may be doubled inside their
                    // text.
                    if (close != QLatin1Char(']') && i + 1 < n && sql[i + 1] == close) {
                        i += 2; // a doubled quote stands for itself
                        continue;
                    }
                    break;
                }
                ++i;
            }
            // Steps past the closing quote; an unclosed quote ends the scan.
            ++i;
        } else if (isWordChar(c)) {
            const qsizetype start = i;
            while (i < n && isWordChar(sql[i]))
                ++i;
            // Words inside parentheses are neither counted nor checked. So in "SELECT (SELECT
            // max(x) FROM u GROUP BY y) FROM t", the subquery's FROM and GROUP are ignored and the
            // outer FROM is returned.
            if (depth > 0) continue;
            const QStringView word = QStringView(sql).mid(start, i - start);
            if (words == 0 && !sameWord(word, "SELECT")) return -1;
            if (words == 1 && sameWord(word, "DISTINCT")) return -1;
            for (const char* keyword : {"GROUP", "HAVING", "WINDOW", "UNION", "INTERSECT", "EXCEPT"})
                if (sameWord(word, keyword)) return -1;
            if (from < 0 && sameWord(word, "FROM")) from = start;
            ++words;
        } else {
            if (depth == 0 && words == 0) return -1;
            if (c == QLatin1Char('(')) ++depth;
            if (c == QLatin1Char(')')) --depth;
            ++i;
        }
    }
    // A select with no top-level FROM, such as "SELECT 1", gives -1.
    return from;
}

uint8_t valueType(sqlite3_stmt* stmt, int column) {
    // The declared type is matched by substrings. "BIGINT" gives an integer and "DOUBLE PRECISION"
    // a float, while any other declared type, such as NUMERIC, gives text.
    if (const char* declared = sqlite3_column_decltype(stmt, column)) {
        const QByteArray d = QByteArray(declared).toUpper();
        if (d.contains("INT")) return SQLITE_INTEGER;
        if (d.contains("REAL") || d.contains("FLOA") || d.contains("DOUB")) return SQLITE_FLOAT;
        return SQLITE_TEXT;
    }
    // Without a declared type, the value in the current row decides, so this is only meaningful
    // after a step.
    const int type = sqlite3_column_type(stmt, column);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT ? uint8_t(type) : uint8_t(SQLITE_TEXT);
}

} // namespace fw::detail
