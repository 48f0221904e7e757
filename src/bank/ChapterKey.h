// The chapter key that both windows pass between them in their key fields: a chapter's name, or
// the whole bank's key. The key is kept as the user or the bank wrote it; only the whole-bank
// key is recognised here, in any letter case, so that no window spells it for itself.
#pragma once

#include "platform/Text.h"

#include <QString>

namespace bank {

// The key as the program writes it.
inline QString wholeBankKey() {
    return QStringLiteral("All");
}

// Whether a key is the whole bank's, in any letter case: a chapter list row "ALL" chooses the
// whole bank too.
inline bool isWholeBank(const QString& key) {
    return fw::textEquals(key, wholeBankKey());
}

} // namespace bank
