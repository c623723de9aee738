/*
 * Walks a rectangle row by row, comparing the expected and actual colours with the top byte masked
 * off. Every mismatch is counted, but only the first ReportedMismatches are kept. Describe formats
 * the count, the area and those pixels as a failure message.
 */
#include "PixelComparison.h"

#include <cstdio>
#include <sstream>

namespace e2e {
namespace {

std::string Hex(std::uint32_t colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%06x", colour);
    return text;
}

}  // namespace

PixelComparison PixelComparison::Of(Rect area, const PixelFunction& expected, const PixelFunction& actual)
{
    PixelComparison result;
    result.area_ = area;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // Masking to 24 bits makes functions that return 0xAARRGGBB compare equal on colour
            // alone.
            const std::uint32_t want = expected(x, y) & 0xFFFFFFu;
            const std::uint32_t got = actual(x, y) & 0xFFFFFFu;
            if (want == got)
                continue;
            ++result.mismatchCount_;
            if (result.firstMismatches_.size() < ReportedMismatches)
                result.firstMismatches_.push_back({{x, y}, want, got});
        }
    }
    return result;
}

std::string PixelComparison::Describe() const
{
    std::ostringstream text;
    // Width times height is computed in size_t, so the total of a large area cannot overflow int;
    // 1024 x 768 gives 786432.
    const auto total = static_cast<std::size_t>(area_.Width()) * static_cast<std::size_t>(area_.Height());
    text << mismatchCount_ << " of " << total << " pixels differ in " << area_;
    if (!firstMismatches_.empty()) {
        text << "; first:";
        for (const auto& mismatch : firstMismatches_)
            text << "\n  " << mismatch.position << " expected " << Hex(mismatch.expected) << " actual "
                 << Hex(mismatch.actual);
    }
    return text.str();
}

}  // namespace e2e
