// Where Documents and the application folder are, with the overrides the tests use.
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace fw::Folders {
namespace {
// A function-local static holds the override; an empty string means none is set.
QString& documentsOverride() {
    static QString path;
    return path;
}
QString& applicationOverride() {
    static QString path;
    return path;
}
} // namespace

QString Documents() {
    if (!documentsOverride().isEmpty()) return documentsOverride();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString ApplicationFolder() {
    if (!applicationOverride().isEmpty()) return applicationOverride();
    return QCoreApplication::applicationDirPath();
}

QString Resources() {
    return QDir(ApplicationFolder()).filePath("Resources");
}

void SetDocuments(const QString& path) {
    documentsOverride() = path;
}
void SetApplicationFolder(const QString& path) {
    applicationOverride() = path;
}

// Built on Documents, so SetDocuments moves the database path too.
QString DatabasePath() {
    return QDir(QDir(Documents()).filePath("Marrowvale Data")).filePath("QR5D.rsd");
}

QString BareChild(const QString& folder, const QString& name) {
    // Any ".." inside the name is refused, so "a..b" gives "" as well; both separator kinds are
    // checked on every platform.
    if (name.isEmpty() || name == "." || name.contains("..") || name.contains('/') || name.contains('\\') ||
        QDir::isAbsolutePath(name))
        return {};
    return QDir(folder).filePath(name);
}

} // namespace fw::Folders
