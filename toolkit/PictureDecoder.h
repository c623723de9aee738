#pragma once

#include "Picture.h"

#include <cstdint>
#include <span>

namespace toolkit {

// Decodes a complete JPEG or GIF file held in memory. The format is told by
// the file's own signature. A file that cannot be decoded raises the
// run-time error, naming what went wrong.
IPictureDisp DecodePicture(std::span<const std::uint8_t> file);

// The same, for one format only.
IPictureDisp DecodeJpeg(std::span<const std::uint8_t> file);
IPictureDisp DecodeGif(std::span<const std::uint8_t> file);

}  // namespace toolkit
