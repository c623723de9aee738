#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace raytracer {

// 8-bit sRGB pixels, three bytes each, rows top to bottom without padding.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    RgbImage() = default;
    RgbImage(int w, int h)
        : width(w), height(h), bytes(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3u)
    {
    }

    std::uint8_t* Row(int y) { return bytes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3u; }
    const std::uint8_t* Row(int y) const
    {
        return bytes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3u;
    }
};

}  // namespace raytracer
