// A question's picture and video files beside the program.
#include "questionset/QuestionFiles.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>

namespace questionset {

QString questionFolder(QuestionFileKind kind) {
    return QDir(fw::Folders::ApplicationFolder())
        .filePath(kind == QuestionFileKind::Picture ? "Pictures" : "Video");
}

QString questionFile(QuestionFileKind kind, const QString& name) {
    return fw::Folders::BareChild(questionFolder(kind), name);
}

// The folders are compared resolved, so that a link to the folder, or a path that goes out and
// back in, counts as the folder.
QString storableName(QuestionFileKind kind, const QString& chosenPath) {
    const QFileInfo chosen(chosenPath);
    const QString name = chosen.fileName();
    if (!chosen.isFile() || name != name.trimmed() || questionFile(kind, name).isEmpty()) return {};
    const QString folder = QFileInfo(questionFolder(kind)).canonicalFilePath();
    const QString chosenFolder = QFileInfo(chosen.absolutePath()).canonicalFilePath();
    if (folder.isEmpty() || chosenFolder != folder) return {};
    return name;
}

} // namespace questionset
