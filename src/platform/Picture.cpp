// Project pictures, loaded once per file and kept.
#include "platform/Picture.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

namespace fw {

bool PictureTooLarge(QSize size) {
    return size.isValid() && qint64(size.width()) * size.height() > LargestPicturePixels;
}

QImage OpenPicture(const QString& path, QSize* declaredSize) {
    // Room for the largest picture at eight bytes a pixel (16-bit colour with alpha); the limit is
    // the reader's only one, and it is Qt's for the whole program.
    static const bool roomMade = [] {
        QImageReader::setAllocationLimit(int(LargestPicturePixels * 8 / (1024 * 1024)) + 1);
        return true;
    }();
    (void)roomMade;
    QImageReader reader(path);
    const QSize size = reader.size();
    if (declaredSize) *declaredSize = size;
    if (PictureTooLarge(size)) return {};
    return reader.read();
}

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
