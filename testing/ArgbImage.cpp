/*
 * Prints the size, then one line per row of zero-padded eight-digit hex pixels, and restores the
 * stream's flags and fill afterwards.
 */
#include "ArgbImage.h"

#include <iomanip>

namespace e2e {

std::ostream& operator<<(std::ostream& out, const ArgbImage& image)
{
    out << image.width << 'x' << image.height;
    const auto flags = out.flags();
    const auto fill = out.fill();
    out << std::hex << std::setfill('0');
    for (int y = 0; y < image.height; ++y) {
        out << '\n';
        for (int x = 0; x < image.width; ++x)
            out << ' ' << std::setw(8) << image.At(x, y);
    }
    out.flags(flags);
    out.fill(fill);
    return out;
}

}  // namespace e2e
