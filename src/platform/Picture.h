// The project's pictures (skins, card backgrounds, splash and About pictures, radio-button
// images): each is loaded on first use from the Resources folder beside the program and kept for
// the rest of the run. And pictures opened from files the user placed: a question's photo.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace fw {

// The largest picture the program opens from a file, in pixels: above any phone's photo.
inline constexpr qint64 LargestPicturePixels = 100'000'000;

// A picture file opened as the picture it holds, up to LargestPicturePixels (Qt's reader alone
// refuses anything over 128 MB of memory, which an 8000 x 6000 photo passes). Null when the file
// is missing, holds no picture, or a larger one; `declaredSize`, when given, receives the size the
// file's header declares (empty when it declares none), so that a caller can tell a picture too
// large from a file that is none.
QImage OpenPicture(const QString& path, QSize* declaredSize = nullptr);

// Whether a picture of that size is more than the program opens.
bool PictureTooLarge(QSize size);

// The picture of that name: the file name + ".jpg" in fw::Folders::Resources(), or the bare name
// for the pictures whose files have no extension; `fileName` names the file where it differs
// from the picture's name. A picture that cannot be loaded comes back null and is tried again at
// its next use.
QImage ProjectPicture(const QString& name, const QString& fileName = {});

} // namespace fw
