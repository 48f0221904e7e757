// Where a question's picture and video lie: the folders "Pictures" and "Video" beside the program,
// the question's row holding only the file's bare name. Every window that shows, previews or
// stores one finds it here, so that a name never reaches outside its folder.
#pragma once

#include <QString>

namespace questionset {

enum class QuestionFileKind { Picture, Video };

// The folder of that kind of file: "Pictures" or "Video" in the application folder.
QString questionFolder(QuestionFileKind kind);

// The file a stored name stands for inside its folder; "" for a name that is empty or reaches
// elsewhere (absolute, holding a path separator or ".."), which opens nothing.
QString questionFile(QuestionFileKind kind, const QString& name);

// The name to store for a chosen file: its bare name when the file lies directly in the folder of
// its kind and that name finds it again there; "" when it lies elsewhere (a folder below
// included) or its name would not find it again.
QString storableName(QuestionFileKind kind, const QString& chosenPath);

} // namespace questionset
