// Builds question-bank database files: the tables of data/schema.sql, the shipped rows, the
// sample bank or a synthetic one, and the Mark rows. tools/make-bank, the test fixtures and the
// benchmarks share it; the program itself never creates a database.
#pragma once

#include <QString>

namespace bank {

struct BankOptions {
    enum class Content {
        Sample,      // every data/sample/*.sql, in name order: the shipped rows and the sample bank
        ShippedOnly, // only the shipped rows (data/sample/00-shipped.sql): an empty bank
        Synthetic,   // the shipped rows and `questions` generated questions over `chapters` chapters
    };
    QString out;     // the file to create; an existing file is never overwritten
    QString dataDir; // the folder holding schema.sql and sample/
    Content content = Content::Sample;
    int questions = 0;
    int chapters = 1;
};

struct BankResult {
    bool ok = false;
    QString error; // why the file was not built
    int questions = 0, chapters = 0, markRows = 0;
};

// How many Mark rows a bank of `questions` questions gets: one per question, so that every
// position of the largest set (the whole bank) can be marked, and never fewer than 1000, so that
// questions written later still find their rows.
int markRowsFor(int questions);

// Builds the file in one transaction, under a temporary name beside it, and gives it its name
// only when everything succeeded: a failed build leaves nothing behind.
BankResult buildBank(const BankOptions& options);

} // namespace bank
