#pragma once

#include <algorithm>

namespace toolkit {

// A rectangle of whole pixels: left and top inclusive, right and bottom
// exclusive, so width is right - left.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }

    Rect Intersect(const Rect& other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right), std::min(bottom, other.bottom)};
    }

    // The smallest rectangle holding both; an empty side adds nothing.
    Rect BoundingUnion(const Rect& other) const
    {
        if (IsEmpty())
            return other;
        if (other.IsEmpty())
            return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right), std::max(bottom, other.bottom)};
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace toolkit
