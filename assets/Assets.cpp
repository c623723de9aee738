/*
 * Each accessor returns a span from a begin symbol to its end symbol. The symbols are declared
 * with C linkage, so the names are used exactly as written. A span only views those bytes and
 * copies nothing.
 */
#include "Assets.h"

extern "C" {
extern const std::uint8_t tamsidor_image1_begin[], tamsidor_image1_end[];
extern const std::uint8_t tamsidor_image2_begin[], tamsidor_image2_end[];
extern const std::uint8_t tamsidor_background_begin[], tamsidor_background_end[];
extern const std::uint8_t tamsidor_icon_begin[], tamsidor_icon_end[];
}

namespace assets {

std::span<const std::uint8_t> Image1Photograph() { return {tamsidor_image1_begin, tamsidor_image1_end}; }
std::span<const std::uint8_t> Image2Photograph() { return {tamsidor_image2_begin, tamsidor_image2_end}; }
std::span<const std::uint8_t> BackgroundPicture() { return {tamsidor_background_begin, tamsidor_background_end}; }
std::span<const std::uint8_t> ProgramIcon() { return {tamsidor_icon_begin, tamsidor_icon_end}; }

}  // namespace assets
