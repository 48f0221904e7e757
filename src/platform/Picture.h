// The project's pictures (skins, card backgrounds, splash and About pictures, radio-button
// images): each is loaded on first use from the Resources folder beside the program and kept for
// the rest of the run.
#pragma once

#include <QImage>
#include <QString>

namespace fw {

// The picture of that name: the file name + ".jpg" in fw::Folders::Resources(), or the bare name
// for the pictures whose files have no extension; `fileName` names the file where it differs
// from the picture's name. A picture that cannot be loaded comes back null and is tried again at
// its next use.
QImage ProjectPicture(const QString& name, const QString& fileName = {});

} // namespace fw
