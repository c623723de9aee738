#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace smallassets {

// An RGB colour as stored in a palette.
struct PaletteColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// The 16 colours of the Windows VGA palette, in its standard order.
extern const std::array<PaletteColour, 16> VgaPalette;
// Black and white, for the monochrome icon image.
extern const std::array<PaletteColour, 2> MonochromePalette;

// A square palette picture with a transparency mask, rows top to bottom.
struct IndexedPicture {
    int size = 0;
    std::vector<PaletteColour> palette;
    std::vector<std::uint8_t> indices;  // size * size palette indices
    std::vector<bool> transparent;      // size * size; true where nothing is drawn
};

// The program's emblem: a white sheet of paper at a slant, with a cyan band
// along its upper edge and a grey shadow under its right end, on nothing.
// `size` is the edge in pixels; the drawing scales with it.
IndexedPicture DrawIcon16Colours(int size);
// The same drawing in black and white only.
IndexedPicture DrawIconMonochrome(int size);

}  // namespace smallassets
