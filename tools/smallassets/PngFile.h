#pragma once

#include "IconArtwork.h"

#include <cstdint>
#include <vector>

namespace smallassets {

// A PNG file (8-bit RGBA, not interlaced) of `picture`, clear where it is
// transparent. The image data go into stored deflate blocks: the picture
// is tiny, and this way the writer needs no compression library.
std::vector<std::uint8_t> WritePngFile(const IndexedPicture& picture);

}  // namespace smallassets
