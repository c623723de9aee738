#pragma once

#include "ArgbImage.h"
#include "Point.h"
#include "XTypes.h"

#include <optional>
#include <ostream>

namespace e2e {

class Input;
class XServer;

// The pointer's cursor as the server shows it (XFixes): its picture and
// the hot spot, the pixel of it that points.
struct CursorImage {
    ArgbImage image;
    Point hotSpot;

    bool operator==(const CursorImage&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CursorImage& cursor);

// Shapes of X's cursor font (X11/cursorfont.h), without its macros.
enum class FontCursor : unsigned { Arrow = 2, CrossHair = 34, LeftPointer = 68, ThinCross = 130 };

// What the pointer looks like: now, wherever it is, and, for comparison,
// as one of the cursor font's shapes. Both are as the server draws them,
// after any cursor theme of the client library's.
class Cursors {
public:
    explicit Cursors(const XServer& server);

    std::optional<CursorImage> Current() const;
    // Shows `shape` over a small window of the harness's own at `where`
    // (override-redirect, so no window manager moves it), puts the pointer
    // there with `input` and returns what the server then shows; the
    // window is gone again afterwards.
    std::optional<CursorImage> OfFontShape(FontCursor shape, Point where, Input& input) const;

private:
    XDisplay* display_;
};

}  // namespace e2e
