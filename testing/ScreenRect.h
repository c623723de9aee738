#pragma once

#include "Point.h"

#include "Rect.h"

#include <ostream>

namespace e2e {

// A rectangle of screen pixels is the program's own kind of rectangle:
// left and top inclusive, right and bottom exclusive.
using Rect = toolkit::Rect;

// X describes a window by its corner and size.
constexpr Rect RectOfSize(int x, int y, int width, int height)
{
    return {x, y, x + width, y + height};
}

// The screen point of the pixel (dx, dy) inside `rect`.
constexpr Point At(const Rect& rect, int dx, int dy)
{
    return {rect.left + dx, rect.top + dy};
}

}  // namespace e2e

namespace toolkit {

// As "(128, 128) 1024x768" in failure messages. It lives in the
// rectangle's own namespace, where GoogleTest's printer looks for it.
inline std::ostream& operator<<(std::ostream& out, const Rect& rect)
{
    return out << '(' << rect.left << ", " << rect.top << ") " << rect.Width() << 'x' << rect.Height();
}

}  // namespace toolkit
