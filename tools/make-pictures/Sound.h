// The program's start-up chime, drawn from code like its pictures.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace pictures {

// A soft three-note bell, as 16-bit samples at 22,050 a second.
std::vector<int16_t> chime();
// The samples as an AIFF file: 16-bit big-endian PCM, mono.
QByteArray aiff(const std::vector<int16_t>& samples);

} // namespace pictures
