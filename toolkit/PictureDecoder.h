#pragma once

#include "Picture.h"

#include <cstdint>
#include <span>

namespace toolkit {

// Decodes a complete JPEG or GIF file held in memory. The format is told by
// the file's own signature. A file that cannot be decoded raises the
// run-time error, naming what went wrong.
//
// Each platform decodes with its own libraries; which implementation a
// program gets is decided by the build. Pixel geometry is exact on every
// platform, while colours may differ by the decoder's rounding and chroma
// upsampling.
IPictureDisp DecodePicture(std::span<const std::uint8_t> file);

}  // namespace toolkit
