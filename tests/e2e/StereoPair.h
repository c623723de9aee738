#pragma once

#include <E2eSupport.h>

#include "Picture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace e2e {

// The program's two photographs, decoded here from the copies built into
// the program (with the toolkit's decoder, so that any pair the program
// carries is the reference), and what the window shows of them for a pan
// (xx, yy) in whole pixels: the left half Image2 from column xx and row
// yy, the right half Image1 from the same column and row, and the views'
// own colour wherever that runs past a photograph's edge.
class StereoPair {
public:
    static const StereoPair& Embedded();

    // The colour, 0xRRGGBB, at window pixel (column, row).
    std::uint32_t Shown(Point pan, int column, int row) const;
    // The same for the screen pixels of a window lying at `window`.
    PixelFunction InWindow(const Rect& window, Point pan) const;
    // Every pan within `radius` (across and down) of `around` that `shot`,
    // a copy of the whole window, shows exactly; in reading order.
    std::vector<Point> PansShownBy(const Image& shot, Point around, int radius) const;

    // For failure messages: the first pan anywhere in the photographs that
    // `shot` shows exactly,
    std::optional<Point> FindPan(const Image& shot) const;
    // and, when there is none, the pan within `radius` of `around` whose
    // picture differs least from `shot`, with how it differs.
    struct Nearest {
        Point pan;
        PixelComparison comparison;
    };
    Nearest NearestPan(const Image& shot, Point around, int radius) const;

private:
    StereoPair();
    bool IsShownBy(const Image& shot, Point pan) const;

    toolkit::IPictureDisp left_;
    toolkit::IPictureDisp right_;
};

}  // namespace e2e
