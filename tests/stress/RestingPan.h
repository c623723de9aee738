#pragma once

#include <E2eSupport.h>

#include <cmath>
#include <vector>

namespace stress {

// Where the pan comes to rest with the pointer resting at window point p:
// each report of the pointer's place in a view moves the pan to
// (p + pan) / d, so it settles at p / (d - 1), that is p / 1.01 across and
// p / 0.61 down. The views are placed at whole pixels, which leaves the
// pan up to one pixel off across and two down.
struct RestingPan {
    static constexpr double AcrossDivisor = 2.01;
    static constexpr double DownDivisor = 1.61;
    static constexpr double AcrossTolerance = 1;
    static constexpr double DownTolerance = 2;

    double x = 0;
    double y = 0;

    static RestingPan For(e2e::Point pointer)
    {
        return {pointer.x / (AcrossDivisor - 1), pointer.y / (DownDivisor - 1)};
    }
    e2e::Point Rounded() const { return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))}; }
    bool Allows(e2e::Point pan) const
    {
        return std::abs(pan.x - x) <= AcrossTolerance && std::abs(pan.y - y) <= DownTolerance;
    }
};

}  // namespace stress
