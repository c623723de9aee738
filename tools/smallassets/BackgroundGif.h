#pragma once

#include <cstdint>
#include <vector>

namespace smallassets {

// The window's background picture: a GIF89a of 2 x 2 opaque black pixels,
// drawn with entry 40 of a 256-entry global colour table, whose graphic
// control extension names entry 16 as the transparent one.
std::vector<std::uint8_t> WriteBackgroundGif();

}  // namespace smallassets
