// The stored rows a list shows, known by their rowid and the address read with them.
#include "bank/ListedRows.h"

QVariant ListedRows::add(const fw::RecordSet& row) {
    const fw::RowAddress address = row.Address();
    // A set that cannot address its rows gives an invalid tag; insert replaces any address kept
    // for the same rowid, so a re-added row is found as it is now.
    if (address.IsNull()) return {};
    rows_.insert(*address.RowID(), address);
    return *address.RowID();
}

QVariant ListedRows::tagOf(const fw::RecordSet& row) {
    const std::optional<qint64> rowid = row.RowID();
    return rowid ? QVariant(*rowid) : QVariant();
}

QString ListedRows::where(const QVariant& tag) const {
    const auto it = rows_.find(tag.toLongLong());
    // An invalid tag converts to 0, which a listed rowid 0 could match, so it is checked too; an
    // unlisted tag gives "0", matching no row.
    return it == rows_.end() || !tag.isValid() ? QStringLiteral("0") : it->Where();
}

QVariantList ListedRows::values(const QVariant& tag) const {
    const auto it = rows_.find(tag.toLongLong());
    return it == rows_.end() || !tag.isValid() ? QVariantList() : it->Values();
}

void ListedRows::remove(const QVariant& tag) {
    if (tag.isValid()) rows_.remove(tag.toLongLong());
}

bool ListedRows::deleteRow(fw::Database& db, const QString& table, const QVariant& tag) {
    // Cleared first, so a delete that fails outright never reports an earlier missing row.
    rowGone_ = false;
    if (!db.SQLExecute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where(tag)), values(tag)))
        return false;
    const fw::RecordSet deleted = db.SQLSelect(QStringLiteral("SELECT changes() AS Deleted"));
    if (deleted.IsNull()) return false;
    // changes() counts rows the connection's last statement deleted; 0 means the kept address
    // matched nothing.
    rowGone_ = deleted.Field("Deleted").StringValue() == QLatin1String("0");
    return !rowGone_;
}
