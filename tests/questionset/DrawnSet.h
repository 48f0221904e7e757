// What a random test drew, as a test reads it from the study window's question set.
#pragma once

#include "study/frmMain.h"

#include <QSet>
#include <utility>

namespace support {

// The IDs and the chapters of the set's rows; the set is left on its first row.
inline std::pair<QSet<QString>, QSet<QString>> drawnSet(frmMain& window) {
    QSet<QString> ids, chapters;
    for (window.rs.MoveFirst(); !window.rs.AtEOF(); window.rs.MoveNext()) {
        ids.insert(window.rs.Field("ID").StringValue());
        chapters.insert(window.rs.Field("Chapter").StringValue());
    }
    window.rs.MoveFirst();
    return {ids, chapters};
}

} // namespace support
