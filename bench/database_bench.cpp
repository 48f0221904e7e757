// The record set against a bare SQLite loop: select the whole bank of 100,000 questions with the
// whole-bank statement and read every field as text, through our layer and through sqlite3 alone.
// Prints the time ratios and the peak memory of a select-and-walk beside the file's size.
#include "ProcessMemory.h"
#include "RatioReporter.h"
#include "SyntheticBank.h"
#include "bank/BankStatements.h"
#include "platform/Database.h"

#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <string>

namespace {

constexpr int bankQuestions = 100000;
constexpr int bankChapters = 40;

const char* const wholeBankColumns[] = {"ID",     "Question", "Answer",  "QNUM",    "A",        "B",
                                        "C",      "D",        "Chapter", "Picture", "Call",     "E",
                                        "picbox", "X",        "Memo",    "FF",      "Elephant", "Snoop",
                                        "Photo",  "D_Strip1", "Video",   "Teach",   "Remember", "XX"};

// The synthetic bank, built once per run with the same builder as tools/make-bank.
const QString& bankPath() {
    static QTemporaryDir folder;
    static QString path = [] {
        const QString out = folder.filePath("bank.rsd");
        buildSyntheticBank(out, bankQuestions, bankChapters);
        return out;
    }();
    return path;
}

// The bare loop: step through the whole-bank statement and hand every field's text to `read`.
template <typename Read> void rawWalk(benchmark::State& state, Read read) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(bankPath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, bank::sql::WholeBank, -1, &stmt, nullptr);
        const int width = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int i = 0; i < width; ++i)
                read(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                     sqlite3_column_bytes(stmt, i));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
}

// Only touches each field's text.
void RawSqliteBytes(benchmark::State& state) {
    size_t total = 0;
    rawWalk(state, [&](const char* text, int size) {
        benchmark::DoNotOptimize(text);
        total += size_t(size);
    });
    benchmark::DoNotOptimize(total);
}

// Makes each field's text a QString, as a reader of StringValue gets it.
void RawSqliteStrings(benchmark::State& state) {
    rawWalk(state, [](const char* text, int size) {
        QString string = QString::fromUtf8(text, size);
        benchmark::DoNotOptimize(string);
    });
}

void RecordSetSelectAndWalk(benchmark::State& state) {
    fw::Database db;
    db.SetDatabaseFile(bankPath());
    if (!db.Connect()) {
        state.SkipWithError(qPrintable(db.ErrorMessage()));
        return;
    }
    long peakKb = 0;
    int rows = 0;
    for (auto _ : state) {
        const bool measured = resetPeak();
        const long before = statusKb("VmRSS");
        fw::RecordSet rs = db.SQLSelect(bank::sql::WholeBank);
        rows = rs.RecordCount();
        for (; !rs.AtEOF(); rs.MoveNext())
            for (const char* column : wholeBankColumns) {
                QString text = rs.Field(column).StringValue();
                benchmark::DoNotOptimize(text);
            }
        if (measured) peakKb = std::max(peakKb, statusKb("VmHWM") - before);
    }
    const double fileMb = double(QFileInfo(bankPath()).size()) / (1024 * 1024);
    state.counters["rows"] = rows;
    state.counters["file_MB"] = fileMb;
    state.counters["peak_MB"] = double(peakKb) / 1024;
    state.counters["peak_per_file"] = double(peakKb) / 1024 / fileMb;
}

void RecordSetSelectOnly(benchmark::State& state) {
    fw::Database db;
    db.SetDatabaseFile(bankPath());
    db.Connect();
    for (auto _ : state) {
        fw::RecordSet rs = db.SQLSelect(bank::sql::WholeBank);
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}

BENCHMARK(RawSqliteBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteStrings)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordSetSelectOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordSetSelectAndWalk)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bankPath();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("RecordSetSelectAndWalk", "RawSqliteStrings");
    reporter.printRatio("RecordSetSelectAndWalk", "RawSqliteBytes");
    benchmark::Shutdown();
    return 0;
}
