/*
 * Holds a screen copy whose pixel count must equal the area's, which At relies on, and writes it
 * out as a binary PPM.
 */
#include "Image.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace e2e {

Image::Image(Rect area, std::vector<std::uint32_t> pixels)
    : area_(area)
    , pixels_(std::move(pixels))
{
    if (pixels_.size() != static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height()))
        throw std::invalid_argument("Image: pixel count does not match the area");
}

void Image::WritePpm(const std::filesystem::path& path) const
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << area_.Width() << ' ' << area_.Height() << "\n255\n";
    for (const std::uint32_t colour : pixels_) {
        // Each 0xRRGGBB pixel becomes the three bytes R, G, B, and each cast keeps only the low
        // byte of its shift.
        const char rgb[3] = {static_cast<char>(colour >> 16), static_cast<char>(colour >> 8), static_cast<char>(colour)};
        out.write(rgb, sizeof rgb);
    }
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace e2e
