// The stored rows a list shows. Each list row is tagged with its row's rowid, and the row's address
// is kept beside it (the ID and the texts the row was read with, where the bank keeps its table by
// ID), so that the row behind a list row is found, read or deleted only while its rowid still holds
// that row: a bank another tool wrote may hold a NULL or repeated ID, and that tool's VACUUM
// renumbers the rowids. Where ID is the rowid, as in the program's own banks, the rowid alone finds
// the row.
#pragma once

#include "platform/Database.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>

class ListedRows {
public:
    // The tag of the list row for the current row of `row` (its rowid), keeping the row's address as
    // the set read it (or wrote it since, so that a row just updated is listed as it is now); an
    // invalid tag when the set cannot address its rows or has no current row.
    QVariant add(const fw::RecordSet& row);
    // The tag of the current row of `row`, whether listed or not: the rowid it would be tagged by.
    static QVariant tagOf(const fw::RecordSet& row);
    // The condition that finds the row of a list row's tag in its table, and the values bound to it.
    // A tag never listed finds no row.
    QString where(const QVariant& tag) const;
    QVariantList values(const QVariant& tag) const;
    void remove(const QVariant& tag);

    // Deletes the row of a list row's tag from `table`, as one of a change's writes. False when
    // the delete failed or matched no row, nothing deleted; rowGone() then says whether it matched
    // no row (another program changed or removed it since it was read).
    bool deleteRow(fw::Database& db, const QString& table, const QVariant& tag);
    bool rowGone() const { return rowGone_; }

private:
    QHash<qint64, fw::RowAddress> rows_; // the address of each listed row, by its rowid
    bool rowGone_ = false;
};
