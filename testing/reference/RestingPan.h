#pragma once

#include "E2eSupport.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <vector>

namespace e2e {

// Where the pan comes to rest with the pointer resting at window point p.
// Each pointer-move over a view sets the pan to where the pointer lies in
// the view divided by d; the view then moves under the resting pointer,
// which reports again, so the pan eases towards p / (d - 1). Views are
// placed at whole pixels, so the pan stops at a whole offset R from which
// the next report leads nowhere else: R is (p + R) / d rounded, so
// R = p / (d - 1) + e * d / (d - 1) with |e| <= 1/2. Across that is within
// 0.995 of a pixel, down within 1.32 pixels; the small addition allows for
// the single precision in which the views hold their edges.
struct RestingPan {
    static constexpr double AcrossDivisor = 2.01;
    static constexpr double DownDivisor = 1.61;

    double x = 0;
    double y = 0;

    static constexpr double Tolerance(double divisor) { return 0.5 * divisor / (divisor - 1) + 1e-3; }
    static RestingPan For(Point pointer)
    {
        return {pointer.x / (AcrossDivisor - 1), pointer.y / (DownDivisor - 1)};
    }

    Point Rounded() const { return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))}; }
    bool Allows(const Point& pan) const
    {
        return std::abs(pan.x - x) <= Tolerance(AcrossDivisor) && std::abs(pan.y - y) <= Tolerance(DownDivisor);
    }
    bool AllowsAny(const std::vector<Point>& pans) const
    {
        return std::any_of(pans.begin(), pans.end(), [this](const Point& pan) { return Allows(pan); });
    }
};

// As "(693.07 +- 1.00, 491.80 +- 1.32)" in failure messages.
inline std::ostream& operator<<(std::ostream& out, const RestingPan& rest)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << '(' << rest.x << " +- "
         << RestingPan::Tolerance(RestingPan::AcrossDivisor) << ", " << rest.y << " +- "
         << RestingPan::Tolerance(RestingPan::DownDivisor) << ')';
    return out << text.str();
}

}  // namespace e2e
