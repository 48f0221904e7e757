// The common main of a benchmark program that compares its benchmarks: an offscreen application,
// a fresh Documents folder that `setUp` fills, the runs, then "a / b" for each pair of `ratios`
// and whatever `report` prints of the reporter's times.
#pragma once

#include "RatioReporter.h"
#include "platform/Folders.h"
#include "platform/Window.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using Ratios = std::vector<std::pair<std::string, std::string>>;

inline int runRatioBenchmarks(int argc, char** argv, const std::function<void()>& setUp, const Ratios& ratios,
                              const std::function<void(RatioReporter&)>& report = {}) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir documents;
    fw::Folders::SetDocuments(documents.path());
    setUp();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [a, b] : ratios)
        reporter.printRatio(a, b);
    if (report) report(reporter);
    fw::CloseAllWindows();
    benchmark::Shutdown();
    return 0;
}

inline int runRatioBenchmarks(int argc, char** argv, const std::function<void()>& setUp, const char* a,
                              const char* b, const std::function<void(RatioReporter&)>& report = {}) {
    return runRatioBenchmarks(argc, argv, setUp, Ratios{{a, b}}, report);
}
