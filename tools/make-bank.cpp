// Builds a question-bank database file from data/schema.sql and data/sample/ (the file that
// scripts/run.sh places in Documents), or a synthetic bank of N questions for benchmarks:
//   make-bank --out FILE [--data DIR]
//   make-bank --out FILE --questions N [--chapters M] [--data DIR]
// It never overwrites an existing file.
#include "bank/BankBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace {

int usage(const char* why) {
    std::fprintf(stderr,
                 "make-bank: %s\n"
                 "usage: make-bank --out FILE [--data DIR]\n"
                 "       make-bank --out FILE --questions N [--chapters M] [--data DIR]\n",
                 why);
    return 2;
}

// data/ of the source tree this tool was built from, else data/ of the working directory.
QString defaultDataDir() {
    const QString source = QStringLiteral(VELTRANE_SOURCE_DIR "/data");
    if (QFileInfo(source + QStringLiteral("/schema.sql")).isFile()) return source;
    return QDir::current().filePath(QStringLiteral("data"));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    bank::BankOptions options;
    options.dataDir = defaultDataDir();
    bool synthetic = false, chaptersGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (i + 1 >= args.size()) return usage("every option takes a value");
        const QString value = args[++i];
        bool ok = true;
        if (arg == QLatin1String("--out")) {
            options.out = value;
        } else if (arg == QLatin1String("--data")) {
            options.dataDir = value;
        } else if (arg == QLatin1String("--questions")) {
            options.questions = value.toInt(&ok);
            synthetic = true;
        } else if (arg == QLatin1String("--chapters")) {
            options.chapters = value.toInt(&ok);
            chaptersGiven = true;
        } else {
            return usage("unknown option");
        }
        if (!ok) return usage("--questions and --chapters take whole numbers");
    }
    if (options.out.isEmpty()) return usage("--out FILE is required");
    if (chaptersGiven && !synthetic) return usage("--chapters goes with --questions");
    if (synthetic) options.content = bank::BankOptions::Content::Synthetic;

    const bank::BankResult result = bank::buildBank(options);
    if (!result.ok) {
        std::fprintf(stderr, "make-bank: %s\n", qPrintable(result.error));
        return 1;
    }
    std::printf("Built %s: %d questions in %d chapters, %d Mark rows.\n", qPrintable(options.out),
                result.questions, result.chapters, result.markRows);
    return 0;
}
