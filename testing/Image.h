#pragma once

#include "ScreenRect.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace e2e {

// A copy of a rectangle of the screen, 0xRRGGBB per pixel, row after row.
class Image {
public:
    Image(Rect area, std::vector<std::uint32_t> pixels);

    Rect Area() const { return area_; }
    // The pixel at screen position (x, y), which must lie inside Area().
    std::uint32_t At(int x, int y) const
    {
        return pixels_[static_cast<std::size_t>(y - area_.top) * static_cast<std::size_t>(area_.Width())
            + static_cast<std::size_t>(x - area_.left)];
    }
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
    bool operator==(const Image&) const = default;

    // Writes a binary PPM, to look at after a failure.
    void WritePpm(const std::filesystem::path& path) const;

private:
    Rect area_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace e2e
