// The authoring commands that change many rows, on a synthetic bank of 100,000 questions in 50
// chapters of 2,000: renaming a chapter in the contents window's chapter panel, and Renumber
// Database in the study window open on "All" (its update, then the whole bank selected again as
// the set). Each runs beside the same statements in bare SQLite in one transaction, in the same
// run (the renumbering's select read at the floor and with every value copied out). Every question
// is answered Yes. Prints the time ratios.
#include "BareSqlite.h"
#include "BenchMain.h"
#include "SyntheticBank.h"
#include "bank/BankConnection.h"
#include "bank/BankStatements.h"
#include "contents/frmContents.h"
#include "platform/Controls.h"
#include "platform/Folders.h"
#include "platform/QtSeam.h"
#include "study/frmMain.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <sqlite3.h>
#include <string>

namespace {

constexpr int bankQuestions = 100000;
constexpr int bankChapters = 50;

// The real seam, but every message box is answered Yes at once and nothing is spoken.
class YesSeam : public fw::QtSeam {
public:
    int MsgBox(const QString&, int = 0, const QString& = {}, const QString& = {}) override {
        return fw::MsgYes;
    }
    void Speak(const QString&, bool) override {}
};

void onBank(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
        std::exit(1);
    }
}

// Runs `sql` with its text values bound, stepping it to its end.
void exec(sqlite3* db, const char* sql, const std::vector<std::string>& params) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    for (size_t i = 0; i < params.size(); ++i)
        sqlite3_bind_text(stmt, int(i + 1), params[i].c_str(), int(params[i].size()), SQLITE_STATIC);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
    }
    sqlite3_finalize(stmt);
}

// The chapter renamed, and the name it takes and gives back in turn.
std::string firstChapter;
const std::string otherName = "Renamed Chapter";

// ---- renaming a chapter of 2,000 questions ----

// The chapter is chosen, Rename armed and the new name typed outside the timing; the timing is
// Commit's.
void RenameChapter(benchmark::State& state) {
    frmContents& w = fw::Instance<frmContents>();
    QString from = QString::fromStdString(firstChapter);
    QString to = QString::fromStdString(otherName);
    for (auto _ : state) {
        state.PauseTiming();
        w.txtChapter->SetText(from);
        w.txtNewChapter->SetText(from);
        w.cmdInput->Push();
        w.txtRename->SetText(to);
        state.ResumeTiming();
        w.cmdRename->Push();
        std::swap(from, to);
    }
}

// The destination looked up, the questions and the chapter's row renamed in one transaction, and
// the chapter list read again.
void BareRenameChapter(benchmark::State& state) {
    sqlite3* db = openBankDirectly(SQLITE_OPEN_READWRITE);
    std::string from = firstChapter, to = otherName;
    for (auto _ : state) {
        selectEveryValue(db, "SELECT Chapter FROM Chapters WHERE UPPER(Chapter) = UPPER(?)", {to});
        onBank(db, "BEGIN IMMEDIATE");
        exec(db, "UPDATE Questions SET Chapter = ? WHERE UPPER(Chapter) = UPPER(?)", {to, from});
        exec(db,
             "UPDATE Chapters SET Chapter = ? WHERE ID = (SELECT ID FROM Chapters WHERE UPPER(Chapter) = "
             "UPPER(?) ORDER BY ID LIMIT 1)",
             {to, from});
        onBank(db, "COMMIT");
        selectEveryValue(db, bank::sql::ChapterList);
        std::swap(from, to);
    }
    sqlite3_close(db);
}

// ---- Renumber Database over the whole bank ----

frmMain& studyOnAll() {
    if (frmMain* w = fw::Existing<frmMain>()) return *w;
    fw::Instance<frmContents>().txtK->SetText("All");
    return fw::Instance<frmMain>();
}

void RenumberDatabase(benchmark::State& state) {
    frmMain& w = studyOnAll();
    for (auto _ : state)
        w.ChooseMenuItem("RenumberDatabase");
    state.counters["questions"] = w.txtCount->Text().toInt();
}

void bareRenumberDatabase(benchmark::State& state, Reader reader) {
    sqlite3* db = openBankDirectly(SQLITE_OPEN_READWRITE);
    size_t rows = 0;
    for (auto _ : state) {
        onBank(db, "BEGIN IMMEDIATE");
        exec(db,
             "UPDATE Questions SET Call = numbered.n FROM (SELECT ID, ROW_NUMBER() OVER (ORDER BY ID) AS n "
             "FROM Questions) AS numbered WHERE Questions.ID = numbered.ID",
             {});
        onBank(db, "COMMIT");
        rows = readRows(db, bank::sql::WholeBank, reader);
    }
    sqlite3_close(db);
    state.counters["questions"] = double(rows);
}

void FloorRenumberDatabase(benchmark::State& state) {
    bareRenumberDatabase(state, Reader::Floor);
}

void CopyRenumberDatabase(benchmark::State& state) {
    bareRenumberDatabase(state, Reader::Copy);
}

// Each program benchmark runs beside its bare twin, three times each (their medians are compared).
BENCHMARK(RenameChapter)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BareRenameChapter)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(RenumberDatabase)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(FloorRenumberDatabase)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(CopyRenumberDatabase)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void makeBank() {
    fw::setSeam(std::make_unique<YesSeam>());
    QDir(fw::Folders::Documents()).mkpath("Marrowvale Data");
    buildSyntheticBank(bankDatabasePath(), bankQuestions, bankChapters);
    sqlite3* db = openBankDirectly();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT Chapter FROM Chapters ORDER BY ID LIMIT 1", -1, &stmt, nullptr);
    if (sqlite3_step(stmt) == SQLITE_ROW)
        firstChapter = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

} // namespace

int main(int argc, char** argv) {
    return runRatioBenchmarks(argc, argv, makeBank,
                              {{"RenameChapter", "BareRenameChapter"},
                               {"RenumberDatabase", "FloorRenumberDatabase"},
                               {"RenumberDatabase", "CopyRenumberDatabase"}});
}
