// "Load All Chapters" on synthetic banks of 10,000, 100,000 and 400,000 questions: the click in
// the contents window to the first question shown (the whole bank's statistics, the study window's
// open, its question set and its Mark rows), beside the bare SQLite work it needs (every row of the
// whole bank, the Mark rows, the settings and chapter rows, and the statistics' counts in one pass)
// read at the floor, at the floor through sqlite3_value and with every value copied out; and stepping
// Next 1,000 times at 100,000.
// At 100,000 and 400,000 the open runs a second time with the record sets' large pages asked for
// (the program's stores do without them). Prints the time ratios, the cost per question of each,
// and the peak memory each open added beside its bank file's size.
#include "BareSqlite.h"
#include "BenchMain.h"
#include "ProcessMemory.h"
#include "SyntheticBank.h"
#include "bank/BankConnection.h"
#include "bank/BankStatements.h"
#include "contents/frmContents.h"
#include "platform/Controls.h"
#include "platform/Folders.h"
#include "platform/RecordSetStorage.h"
#include "study/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <map>
#include <sqlite3.h>
#include <string>
#include <utility>

namespace {

constexpr int bankSizes[] = {10000, 100000, 400000};
constexpr int bankChapters = 40;
constexpr int nextSteps = 1000;

// Each bank has a Documents folder of its own under the run's.
QString runDocuments;

void useBank(int questions) {
    fw::CloseAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fw::Folders::SetDocuments(QDir(runDocuments).filePath(QStringLiteral("bank-%1").arg(questions)));
}

void closeStudy() {
    if (frmMain* w = fw::Existing<frmMain>()) w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The click on "Load All Chapters" in the contents window; the study window is left open.
frmMain& loadAllChapters() {
    fw::Instance<frmContents>().cmdLoadAll->Push();
    return fw::Instance<frmMain>();
}

void StudyLoadAllChapters(benchmark::State& state, int questions, bool largePages) {
    useBank(questions);
    fw::Instance<frmContents>();
    fw::detail::setLargePages(largePages);
    int count = 0;
    for (auto _ : state) {
        count = loadAllChapters().txtCount->Text().toInt();
        state.PauseTiming();
        closeStudy();
        state.ResumeTiming();
    }
    fw::detail::setLargePages(false);
    state.counters["questions"] = count;
    useBank(questions);
}

// What the click needs of SQLite: the whole bank's counts as the statistics take them, then every
// row of the whole bank, the Mark rows, the chapter rows and the settings row.
void BareLoadAllChapters(benchmark::State& state, int questions, Reader reader) {
    useBank(questions);
    sqlite3* db = openBankDirectly();
    size_t rows = 0;
    for (auto _ : state) {
        readRows(db, bareStatisticsCounts, reader);
        rows = readRows(db, bank::sql::WholeBank, reader);
        readRows(db, bank::sql::MarkRows, reader);
        readRows(db, bank::sql::ChapterList, reader);
        readRows(db, bank::sql::Settings, reader);
    }
    sqlite3_close(db);
    state.counters["questions"] = double(rows);
}

// Each iteration steps Next 1,000 times from the first question.
void StudyNext1000(benchmark::State& state) {
    useBank(100000);
    frmMain& w = loadAllChapters();
    for (auto _ : state) {
        state.PauseTiming();
        w.cmdFirst->Push();
        state.ResumeTiming();
        for (int i = 0; i < nextSteps; ++i)
            w.cmdNext->Push();
    }
    state.counters["position"] = w.txtSet->Text().toInt();
    useBank(100000);
}

std::string name(const char* benchmark, int questions) {
    return std::string(benchmark) + "/" + std::to_string(questions);
}

// The peak memory each open added (kB), and each bank file's size (bytes), measured before the runs.
std::map<int, long> openPeakKb;
std::map<int, qint64> bankBytes;

// Builds the banks, measures each open's memory, and registers the benchmarks, those of one bank
// together so that the ratios of a bank come from the same stretch of the run. The open and the
// floor run three times each and their medians are compared, so that one stretch of another
// process's load does not decide a ratio.
void makeBanksAndMeasureTheOpens() {
    runDocuments = fw::Folders::Documents();
    for (const int questions : bankSizes) {
        useBank(questions);
        QDir(fw::Folders::Documents()).mkpath("Marrowvale Data");
        buildSyntheticBank(bankDatabasePath(), questions, bankChapters);
        bankBytes[questions] = QFileInfo(bankDatabasePath()).size();
        fw::Instance<frmContents>();
        const bool measured = resetPeak();
        const long before = statusKb("VmRSS");
        loadAllChapters();
        openPeakKb[questions] = measured ? statusKb("VmHWM") - before : -1;
        useBank(questions);

        benchmark::RegisterBenchmark(name("StudyLoadAllChapters", questions).c_str(), StudyLoadAllChapters,
                                     questions, false)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
        if (questions >= 100000)
            benchmark::RegisterBenchmark(name("StudyLoadAllChaptersLargePages", questions).c_str(),
                                         StudyLoadAllChapters, questions, true)
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(3)
                ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(name("FloorLoadAllChapters", questions).c_str(), BareLoadAllChapters,
                                     questions, Reader::Floor)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(name("FloorByValueLoadAllChapters", questions).c_str(),
                                     BareLoadAllChapters, questions, Reader::FloorByValue)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(name("CopyLoadAllChapters", questions).c_str(), BareLoadAllChapters,
                                     questions, Reader::Copy)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1); // the slowest of the three, and only a reference
    }
    benchmark::RegisterBenchmark("StudyNext1000", StudyNext1000)->Unit(benchmark::kMillisecond);
}

Ratios loadAllRatios() {
    Ratios ratios;
    for (const int questions : bankSizes) {
        ratios.emplace_back(name("StudyLoadAllChapters", questions), name("FloorLoadAllChapters", questions));
        ratios.emplace_back(name("StudyLoadAllChaptersLargePages", questions),
                            name("FloorLoadAllChapters", questions));
        ratios.emplace_back(name("StudyLoadAllChapters", questions), name("CopyLoadAllChapters", questions));
        ratios.emplace_back(name("StudyLoadAllChapters", questions),
                            name("FloorByValueLoadAllChapters", questions));
    }
    return ratios;
}

void reportPerQuestionAndMemory(RatioReporter& reporter) {
    // Microseconds per question, real and CPU.
    const auto perQuestion = [&](const char* benchmark, int questions) {
        const std::string n = name(benchmark, questions);
        return std::pair{reporter.times[n] * 1000.0 / questions, reporter.cpuTimes[n] * 1000.0 / questions};
    };
    for (const int questions : bankSizes) {
        if (reporter.has(name("StudyLoadAllChapters", questions)) &&
            reporter.has(name("FloorLoadAllChapters", questions)) &&
            reporter.has(name("CopyLoadAllChapters", questions))) {
            const auto study = perQuestion("StudyLoadAllChapters", questions);
            const auto floor = perQuestion("FloorLoadAllChapters", questions);
            const auto copy = perQuestion("CopyLoadAllChapters", questions);
            std::printf("per question at %d, us (CPU): Load All Chapters %.3f (%.3f), floor %.3f (%.3f), "
                        "copying reader %.3f (%.3f)\n",
                        questions, study.first, study.second, floor.first, floor.second, copy.first,
                        copy.second);
        }
        std::printf("peak memory added by the open at %d = %.1f MB; bank file = %.1f MB; ratio %.2f\n",
                    questions, openPeakKb[questions] / 1024.0, bankBytes[questions] / (1024.0 * 1024.0),
                    openPeakKb[questions] * 1024.0 / double(bankBytes[questions]));
    }
    const int smallest = bankSizes[0], largest = bankSizes[std::size(bankSizes) - 1];
    if (reporter.has(name("StudyLoadAllChapters", smallest)) &&
        reporter.has(name("StudyLoadAllChapters", largest))) {
        const auto large = perQuestion("StudyLoadAllChapters", largest);
        const auto small = perQuestion("StudyLoadAllChapters", smallest);
        std::printf("per question at %d / per question at %d = %.2f (CPU %.2f)\n", largest, smallest,
                    large.first / small.first, large.second / small.second);
    }
    if (reporter.has("StudyNext1000"))
        std::printf("one Next = %.3f ms (CPU %.3f ms)\n", reporter.times["StudyNext1000"] / nextSteps,
                    reporter.cpuTimes["StudyNext1000"] / nextSteps);
}

} // namespace

int main(int argc, char** argv) {
    return runRatioBenchmarks(argc, argv, makeBanksAndMeasureTheOpens, loadAllRatios(),
                              reportPerQuestionAndMemory);
}
