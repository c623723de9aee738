#include "IconArtwork.h"

#include <cmath>
#include <numbers>

namespace smallassets {

const std::array<PaletteColour, 16> VgaPalette = {{
    {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
}};

const std::array<PaletteColour, 2> MonochromePalette = {{{0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF}}};

namespace {

enum class Part { Nothing, Shadow, Outline, Band, Paper };

// The drawing is laid out on a 32 x 32 grid and sampled at pixel centres:
// a sheet 24 x 16 with its centre at (15.5, 15), turned so its right end
// is raised by 14 degrees.
constexpr double HalfWidth = 12.0;
constexpr double HalfHeight = 8.0;
const double SlantCos = std::cos(-14.0 * std::numbers::pi / 180.0);
const double SlantSin = std::sin(-14.0 * std::numbers::pi / 180.0);

// Position across (s) and down (t) the sheet, from its centre.
void SheetCoordinates(double x, double y, double& s, double& t)
{
    const double dx = x - 15.5;
    const double dy = y - 15.0;
    s = dx * SlantCos + dy * SlantSin;
    t = -dx * SlantSin + dy * SlantCos;
}

bool OnSheet(double x, double y)
{
    double s = 0.0;
    double t = 0.0;
    SheetCoordinates(x, y, s, t);
    return std::abs(s) <= HalfWidth && std::abs(t) <= HalfHeight;
}

bool InBand(double x, double y)
{
    double s = 0.0;
    double t = 0.0;
    SheetCoordinates(x, y, s, t);
    return t < -HalfHeight + 4.5;
}

// The shadow: the sheet moved down and right, only under its right end.
bool InShadow(double x, double y)
{
    double s = 0.0;
    double t = 0.0;
    SheetCoordinates(x - 1.5, y - 3.0, s, t);
    return OnSheet(x - 1.5, y - 3.0) && s > 1.0;
}

std::vector<Part> Layout(int size)
{
    const double scale = 32.0 / size;
    const auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size && OnSheet((x + 0.5) * scale, (y + 0.5) * scale);
    };
    std::vector<Part> parts(static_cast<std::size_t>(size * size), Part::Nothing);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double cx = (x + 0.5) * scale;
            const double cy = (y + 0.5) * scale;
            Part& part = parts[static_cast<std::size_t>(y * size + x)];
            if (inside(x, y)) {
                // At 32 pixels, any of the eight neighbours outside makes an
                // outline pixel, so the outline stays connected along the
                // slanted edges; at 16 that would leave little paper, so
                // only the four nearest count.
                bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
                if (size >= 32)
                    edge = edge || !inside(x - 1, y - 1) || !inside(x + 1, y - 1) || !inside(x - 1, y + 1) ||
                           !inside(x + 1, y + 1);
                part = edge ? Part::Outline : InBand(cx, cy) ? Part::Band : Part::Paper;
            } else if (InShadow(cx, cy)) {
                part = Part::Shadow;
            }
        }
    return parts;
}

}  // namespace

IndexedPicture DrawIcon16Colours(int size)
{
    constexpr std::uint8_t black = 0;
    constexpr std::uint8_t darkGrey = 8;
    constexpr std::uint8_t cyan = 14;
    constexpr std::uint8_t white = 15;
    IndexedPicture picture{size, {VgaPalette.begin(), VgaPalette.end()}, {}, {}};
    for (const Part part : Layout(size)) {
        picture.transparent.push_back(part == Part::Nothing);
        switch (part) {
        case Part::Nothing: picture.indices.push_back(black); break;
        case Part::Shadow: picture.indices.push_back(darkGrey); break;
        case Part::Outline: picture.indices.push_back(black); break;
        case Part::Band: picture.indices.push_back(cyan); break;
        case Part::Paper: picture.indices.push_back(white); break;
        }
    }
    return picture;
}

IndexedPicture DrawIconMonochrome(int size)
{
    constexpr std::uint8_t black = 0;
    constexpr std::uint8_t white = 1;
    IndexedPicture picture{size, {MonochromePalette.begin(), MonochromePalette.end()}, {}, {}};
    const std::vector<Part> parts = Layout(size);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const int x = static_cast<int>(i) % size;
        const int y = static_cast<int>(i) / size;
        const Part part = parts[i];
        // Grey becomes a checkerboard of black and see-through pixels.
        const bool shadowDot = part == Part::Shadow && (x + y) % 2 == 0;
        picture.transparent.push_back(part == Part::Nothing || (part == Part::Shadow && !shadowDot));
        picture.indices.push_back(part == Part::Paper ? white : black);
    }
    return picture;
}

}  // namespace smallassets
