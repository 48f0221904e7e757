// The contents window's question-bank statistics ("Get", for the whole bank) on a synthetic bank
// of 100,000 questions, beside the same four counts taken by one bare SQLite query, and beside the
// bare reads of everything the statistics show (those counts and the texts of the questions marked
// incorrect) at the floor and with every value copied out. A third of the questions are answered
// and one in fifty is marked incorrect, so the list of incorrectly answered questions holds 2,000
// questions. Prints the time ratios.
#include "BareSqlite.h"
#include "BenchMain.h"
#include "SyntheticBank.h"
#include "bank/BankConnection.h"
#include "contents/frmContents.h"
#include "platform/Controls.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int bankQuestions = 100000;
constexpr int bankChapters = 40;

// Documents with the synthetic bank at the program's path, built once per run.
void makeBank() {
    QDir(fw::Folders::Documents()).mkpath("Marrowvale Data");
    buildSyntheticBank(bankDatabasePath(), bankQuestions, bankChapters);
    fw::Database db;
    db.SetDatabaseFile(bankDatabasePath());
    if (!db.Connect() || !db.SQLExecute("UPDATE Questions SET Remember = 'X' WHERE ID % 3 = 0") ||
        !db.SQLExecute("UPDATE Questions SET X = 'X', Remember = 'X' WHERE ID % 50 = 0") ||
        !db.SQLExecute("UPDATE Settings1 SET Chapter = 'All'")) {
        std::fprintf(stderr, "cannot mark the bank: %s\n", qPrintable(db.ErrorMessage()));
        std::exit(1);
    }
}

void StatisticsAll(benchmark::State& state) {
    frmContents& w = fw::Instance<frmContents>();
    for (auto _ : state) {
        w.txtK->SetText("All");
        w.cmdGet->Push();
    }
    state.counters["incorrect"] = w.txtN->Text().toInt();
    state.counters["unanswered"] = w.txtUn->Text().toInt();
}

void RawCountsQuery(benchmark::State& state) {
    sqlite3* db = openBankDirectly();
    int incorrect = 0;
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, bareStatisticsCounts, -1, &stmt, nullptr);
        if (sqlite3_step(stmt) == SQLITE_ROW) incorrect = sqlite3_column_int(stmt, 1);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    state.counters["incorrect"] = incorrect;
}

void bareStatistics(benchmark::State& state, Reader reader) {
    sqlite3* db = openBankDirectly();
    size_t incorrect = 0;
    for (auto _ : state) {
        readRows(db, bareStatisticsCounts, reader);
        incorrect = readRows(db, bareIncorrectQuestions, reader);
    }
    sqlite3_close(db);
    state.counters["incorrect"] = double(incorrect);
}

void FloorStatistics(benchmark::State& state) {
    bareStatistics(state, Reader::Floor);
}

void CopyStatistics(benchmark::State& state) {
    bareStatistics(state, Reader::Copy);
}

BENCHMARK(StatisticsAll)->Unit(benchmark::kMillisecond);
BENCHMARK(RawCountsQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorStatistics)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyStatistics)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runRatioBenchmarks(argc, argv, makeBank,
                              {{"StatisticsAll", "RawCountsQuery"},
                               {"StatisticsAll", "FloorStatistics"},
                               {"StatisticsAll", "CopyStatistics"}});
}
