#pragma once

// The pictures that the program carries inside its executable. Each is the
// complete file as it lies in assets/, so nothing is read at run time.

#include <cstdint>
#include <span>

namespace assets {

// The earlier shot of the stereo pair: shown in the right view.
std::span<const std::uint8_t> Image1Photograph();
// The later shot of the stereo pair: shown in the left view.
std::span<const std::uint8_t> Image2Photograph();
// The window's 2 x 2 background picture (GIF89a).
std::span<const std::uint8_t> BackgroundPicture();
// The program's icon group (Windows .ico).
std::span<const std::uint8_t> ProgramIcon();

}  // namespace assets
