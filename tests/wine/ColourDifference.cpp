/*
 * Measures how far a screenshot lies from an expected image, using the three low bytes of each
 * pixel as channels. It records the mean absolute channel difference, the largest one, and where
 * that largest difference first occurs.
 */
#include "ColourDifference.h"

#include <cstdlib>
#include <iomanip>

namespace e2e {

ColourDifference ColourDifference::Of(const Image& shot, const PixelFunction& expected)
{
    ColourDifference difference;
    const Rect area = shot.Area();
    long long total = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const std::uint32_t want = expected(x, y);
            const std::uint32_t got = shot.At(x, y);
            // Bits 0–7, 8–15 and 16–23 are the channels; the top byte is never compared.
            for (int shift : {0, 8, 16}) {
                const int channel = std::abs(static_cast<int>((want >> shift) & 0xFF) - static_cast<int>((got >> shift) & 0xFF));
                total += channel;
                // The comparison is strictly greater, so among equal largest differences the first
                // in row-major order keeps its place.
                if (channel > difference.largest) {
                    difference.largest = channel;
                    difference.largestAt = {x, y};
                }
            }
        }
    }
    const long long samples = 3LL * area.Width() * area.Height();
    // A 2 x 1 area gives 6 samples; an empty area gives a mean of 0 instead of dividing by zero.
    difference.mean = samples > 0 ? static_cast<double>(total) / static_cast<double>(samples) : 0;
    return difference;
}

std::ostream& operator<<(std::ostream& out, const ColourDifference& difference)
{
    // std::fixed and the precision of 3 stay set on out after this returns.
    return out << std::fixed << std::setprecision(3) << "mean " << difference.mean << " levels, largest "
               << difference.largest << " at " << difference.largestAt;
}

}  // namespace e2e
