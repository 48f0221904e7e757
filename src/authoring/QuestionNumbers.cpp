// The next numbers of a question added, and the renumbering statements.
#include "authoring/QuestionNumbers.h"

#include <algorithm>
#include <limits>

namespace authoring {

namespace {

const QString LargestQNUMOfChapter =
    QStringLiteral("SELECT MAX(CAST(QNUM AS INTEGER)) FROM Questions WHERE UPPER(Chapter) = UPPER(?)");
const QString LargestCallOfBank = QStringLiteral("SELECT MAX(CAST(Call AS INTEGER)) FROM Questions");

// Stored order is the order of the rowid, the order in which the questions were added (and the
// order a select without a sort gives); each row is addressed by its rowid, since a bank written
// elsewhere may hold two rows under one ID. The row number is an integer, which the text column
// stores as its decimal text.
const QString NumberChapterQNUM = QStringLiteral(
    "UPDATE Questions SET QNUM = numbered.n FROM (SELECT rowid AS r, ROW_NUMBER() OVER (ORDER BY rowid) "
    "AS n FROM Questions WHERE UPPER(Chapter) = UPPER(?)) AS numbered WHERE Questions.rowid = numbered.r");
const QString NumberBankCall = QStringLiteral(
    "UPDATE Questions SET Call = numbered.n FROM (SELECT rowid AS r, ROW_NUMBER() OVER (ORDER BY rowid) "
    "AS n FROM Questions) AS numbered WHERE Questions.rowid = numbered.r");

} // namespace

bool readNextNumbers(fw::Database& db, const QString& chapter, NextNumbers& next) {
    const fw::RecordSet ofChapter = db.SQLSelect(LargestQNUMOfChapter, {chapter});
    if (ofChapter.IsNull()) return false;
    const fw::RecordSet ofBank = db.SQLSelect(LargestCallOfBank);
    if (ofBank.IsNull()) return false;
    const qint64 qnum = ofChapter.IdxField(1).StringValue().toLongLong();
    const qint64 call = ofBank.IdxField(1).StringValue().toLongLong();
    next.exhausted = std::max(qnum, call) == std::numeric_limits<qint64>::max();
    if (next.exhausted) return true;
    next.qnum = qnum + 1;
    next.call = call + 1;
    return true;
}

BankChange numberChapterQNUM(const QString& chapter) {
    return {NumberChapterQNUM, {chapter}};
}

BankChange numberBankCall() {
    return {NumberBankCall};
}

} // namespace authoring
