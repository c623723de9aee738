#pragma once

#include "ScreenRect.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace e2e {

// A colour as 0xRRGGBB.
using PixelFunction = std::function<std::uint32_t(int x, int y)>;

struct PixelMismatch {
    Point position;
    std::uint32_t expected = 0;
    std::uint32_t actual = 0;
};

// The outcome of comparing a rectangle of pixels: how many differ and the
// first few of them, in reading order, for a failure message that says
// where and how the picture is wrong.
class PixelComparison {
public:
    static constexpr std::size_t ReportedMismatches = 8;

    // Compares every pixel of `area` (screen coordinates).
    static PixelComparison Of(Rect area, const PixelFunction& expected, const PixelFunction& actual);

    bool Matches() const { return mismatchCount_ == 0; }
    std::size_t MismatchCount() const { return mismatchCount_; }
    const std::vector<PixelMismatch>& FirstMismatches() const { return firstMismatches_; }
    // E.g. "3 of 786432 pixels differ in (128, 128) 1024x768; first:
    // (130, 140) expected 0x203040 actual 0x203041, ...".
    std::string Describe() const;

private:
    Rect area_;
    std::size_t mismatchCount_ = 0;
    std::vector<PixelMismatch> firstMismatches_;
};

}  // namespace e2e
