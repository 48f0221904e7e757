// One judged answer on the whole of a synthetic bank of 100,000 questions (the question's row
// written and committed, in "Use Answer Button" mode so that nothing else runs) beside a bare
// SQLite UPDATE of the same five columns with its commit. Prints the time ratio.
#include "BenchMain.h"
#include "SyntheticBank.h"
#include "bank/BankConnection.h"
#include "contents/frmContents.h"
#include "platform/Controls.h"
#include "platform/Folders.h"
#include "study/frmMain.h"

#include <QDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <sqlite3.h>

namespace {

// Picks A and B in turn: each pick selects a button and so is judged.
void JudgedAnswer(benchmark::State& state) {
    fw::Instance<frmContents>().txtK->SetText("All");
    frmMain& w = fw::Instance<frmMain>();
    bool pickA = true;
    for (auto _ : state) {
        (pickA ? w.optA : w.optB)->SetValue(true);
        pickA = !pickA;
    }
    state.counters["incorrect"] = w.txtIncorrect->Text().toInt();
    w.Close();
}

void RawUpdateAndCommit(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(bankDatabasePath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(
        db, "UPDATE Questions SET X = ?, Elephant = ?, E = ?, Snoop = ?, Remember = ? WHERE rowid = ?", -1,
        &update, nullptr);
    bool pickA = true;
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int column = 1; column <= 5; ++column)
            sqlite3_bind_text(update, column, column == 4 ? (pickA ? "A" : "B") : "X", -1, SQLITE_STATIC);
        sqlite3_bind_int(update, 6, 1);
        sqlite3_step(update);
        sqlite3_reset(update);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        pickA = !pickA;
    }
    sqlite3_finalize(update);
    sqlite3_close(db);
}

BENCHMARK(JudgedAnswer)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawUpdateAndCommit)->Unit(benchmark::kMicrosecond);

// The bank is left in "Use Answer Button" mode, where a pick writes its row and nothing more.
void makeBank() {
    QDir(fw::Folders::Documents()).mkpath("Marrowvale Data");
    buildSyntheticBank(bankDatabasePath(), 100000, 40);
    fw::Database bank;
    bank.SetDatabaseFile(bankDatabasePath());
    if (!bank.Connect() || !bank.SQLExecute("UPDATE Settings1 SET state = ?", {"Use Answer Button"}))
        std::exit(1);
}

} // namespace

int main(int argc, char** argv) {
    return runRatioBenchmarks(argc, argv, makeBank, "JudgedAnswer", "RawUpdateAndCommit");
}
