// A console reporter that keeps each benchmark's time per iteration (the median when the runs are
// repeated), real and CPU, so that a benchmark program can print ratios between them at the end. A
// benchmark with an argument is kept as "Name/argument". On a busy machine the real times stretch
// with the others' load while the CPU times mostly do not, so both ratios are printed.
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
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            if (median || single) {
                times[name] = run.GetAdjustedRealTime();
                cpuTimes[name] = run.GetAdjustedCPUTime();
            }
        }
    }
    bool has(const std::string& a) const { return times.count(a) > 0; }
    // Prints "a / b = ratio (CPU ratio)" when both have run.
    void printRatio(const std::string& a, const std::string& b) {
        if (has(a) && has(b))
            std::printf("%s / %s = %.2f (CPU %.2f)\n", a.c_str(), b.c_str(), times[a] / times[b],
                        cpuTimes[a] / cpuTimes[b]);
    }
    std::map<std::string, double> times, cpuTimes;
};
