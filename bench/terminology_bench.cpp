// The terminology library over 20,000 terms: its opening (every term read, listed and sorted, the
// first stored row shown) and one search typed into it, each beside the same select through bare
// SQLite with every value copied out. Prints the two time ratios.
#include "BareSqlite.h"
#include "BenchMain.h"
#include "SyntheticBank.h"
#include "bank/BankConnection.h"
#include "bank/BankStatements.h"
#include "platform/Controls.h"
#include "platform/Folders.h"
#include "platform/MagicSpellerTA.h"
#include "terminology/frmTerms.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

constexpr int bankTerms = 20000;
const QString searched = QStringLiteral("term 1%7");
const char* const bareSearch = "SELECT * FROM Terms WHERE UPPER(terms) LIKE UPPER(?)";

void closeLibrary(frmTerms& w) {
    w.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void LibraryOpen(benchmark::State& state) {
    for (auto _ : state) {
        frmTerms& w = fw::Instance<frmTerms>();
        benchmark::DoNotOptimize(w.txtCount->Text());
        state.PauseTiming();
        closeLibrary(w);
        state.ResumeTiming();
    }
}

void BareTermList(benchmark::State& state) {
    sqlite3* db = openBankDirectly();
    for (auto _ : state)
        benchmark::DoNotOptimize(selectEveryValue(db, bank::sql::TermList));
    sqlite3_close(db);
}

// Each iteration is the key that completes the pattern.
void LibrarySearch(benchmark::State& state) {
    frmTerms& w = fw::Instance<frmTerms>();
    for (auto _ : state) {
        w.txtSearch->SetText(searched);
        w.txtSearch_KeyUp(QStringLiteral("7"));
    }
    state.counters["found"] = w.txtTerm->Text().isEmpty() ? 0 : 1;
    closeLibrary(w);
}

void BareSearch(benchmark::State& state) {
    sqlite3* db = openBankDirectly();
    const std::string pattern = searched.toStdString();
    size_t rows = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(rows = selectEveryValue(db, bareSearch, {pattern}));
    sqlite3_close(db);
    state.counters["hits"] = double(rows);
}

// The terms are stored out of alphabetical order, so that the list's sort has work to do.
void makeBank() {
    QDir(fw::Folders::Documents()).mkpath("Marrowvale Data");
    buildSyntheticBank(bankDatabasePath(), 10, 1);
    fw::Database db;
    db.SetDatabaseFile(bankDatabasePath());
    const bool stored = db.Connect() && db.Transaction([&db] {
        for (int i = 0; i < bankTerms; ++i) {
            const int n = int((qint64(i) * 7919) % bankTerms);
            if (!db.SQLExecute("INSERT INTO Terms (terms, def, chapter) VALUES (?, ?, ?)",
                               {QString("Term %1").arg(n, 5, 10, QChar('0')),
                                QString("The definition of term %1, a sentence of ordinary length.").arg(n),
                                "Chapter 1"}))
                return false;
        }
        return true;
    });
    if (!stored) {
        std::fprintf(stderr, "cannot store the terms: %s\n", qPrintable(db.ErrorMessage()));
        std::exit(1);
    }
}

BENCHMARK(LibraryOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BareTermList)->Unit(benchmark::kMillisecond);
BENCHMARK(LibrarySearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSearch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runRatioBenchmarks(
        argc, argv, makeBank, "LibraryOpen", "BareTermList",
        [](RatioReporter& reporter) { reporter.printRatio("LibrarySearch", "BareSearch"); });
}
