// The stored rows a list shows. Each list row is tagged with its row's rowid, and the ID read with
// the row is kept beside it, so that the row behind a list row is found, read or deleted only while
// its rowid still holds that ID: a bank another tool wrote may hold a NULL or repeated ID, and that
// tool's VACUUM renumbers the rowids. Where ID is the rowid, as in the program's own banks, the
// rowid alone finds the row.
#pragma once

#include "platform/Database.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>

class ListedRows {
public:
    // The condition that finds a listed row in its table, with address()'s values bound.
    static constexpr const char* Where = "rowid = ? AND ID IS ?";

    // The tag of the list row for the current row of `row` (its rowid), keeping the ID read with
    // it; an invalid tag when the set cannot address its rows or has no current row.
    QVariant add(const fw::RecordSet& row);
    // The tag of the current row of `row`, whether listed or not: the rowid it would be tagged by.
    static QVariant tagOf(const fw::RecordSet& row);
    // The values bound to Where for the row of a list row's tag.
    QVariantList address(const QVariant& tag) const;
    void remove(const QVariant& tag);

    // Deletes the row of a list row's tag from `table`, as one of a change's writes. False when
    // the delete failed or matched no row, nothing deleted; rowGone() then says whether it matched
    // no row (another program changed or removed it since it was read).
    bool deleteRow(fw::Database& db, const QString& table, const QVariant& tag);
    bool rowGone() const { return rowGone_; }

private:
    QHash<qint64, QVariant> ids_; // the ID read with each listed row, by its rowid
    bool rowGone_ = false;
};
