#pragma once

#include "Picture.h"

#include <cstdint>

namespace testing_support {

// A picture whose every pixel tells where it came from: which picture, and
// its own column and row. A frame composed from such pictures can be read
// back exactly.
toolkit::IPictureDisp MakeCodedPicture(int id, int width, int height);

constexpr std::uint32_t CodedPixel(int id, int column, int row)
{
    return 0xFF000000u | (static_cast<std::uint32_t>(id) << 22) | (static_cast<std::uint32_t>(row) << 11) | static_cast<std::uint32_t>(column);
}

}  // namespace testing_support
