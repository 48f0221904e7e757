// The stored rows a list shows, known by their rowid and the ID read with them.
#include "bank/ListedRows.h"

QVariant ListedRows::add(const fw::RecordSet& row) {
    const QVariant tag = tagOf(row);
    const fw::DatabaseField id = row.Field("ID");
    if (tag.isValid()) ids_.insert(tag.toLongLong(), id.IsNull() ? QVariant() : id.Value());
    return tag;
}

QVariant ListedRows::tagOf(const fw::RecordSet& row) {
    const std::optional<qint64> rowid = row.RowID();
    return rowid ? QVariant(*rowid) : QVariant();
}

QVariantList ListedRows::address(const QVariant& tag) const {
    return {tag, ids_.value(tag.toLongLong())};
}

void ListedRows::remove(const QVariant& tag) {
    ids_.remove(tag.toLongLong());
}

bool ListedRows::deleteRow(fw::Database& db, const QString& table, const QVariant& tag) {
    rowGone_ = false;
    if (!db.SQLExecute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, QLatin1String(Where)),
                       address(tag)))
        return false;
    const fw::RecordSet deleted = db.SQLSelect(QStringLiteral("SELECT changes() AS Deleted"));
    if (deleted.IsNull()) return false;
    rowGone_ = deleted.Field("Deleted").StringValue() == QLatin1String("0");
    return !rowGone_;
}
