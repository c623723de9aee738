#pragma once

#include "Picture.h"

#include <cstdint>
#include <span>

namespace toolkit {

// Decodes one image of a Windows icon file (.ico) held in memory: the one
// that is `wantedSize` pixels square with `wantedBitCount` bits per pixel.
// Palette images of 1, 4 or 8 bits per pixel are understood, each with its
// AND mask: pixels the mask marks come out transparent (alpha 0), all
// others opaque. A malformed file, or one without the wanted image, raises
// the run-time error with Status::DecodeFailed.
IPictureDisp DecodeIconImage(std::span<const std::uint8_t> icoFile, int wantedSize, int wantedBitCount);

}  // namespace toolkit
