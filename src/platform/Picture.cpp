// Project pictures, loaded once per file and kept.
#include "platform/Picture.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace fw {

QImage ProjectPicture(const QString& name, const QString& fileName) {
    // Kept by file path, so a test that points the program at another folder loads afresh.
    static QHash<QString, QImage> loaded;
    const QDir folder(Folders::Resources());
    QStringList candidates;
    if (!fileName.isEmpty())
        candidates << fileName;
    else
        candidates << name + ".jpg" << name;
    for (const QString& candidate : candidates) {
        const QString path = Folders::BareChild(folder.path(), candidate);
        if (path.isEmpty()) continue;
        if (auto found = loaded.constFind(path); found != loaded.constEnd()) return *found;
        if (!QFileInfo(path).isFile()) continue;
        QImage picture(path);
        if (picture.isNull()) continue;
        loaded.insert(path, picture);
        return picture;
    }
    return {};
}

} // namespace fw
