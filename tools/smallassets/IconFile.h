#pragma once

#include "IconArtwork.h"

#include <cstdint>
#include <span>
#include <vector>

namespace smallassets {

struct IconImage {
    IndexedPicture picture;
    int bitCount = 4;  // 1 or 4 bits per pixel
};

// A Windows icon file (.ico) holding `images` in the given order, each an
// uncompressed device-independent bitmap with its AND mask.
std::vector<std::uint8_t> WriteIconFile(std::span<const IconImage> images);

}  // namespace smallassets
