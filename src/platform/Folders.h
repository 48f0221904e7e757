// The folders the program reads and writes: the user's Documents folder and the application
// folder (the folder of the executable, never the working directory), which holds the pictures,
// videos, start-up sound and dictionary. Tests point both at temporary folders.
#pragma once

#include <QString>

namespace fw::Folders {

QString Documents();
QString ApplicationFolder();
// The project pictures' folder: "Resources" in the application folder.
QString Resources();

// Overrides for tests; an empty path restores the standard folder.
void SetDocuments(const QString& path);
void SetApplicationFolder(const QString& path);

// The path of a file named by the database inside `folder`. A name read from a row is a bare
// name: one that is empty, absolute, or holds a path separator or ".." gives "" (opens nothing).
QString BareChild(const QString& folder, const QString& name);

} // namespace fw::Folders
