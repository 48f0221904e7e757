// The next numbers of a question added, and the renumbering statements.
#include "authoring/QuestionNumbers.h"

namespace authoring {

namespace {

const QString LargestQNUMOfChapter =
    QStringLiteral("SELECT MAX(CAST(QNUM AS INTEGER)) FROM Questions WHERE UPPER(Chapter) = UPPER(?)");
const QString LargestCallOfBank = QStringLiteral("SELECT MAX(CAST(Call AS INTEGER)) FROM Questions");

// Stored order is the order of ID, the order in which the questions were added (and the order a
// select without a sort gives). The row number is an integer, which the text column stores as
// its decimal text.
const QString NumberChapterQNUM = QStringLiteral(
    "UPDATE Questions SET QNUM = numbered.n FROM (SELECT ID, ROW_NUMBER() OVER (ORDER BY ID) AS n "
    "FROM Questions WHERE UPPER(Chapter) = UPPER(?)) AS numbered WHERE Questions.ID = numbered.ID");
const QString NumberBankCall = QStringLiteral(
    "UPDATE Questions SET Call = numbered.n FROM (SELECT ID, ROW_NUMBER() OVER (ORDER BY ID) AS n "
    "FROM Questions) AS numbered WHERE Questions.ID = numbered.ID");

} // namespace

bool readNextNumbers(fw::Database& db, const QString& chapter, NextNumbers& next) {
    const fw::RecordSet ofChapter = db.SQLSelect(LargestQNUMOfChapter, {chapter});
    if (ofChapter.IsNull()) return false;
    const fw::RecordSet ofBank = db.SQLSelect(LargestCallOfBank);
    if (ofBank.IsNull()) return false;
    next.qnum = ofChapter.IdxField(1).StringValue().toLongLong() + 1;
    next.call = ofBank.IdxField(1).StringValue().toLongLong() + 1;
    return true;
}

BankChange numberChapterQNUM(const QString& chapter) {
    return {NumberChapterQNUM, {chapter}};
}

BankChange numberBankCall() {
    return {NumberBankCall};
}

} // namespace authoring
