// The search box over a synthetic bank of 100,000 questions: Return in the box with a phrase that
// some thousands of questions hold, beside the bare SQLite work the search needs (the same LIKE
// select with every value of every hit copied out, or read at the floor). Prints the time ratios
// and the hit count.
#include "BareSqlite.h"
#include "BenchMain.h"
#include "SyntheticBank.h"
#include "bank/BankConnection.h"
#include "contents/frmContents.h"
#include "platform/Controls.h"
#include "platform/Folders.h"
#include "study/frmMain.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

constexpr int bankQuestions = 100000;
constexpr int bankChapters = 40;
const QString phrase = QStringLiteral("flashover backdraft");

const char* const bareSearch = "SELECT * FROM Questions WHERE Question LIKE ?1 OR A LIKE ?1 OR B LIKE ?1 OR "
                               "C LIKE ?1 OR D LIKE ?1 OR Memo LIKE ?1";

frmMain& openStudyOn(const QString& chapter) {
    fw::Instance<frmContents>().txtK->SetText(chapter);
    return fw::Instance<frmMain>();
}

// Each iteration types the phrase and Return, and lets the deferred First run.
void StudySearch(benchmark::State& state) {
    frmMain& w = openStudyOn("Fire Behavior");
    for (auto _ : state) {
        w.txtInput->SetText(phrase);
        w.txtInput_KeyDown(QStringLiteral("\r"));
        QApplication::processEvents();
    }
    state.counters["hits"] = w.txtCount->Text().toInt();
    w.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void RawLikeSelect(benchmark::State& state) {
    sqlite3* db = openBankDirectly();
    const std::string pattern = ("%" + phrase + "%").toStdString();
    size_t rows = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(rows = selectEveryValue(db, bareSearch, {pattern}));
    sqlite3_close(db);
    state.counters["hits"] = double(rows);
}

void FloorLikeSelect(benchmark::State& state) {
    sqlite3* db = openBankDirectly();
    const std::string pattern = ("%" + phrase + "%").toStdString();
    size_t rows = 0;
    for (auto _ : state)
        rows = readRows(db, bareSearch, Reader::Floor, [&](sqlite3_stmt* s) {
            sqlite3_bind_text(s, 1, pattern.c_str(), int(pattern.size()), SQLITE_TRANSIENT);
        });
    sqlite3_close(db);
    state.counters["hits"] = double(rows);
}

void makeBank() {
    QDir(fw::Folders::Documents()).mkpath("Marrowvale Data");
    buildSyntheticBank(bankDatabasePath(), bankQuestions, bankChapters);
    fw::Instance<frmContents>();
}

BENCHMARK(StudySearch)->Unit(benchmark::kMillisecond);
BENCHMARK(RawLikeSelect)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorLikeSelect)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runRatioBenchmarks(argc, argv, makeBank,
                              {{"StudySearch", "RawLikeSelect"}, {"StudySearch", "FloorLikeSelect"}});
}
