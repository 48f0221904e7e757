// The shape of a statement: preparing exactly one, binding its values, quoting names, and telling
// a plain select from one table (whose rows a record set can address) from every other statement.
#pragma once

#include "platform/DatabaseValues.h"

#include <QByteArray>
#include <QString>
#include <sqlite3.h>
#include <vector>

namespace fw::detail {

// A prepared statement, finalized when it goes.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt); }
    void reset() {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
};

// Prepares exactly one statement. Text after it may hold blanks and comments only, so that a
// statement text can never run a second statement. On failure, `message` and `code` say why.
bool prepareStatement(sqlite3* db, const QString& sql, Statement& out, QString* message, int* code);
// Binds one value to each `?` of the statement; a count that differs fails.
bool bindCells(sqlite3* db, Statement& s, const std::vector<Cell>& cells, QString* message, int* code);

// A table or column name in double quotes, for the statements the layer writes itself.
QString quoteName(const QString& name);
QString quoteName(const QByteArray& utf8);
// The same, appended to `out`.
void appendQuotedName(QString& out, const QString& name);

// Where the column list of a plain single-table select ends (its top-level FROM), or -1 when the
// statement is not a plain select: it must begin with SELECT, not be DISTINCT, and have no
// GROUP BY, HAVING, WINDOW or compound operator outside parentheses. Quoted text and comments
// are skipped. Joins and views are caught later, when the rowid they cannot give is asked for.
qsizetype plainSelectFrom(const QString& sql);

// What DatabaseField::Value gives for a column: a number for a column declared to hold numbers
// (the colour columns), text for the others; an expression takes the type of its first value.
uint8_t valueType(sqlite3_stmt* stmt, int column);

} // namespace fw::detail
