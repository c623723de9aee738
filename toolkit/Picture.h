#pragma once

#include "PixelAllocator.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace toolkit {

// A decoded picture, immutable once made. Pixels are 32-bit 0xAARRGGBB
// words, row after row with no padding: the same layout as the window's
// frame buffer, so drawing a picture is a plain copy of its rows.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t, PixelAllocator<std::uint32_t>> pixels;
    // When set, pixels whose alpha byte is 0 are transparent and let what
    // lies beneath show through; every other pixel is opaque.
    bool hasTransparency = false;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};

// A counted reference to a picture. Views and the picture store share one
// decoded picture this way; none of them ever copies its pixels.
using IPictureDisp = std::shared_ptr<const Picture>;

constexpr std::uint32_t OpaqueBlack = 0xFF000000u;
constexpr std::uint32_t AlphaMask = 0xFF000000u;

}  // namespace toolkit
