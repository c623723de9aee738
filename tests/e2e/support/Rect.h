#pragma once

#include "Point.h"

#include <ostream>

namespace e2e {

// A rectangle in screen pixels: x, y is its top-left pixel.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;

    int Right() const { return x + width; }     // one past the last column
    int Bottom() const { return y + height; }   // one past the last row
    bool Contains(Point point) const
    {
        return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
    }
    Point Centre() const { return {x + width / 2, y + height / 2}; }
    // Screen point of the pixel at (dx, dy) inside the rectangle.
    Point At(int dx, int dy) const { return {x + dx, y + dy}; }
    Rect LeftHalf() const { return {x, y, width / 2, height}; }
    Rect RightHalf() const { return {x + width / 2, y, width - width / 2, height}; }
};

inline std::ostream& operator<<(std::ostream& out, const Rect& rect)
{
    return out << '(' << rect.x << ", " << rect.y << ") " << rect.width << 'x' << rect.height;
}

}  // namespace e2e
