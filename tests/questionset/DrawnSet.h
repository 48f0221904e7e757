// What a random test drew, as a test reads it from the study window's question set.
#pragma once

#include "study/frmMain.h"

#include <QSet>
#include <utility>

namespace support {

// The IDs and the chapters of the set's rows; the set is left on its first row.
inline std::pair<QSet<QString>, QSet<QString>> drawnSet(frmMain& window) {
    QSet<QString> ids, chapters;
    window.questionSet.forEachRow(
        [&](const questionset::CurrentRow& question) {
            ids.insert(question.Field("ID").StringValue());
            chapters.insert(question.Field("Chapter").StringValue());
            return true;
        },
        1);
    return {ids, chapters};
}

} // namespace support
