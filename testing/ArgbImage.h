#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

namespace e2e {

// A small picture that a program handed to the X server, such as a
// cursor or a window icon: 0xAARRGGBB per pixel, row after row.
struct ArgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
    bool operator==(const ArgbImage&) const = default;
};

// As "32x32" followed by the image row by row in hex, for failure messages.
std::ostream& operator<<(std::ostream& out, const ArgbImage& image);

}  // namespace e2e
