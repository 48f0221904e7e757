// The contents window's question-bank statistics ("Get", for the whole bank) on a synthetic bank
// of 100,000 questions, beside the same four counts taken by one bare SQLite query. A third of the
// questions are answered and one in fifty is marked incorrect, so the list of incorrectly answered
// questions holds 2,000 questions. Prints the time ratio.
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
        sqlite3_prepare_v2(db,
                           "SELECT COUNT(*), SUM(UPPER(X) = 'X'), SUM(UPPER(Remember) = 'R'), "
                           "SUM(UPPER(Remember) = 'X') FROM Questions",
                           -1, &stmt, nullptr);
        if (sqlite3_step(stmt) == SQLITE_ROW) incorrect = sqlite3_column_int(stmt, 1);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    state.counters["incorrect"] = incorrect;
}

BENCHMARK(StatisticsAll)->Unit(benchmark::kMillisecond);
BENCHMARK(RawCountsQuery)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runRatioBenchmarks(argc, argv, makeBank, "StatisticsAll", "RawCountsQuery");
}
