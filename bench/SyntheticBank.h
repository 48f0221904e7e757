// The benchmarks' question bank: a synthetic bank of the given size, built with the same builder
// as tools/make-bank. A bank that cannot be built ends the benchmark program.
#pragma once

#include "bank/BankBuilder.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

inline void buildSyntheticBank(const QString& out, int questions, int chapters) {
    bank::BankOptions options;
    options.out = out;
    options.dataDir = QStringLiteral(VELTRANE_SOURCE_DIR "/data");
    options.content = bank::BankOptions::Content::Synthetic;
    options.questions = questions;
    options.chapters = chapters;
    const bank::BankResult result = bank::buildBank(options);
    if (!result.ok) {
        std::fprintf(stderr, "cannot build the bank: %s\n", qPrintable(result.error));
        std::exit(1);
    }
}
