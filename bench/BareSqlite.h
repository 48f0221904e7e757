// The bare SQLite side of the benchmarks: the bank opened straight through SQLite, and a
// statement's rows copied out value by value, the least any reader of them has to do.
#pragma once

#include "bank/BankConnection.h"

#include <sqlite3.h>
#include <string>
#include <vector>

inline sqlite3* openBankDirectly(int flags = SQLITE_OPEN_READONLY) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(bankDatabasePath().toUtf8().constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    return db;
}

// Steps the prepared statement to its end, appending every value of every row as text; returns
// the number of rows.
inline size_t copyEveryValue(sqlite3_stmt* stmt, std::vector<std::string>& values) {
    const int columns = sqlite3_column_count(stmt);
    size_t rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            values.emplace_back(text ? text : "", size_t(sqlite3_column_bytes(stmt, c)));
        }
        ++rows;
    }
    return rows;
}

// One iteration of a bare select: the statement prepared, its text values bound as ?1, ?2, ...,
// every value of every row copied out, the statement finalized. Returns the number of rows.
inline size_t selectEveryValue(sqlite3* db, const char* sql, const std::vector<std::string>& params = {}) {
    std::vector<std::string> values;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    for (size_t i = 0; i < params.size(); ++i)
        sqlite3_bind_text(stmt, int(i + 1), params[i].c_str(), int(params[i].size()), SQLITE_TRANSIENT);
    const size_t rows = copyEveryValue(stmt, values);
    sqlite3_finalize(stmt);
    return rows;
}
