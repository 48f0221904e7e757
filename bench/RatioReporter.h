// A console reporter that keeps each benchmark's time per iteration (the median when the runs are
// repeated), so that a benchmark program can print ratios between them at the end.
#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (median || single) times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    // Prints "a / b = ratio" when both have run.
    void printRatio(const char* a, const char* b) {
        if (times.count(a) && times.count(b)) std::printf("%s / %s = %.2f\n", a, b, times[a] / times[b]);
    }
    std::map<std::string, double> times;
};
