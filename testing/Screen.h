#pragma once

#include "Image.h"
#include "PixelComparison.h"
#include "Poll.h"
#include "ScreenRect.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace e2e {

class XServer;

// The screen of an XServer as it is right now, read straight from the XWD
// file that Xvfb keeps with -fbdir (mapped into memory: a whole 1024 x 768
// window reads in well under a millisecond, fast enough to time how soon a
// change shows). Colours are 0xRRGGBB. Pixel-exact against what programs
// drew, except that Xvfb draws the cursor into it when the server shows one
// (XServerOptions::showCursor); by default it does not.
class Screen {
public:
    explicit Screen(const XServer& server);
    explicit Screen(const std::filesystem::path& xwdFile);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect Bounds() const { return RectOfSize(0, 0, width_, height_); }

    std::uint32_t Pixel(int x, int y) const;
    std::uint32_t Pixel(Point point) const { return Pixel(point.x, point.y); }
    Image Copy(Rect area) const;
    Image Copy() const { return Copy(Bounds()); }
    // Whole rows of `area`, one every `rowStep` from its top row down: a
    // quick sample for WaitForChange. Any repaint of a pan moves every row,
    // and a few dozen rows read in microseconds where the whole area takes
    // most of a millisecond, so a change is seen that much sooner.
    std::vector<Image> CopyRows(Rect area, int rowStep) const;

    // Does `area` show, pixel for pixel, what `image` holds (same area)?
    bool Shows(const Image& image) const;
    bool IsUniform(Rect area) const;
    PixelComparison Compare(Rect area, const PixelFunction& expected) const;
    PixelComparison Compare(const Image& expected) const;

    // Polls `done` every 2 ms; see e2e::WaitUntil.
    template <class Predicate>
    bool WaitUntil(Predicate&& done, Clock::duration timeout) const
    {
        return e2e::WaitUntil(done, timeout);
    }
    // Waits until `area` shows `expected`; returns the last comparison,
    // whose Matches() says whether it came in time and whose Describe()
    // says how it differed otherwise.
    PixelComparison WaitUntilMatches(Rect area, const PixelFunction& expected, Clock::duration timeout) const;
    // Waits until `area` has not changed for `quiet` and returns what it
    // settled on; nullopt when it kept changing until `timeout`.
    std::optional<Image> WaitUntilStable(Rect area, Clock::duration quiet, Clock::duration timeout) const;
    // The same, but a rest that `accepted` turns down is watched on until
    // `timeout`: a pause of the program (a loaded machine, the sanitizers)
    // can pass for rest, and so can the moment before it first reacts.
    // Returns the first accepted rest, else the last rest seen; nullopt
    // when the area never rested at all.
    std::optional<Image> WaitUntilStableOn(Rect area, Clock::duration quiet, Clock::duration timeout,
        const std::function<bool(const Image&)>& accepted) const;
    // When `before.Area()` was first seen no longer showing `before`,
    // polling every `interval` (small, for latency measurements): the time
    // is taken after the scan that saw the change, so it errs late, never
    // early. nullopt when nothing changed within `timeout`.
    std::optional<Clock::time_point> WaitForChange(const Image& before, Clock::duration timeout,
        Clock::duration interval = 100us) const;
    // The same for several areas (CopyRows): a change in any of them counts.
    std::optional<Clock::time_point> WaitForChange(std::span<const Image> before, Clock::duration timeout,
        Clock::duration interval = 100us) const;

private:
    void CheckArea(Rect area) const;
    const unsigned char* Row(int y) const { return pixels_ + static_cast<std::size_t>(y) * bytesPerLine_; }

    void* mapping_ = nullptr;
    std::size_t mappingSize_ = 0;
    const unsigned char* pixels_ = nullptr;
    std::size_t bytesPerLine_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace e2e
