#pragma once

#include <cstdint>
#include <vector>

namespace testing_support {

// A baseline greyscale JPEG whose every pixel is `grey`, written here so
// that decoder tests need no encoder library on any platform. Every 8 x 8
// block carries its level in the DC coefficient alone (quantiser 1), so any
// correct decoder gives `grey` back exactly.
std::vector<std::uint8_t> EncodeFlatJpeg(int width, int height, std::uint8_t grey);

}  // namespace testing_support
