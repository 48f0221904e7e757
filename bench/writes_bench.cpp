// The whole-bank writes a user waits for, on a synthetic bank of 100,000 questions open in the
// study window on "All": the memory panel's clear of the Question Memory, Clear Question Markers
// (its update, then the whole bank selected as the new set) and saving the whole set as a session
// ("CL"). Each runs beside the same statements in bare SQLite in one transaction, in the same run
// (for Clear Question Markers with its select read at the floor and with every value copied out).
// Every question is answered Yes. Prints the time ratios.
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

namespace {

constexpr int bankQuestions = 100000;
constexpr int bankChapters = 40;

// The real seam, but every message box is answered Yes at once and nothing is spoken.
class YesSeam : public fw::QtSeam {
public:
    int MsgBox(const QString&, int = 0, const QString& = {}, const QString& = {}) override {
        return fw::MsgYes;
    }
    void Speak(const QString&, bool) override {}
};

frmMain& studyOnAll() {
    if (frmMain* w = fw::Existing<frmMain>()) return *w;
    fw::Instance<frmContents>().txtK->SetText("All");
    return fw::Instance<frmMain>();
}

// Runs `sql` on the bank (outside the timing); ends the program when it fails.
void onBank(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
        std::exit(1);
    }
}

void exec(sqlite3* db, const char* sql, const char* value) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (value) sqlite3_bind_text(stmt, 1, value, -1, SQLITE_STATIC);
    sqlite3_step(stmt);
    sqlite3_finalize(stmt);
}

// ---- the memory panel's Clear of the Question Memory ----

void ClearQuestionMemory(benchmark::State& state) {
    frmMain& w = studyOnAll();
    for (auto _ : state)
        w.cmdClearMemory->Push();
}

void BareClearQuestionMemory(benchmark::State& state) {
    sqlite3* db = openBankDirectly(SQLITE_OPEN_READWRITE);
    for (auto _ : state) {
        onBank(db, "BEGIN IMMEDIATE");
        exec(db, "UPDATE Questions SET X = ?", "");
        exec(db, "UPDATE Chapters SET Line = ?", "");
        exec(db, "UPDATE Questions SET Remember = ?", "R");
        onBank(db, "COMMIT");
    }
    sqlite3_close(db);
}

// ---- Clear Question Markers ----

void ClearQuestionMarkers(benchmark::State& state) {
    frmMain& w = studyOnAll();
    for (auto _ : state)
        w.ChooseMenuItem("ClearMarkers");
    state.counters["questions"] = w.txtCount->Text().toInt();
}

void bareClearMarkers(benchmark::State& state, Reader reader) {
    sqlite3* db = openBankDirectly(SQLITE_OPEN_READWRITE);
    size_t rows = 0;
    for (auto _ : state) {
        onBank(db, "BEGIN IMMEDIATE");
        exec(db, "UPDATE Questions SET Remember = ?", "R");
        onBank(db, "COMMIT");
        rows = readRows(db, bank::sql::AllQuestions, reader);
    }
    sqlite3_close(db);
    state.counters["questions"] = double(rows);
}

void FloorClearQuestionMarkers(benchmark::State& state) {
    bareClearMarkers(state, Reader::Floor);
}

void CopyClearQuestionMarkers(benchmark::State& state) {
    bareClearMarkers(state, Reader::Copy);
}

// ---- saving the whole bank as a session ----

// Each session is taken away again between the iterations.
void SaveSessionOfWholeBank(benchmark::State& state) {
    frmMain& w = studyOnAll();
    fw::Database bank = openBankConnection();
    for (auto _ : state) {
        w.cmdClone->Push();
        state.PauseTiming();
        bank.SQLExecute("DELETE FROM Clone");
        state.ResumeTiming();
    }
    state.counters["questions"] = w.txtCount->Text().toInt();
}

// The session's number, then one row per question with the question's thirteen columns and the
// session's seven, bound as text, in one transaction. The question's columns come from a select
// of the whole bank, as the set in the study window holds them.
void BareSaveSession(benchmark::State& state) {
    sqlite3* db = openBankDirectly(SQLITE_OPEN_READWRITE);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Clone (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Memo, Picture, "
                       "Video, Teach, Right, Wrong, Date, Time, Score, Bookmark, MarkLast) VALUES "
                       "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    const char* session[] = {"0", "0", "Tuesday, March 4, 2025", "10:15:00 AM", "0", "1", "1"};
    size_t rows = 0;
    for (auto _ : state) {
        onBank(db, "BEGIN IMMEDIATE");
        readRows(db, "SELECT MAX(CAST(Bookmark AS INTEGER)) FROM Clone", Reader::Floor);
        sqlite3_stmt* questions = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT Question, Answer, QNUM, Call, A, B, C, D, Chapter, Memo, Picture, Video, "
                           "Teach FROM Questions",
                           -1, &questions, nullptr);
        rows = 0;
        while (sqlite3_step(questions) == SQLITE_ROW) {
            for (int c = 0; c < 13; ++c)
                sqlite3_bind_text(insert, c + 1,
                                  reinterpret_cast<const char*>(sqlite3_column_text(questions, c)),
                                  sqlite3_column_bytes(questions, c), SQLITE_STATIC);
            for (int c = 0; c < 7; ++c)
                sqlite3_bind_text(insert, 14 + c, session[c], -1, SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
            ++rows;
        }
        sqlite3_finalize(questions);
        onBank(db, "COMMIT");
        state.PauseTiming();
        onBank(db, "DELETE FROM Clone");
        state.ResumeTiming();
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    state.counters["questions"] = double(rows);
}

// Each program benchmark runs beside its bare twin, the two one after the other, three times each
// (their medians are compared).
BENCHMARK(ClearQuestionMemory)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BareClearQuestionMemory)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(ClearQuestionMarkers)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(FloorClearQuestionMarkers)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(CopyClearQuestionMarkers)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(SaveSessionOfWholeBank)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BareSaveSession)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void makeBank() {
    fw::setSeam(std::make_unique<YesSeam>());
    QDir(fw::Folders::Documents()).mkpath("Marrowvale Data");
    buildSyntheticBank(bankDatabasePath(), bankQuestions, bankChapters);
}

} // namespace

int main(int argc, char** argv) {
    return runRatioBenchmarks(argc, argv, makeBank,
                              {{"ClearQuestionMemory", "BareClearQuestionMemory"},
                               {"ClearQuestionMarkers", "FloorClearQuestionMarkers"},
                               {"ClearQuestionMarkers", "CopyClearQuestionMarkers"},
                               {"SaveSessionOfWholeBank", "BareSaveSession"}});
}
