// The study window on the whole of a synthetic bank of 100,000 questions: opening it on "All"
// beside the bare SQLite work the open needs (the whole-bank select with every value copied out,
// and the two counts), and stepping Next 1,000 times. Prints the open's time ratio, the time of one
// Next, and the peak memory the open added beside the bank file's size.
#include "BareSqlite.h"
#include "BenchMain.h"
#include "ProcessMemory.h"
#include "SyntheticBank.h"
#include "bank/BankConnection.h"
#include "bank/BankStatements.h"
#include "contents/frmContents.h"
#include "platform/Controls.h"
#include "platform/Folders.h"
#include "study/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

constexpr int bankQuestions = 100000;
constexpr int bankChapters = 40;
constexpr int nextSteps = 1000;

// The study window as "Load All Chapters" opens it.
frmMain& openStudyOnAll() {
    fw::Instance<frmContents>().txtK->SetText("All");
    return fw::Instance<frmMain>();
}

void closeStudy() {
    if (frmMain* w = fw::Existing<frmMain>()) w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void StudyOpenAll(benchmark::State& state) {
    int count = 0;
    for (auto _ : state) {
        count = openStudyOnAll().txtCount->Text().toInt();
        state.PauseTiming();
        closeStudy();
        state.ResumeTiming();
    }
    state.counters["questions"] = count;
}

// What the open needs of SQLite at the least: every row of the whole bank with each value copied
// out, the Mark rows, the bank's count and the settings row.
void RawSelectAll(benchmark::State& state) {
    sqlite3* db = openBankDirectly();
    size_t rows = 0;
    const auto copyAll = [db](const char* sql, std::vector<std::string>& values) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        const size_t n = copyEveryValue(stmt, values);
        sqlite3_finalize(stmt);
        return n;
    };
    for (auto _ : state) {
        std::vector<std::string> values;
        rows = copyAll(bank::sql::WholeBank, values);
        copyAll(bank::sql::MarkRows, values);
        copyAll("SELECT COUNT(*) FROM Questions", values);
        copyAll(bank::sql::Settings, values);
        benchmark::DoNotOptimize(values.data());
    }
    sqlite3_close(db);
    state.counters["questions"] = double(rows);
}

// Each iteration steps Next 1,000 times from the first question.
void StudyNext1000(benchmark::State& state) {
    frmMain& w = openStudyOnAll();
    for (auto _ : state) {
        state.PauseTiming();
        w.cmdFirst->Push();
        state.ResumeTiming();
        for (int i = 0; i < nextSteps; ++i)
            w.cmdNext->Push();
    }
    state.counters["position"] = w.txtSet->Text().toInt();
    closeStudy();
}

// The bank, and the peak memory that opening the study window on it adds, measured once before
// the runs.
long openPeakKb = 0;

void makeBankAndMeasureTheOpen() {
    QDir(fw::Folders::Documents()).mkpath("Marrowvale Data");
    buildSyntheticBank(bankDatabasePath(), bankQuestions, bankChapters);
    fw::Instance<frmContents>();
    const long before = statusKb("VmHWM");
    openStudyOnAll();
    openPeakKb = statusKb("VmHWM") - before;
    closeStudy();
}

BENCHMARK(StudyOpenAll)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSelectAll)->Unit(benchmark::kMillisecond);
BENCHMARK(StudyNext1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runRatioBenchmarks(
        argc, argv, makeBankAndMeasureTheOpen, "StudyOpenAll", "RawSelectAll", [](RatioReporter& reporter) {
            if (reporter.times.count("StudyNext1000"))
                std::printf("one Next = %.3f ms\n", reporter.times["StudyNext1000"] / nextSteps);
            std::printf("peak memory added by the open = %.1f MB; bank file = %.1f MB\n", openPeakKb / 1024.0,
                        QFileInfo(bankDatabasePath()).size() / (1024.0 * 1024.0));
        });
}
