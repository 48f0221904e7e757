// A drill over the whole of a synthetic bank of 100,000 questions, a third of them in the Question
// Memory ("Display All Incorrectly Answered Questions"), beside the bare SQLite work it needs: the
// same select with every value copied out, and read at the floor. Prints the time ratios.
#include "BareSqlite.h"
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
#include <string>

namespace {

constexpr int bankQuestions = 100000;
constexpr int bankChapters = 40;

void DrillWholeBank(benchmark::State& state) {
    fw::Instance<frmContents>().txtK->SetText("All");
    frmMain& w = fw::Instance<frmMain>();
    for (auto _ : state)
        w.ChooseMenuItem("QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase");
    state.counters["questions"] = w.txtCount->Text().toInt();
    w.Close();
}

// The least the drill needs of SQLite: its select run with every value copied out, end to end
// into one buffer.
void RawDrillSelect(benchmark::State& state) {
    sqlite3* db = openBankDirectly();
    sqlite3_stmt* drill = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM Questions WHERE UPPER(X) = UPPER(?)", -1, &drill, nullptr);
    const int columns = sqlite3_column_count(drill);
    std::string values;
    size_t rows = 0;
    for (auto _ : state) {
        values.clear();
        rows = 0;
        sqlite3_bind_text(drill, 1, "X", -1, SQLITE_STATIC);
        while (sqlite3_step(drill) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(drill, c));
                if (text) values.append(text, size_t(sqlite3_column_bytes(drill, c)));
            }
            ++rows;
        }
        sqlite3_reset(drill);
        benchmark::DoNotOptimize(values.data());
    }
    sqlite3_finalize(drill);
    sqlite3_close(db);
    state.counters["questions"] = double(rows);
}

// The floor of the same select: every value's bytes read where SQLite keeps them.
void FloorDrillSelect(benchmark::State& state) {
    sqlite3* db = openBankDirectly();
    size_t rows = 0;
    for (auto _ : state)
        rows = readRows(db, "SELECT * FROM Questions WHERE UPPER(X) = UPPER(?)", Reader::Floor,
                        [](sqlite3_stmt* s) { sqlite3_bind_text(s, 1, "X", -1, SQLITE_STATIC); });
    sqlite3_close(db);
    state.counters["questions"] = double(rows);
}

BENCHMARK(DrillWholeBank)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorDrillSelect)->Unit(benchmark::kMillisecond);
BENCHMARK(RawDrillSelect)->Unit(benchmark::kMillisecond);

void makeBank() {
    QDir(fw::Folders::Documents()).mkpath("Marrowvale Data");
    buildSyntheticBank(bankDatabasePath(), bankQuestions, bankChapters);
    fw::Database bank;
    bank.SetDatabaseFile(bankDatabasePath());
    if (!bank.Connect() ||
        !bank.SQLExecute("UPDATE Questions SET X = CASE WHEN ID % 3 = 0 THEN ? ELSE ? END", {"X", ""}))
        std::exit(1);
}

} // namespace

int main(int argc, char** argv) {
    return runRatioBenchmarks(argc, argv, makeBank,
                              {{"DrillWholeBank", "RawDrillSelect"}, {"DrillWholeBank", "FloorDrillSelect"}});
}
