// The bare SQLite side of the benchmarks: the bank opened straight through SQLite, and three readers
// of a statement's rows. The floor steps the statement to its end and reads every value's bytes
// where SQLite keeps them, copying nothing, through sqlite3_column_text and sqlite3_column_bytes.
// The by-value floor does the same through each value's sqlite3_value, which costs less per value
// on a connection without a mutex (the program's record sets read so). The copying reader also
// copies every value into a string of its own, as a reader that keeps the rows must.
#pragma once

#include "bank/BankConnection.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <vector>

inline sqlite3* openBankDirectly(int flags = SQLITE_OPEN_READONLY) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(bankDatabasePath().toUtf8().constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    return db;
}

// The floor: steps the prepared statement to its end, reading every value of every row as text
// (its bytes and their length) without copying it; returns the number of rows.
inline size_t readEveryValue(sqlite3_stmt* stmt) {
    const int columns = sqlite3_column_count(stmt);
    size_t rows = 0, bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            const unsigned char* text = sqlite3_column_text(stmt, c);
            benchmark::DoNotOptimize(text);
            bytes += size_t(sqlite3_column_bytes(stmt, c));
        }
        ++rows;
    }
    benchmark::DoNotOptimize(bytes);
    return rows;
}

// The floor through sqlite3_value: the same values read, with one call for the value in place of
// one for its text and one for its length.
inline size_t readEveryValueByValue(sqlite3_stmt* stmt) {
    const int columns = sqlite3_column_count(stmt);
    size_t rows = 0, bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            sqlite3_value* value = sqlite3_column_value(stmt, c);
            const unsigned char* text = sqlite3_value_text(value);
            benchmark::DoNotOptimize(text);
            bytes += size_t(sqlite3_value_bytes(value));
        }
        ++rows;
    }
    benchmark::DoNotOptimize(bytes);
    return rows;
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

// Which of the three readers a bare benchmark uses.
enum class Reader { Floor, FloorByValue, Copy };

// Prepares `sql`, lets `bind` bind its values, and reads its rows with `reader` (the copies are
// dropped at the end); returns the number of rows.
inline size_t readRows(sqlite3* db, const char* sql, Reader reader,
                       const std::function<void(sqlite3_stmt*)>& bind = {}) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (bind) bind(stmt);
    size_t rows = 0;
    if (reader == Reader::Floor) {
        rows = readEveryValue(stmt);
    } else if (reader == Reader::FloorByValue) {
        rows = readEveryValueByValue(stmt);
    } else {
        std::vector<std::string> values;
        rows = copyEveryValue(stmt, values);
        benchmark::DoNotOptimize(values.data());
    }
    sqlite3_finalize(stmt);
    return rows;
}

// The figures of the question-bank statistics in one pass: the questions, those marked incorrect,
// unanswered and answered.
inline constexpr const char* bareStatisticsCounts =
    "SELECT COUNT(*), SUM(UPPER(X) = 'X'), SUM(UPPER(Remember) = 'R'), SUM(UPPER(Remember) = 'X') "
    "FROM Questions";
// The texts of the questions marked incorrect, which the statistics list.
inline constexpr const char* bareIncorrectQuestions = "SELECT Question FROM Questions WHERE UPPER(X) = 'X'";

// One iteration of a bare select with the copying reader, its text values bound as ?1, ?2, ...;
// returns the number of rows.
inline size_t selectEveryValue(sqlite3* db, const char* sql, const std::vector<std::string>& params = {}) {
    return readRows(db, sql, Reader::Copy, [&](sqlite3_stmt* stmt) {
        for (size_t i = 0; i < params.size(); ++i)
            sqlite3_bind_text(stmt, int(i + 1), params[i].c_str(), int(params[i].size()), SQLITE_TRANSIENT);
    });
}
