// A random test of 100 questions from a synthetic bank of 100,000: the study window's draw of a
// whole-bank test (the set replaced and its first question shown) beside the bare SQLite work of
// the same draw (the statement run and every value of the drawn rows copied out, or read at the
// floor), with the plain "select every row in random order" draw for comparison. Prints the draw's
// time ratios.
#include "BareSqlite.h"
#include "BenchMain.h"
#include "SyntheticBank.h"
#include "bank/BankConnection.h"
#include "bank/BankStatements.h"
#include "contents/frmContents.h"
#include "platform/Controls.h"
#include "platform/Folders.h"
#include "study/frmMain.h"

#include <QDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

constexpr int bankQuestions = 100000;
constexpr int bankChapters = 40;
constexpr int testQuestions = 100;

// The study window on one chapter, so that opening it does not read the whole bank.
frmMain& openStudyOnAChapter() {
    fw::Database db = openBankConnection();
    fw::Instance<frmContents>().txtK->SetText(
        db.SQLSelect(bank::sql::ChapterList).Field("Chapter").StringValue());
    return fw::Instance<frmMain>();
}

void RandomTest100(benchmark::State& state) {
    frmMain& study = openStudyOnAChapter();
    study.txtInput->SetText(QString::number(testQuestions));
    for (auto _ : state)
        study.CallRandomAll();
    state.counters["questions"] = study.questionSet.count();
    study.Close();
}

// Runs the statement with the count bound and copies every value of every row out.
size_t drawAndCopy(sqlite3* db, const std::string& sql, std::vector<std::string>& values) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    sqlite3_bind_int(stmt, 1, testQuestions);
    const size_t rows = copyEveryValue(stmt, values);
    sqlite3_finalize(stmt);
    return rows;
}

void rawDraw(benchmark::State& state, const std::string& sql) {
    sqlite3* db = openBankDirectly();
    size_t rows = 0;
    for (auto _ : state) {
        std::vector<std::string> values;
        rows = drawAndCopy(db, sql, values);
        benchmark::DoNotOptimize(values.data());
    }
    sqlite3_close(db);
    state.counters["questions"] = double(rows);
}

void RawRandomDraw(benchmark::State& state) {
    rawDraw(state, frmMain::randomDrawStatement({}).toStdString());
}

void FloorRandomDraw(benchmark::State& state) {
    sqlite3* db = openBankDirectly();
    const std::string sql = frmMain::randomDrawStatement({}).toStdString();
    size_t rows = 0;
    for (auto _ : state)
        rows = readRows(db, sql.c_str(), Reader::Floor,
                        [](sqlite3_stmt* s) { sqlite3_bind_int(s, 1, testQuestions); });
    sqlite3_close(db);
    state.counters["questions"] = double(rows);
}

void RawEveryRowDraw(benchmark::State& state) {
    rawDraw(state, "SELECT * FROM Questions order by random() limit ?");
}

void makeBank() {
    QDir(fw::Folders::Documents()).mkpath("Marrowvale Data");
    buildSyntheticBank(bankDatabasePath(), bankQuestions, bankChapters);
}

BENCHMARK(RandomTest100)->Unit(benchmark::kMillisecond);
BENCHMARK(RawRandomDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorRandomDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(RawEveryRowDraw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runRatioBenchmarks(argc, argv, makeBank,
                              {{"RandomTest100", "RawRandomDraw"}, {"RandomTest100", "FloorRandomDraw"}});
}
