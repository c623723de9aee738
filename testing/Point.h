#pragma once

#include <ostream>

namespace e2e {

// A position in screen (root window) pixels.
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Point& point)
{
    return out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace e2e
