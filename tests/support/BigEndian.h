#pragma once

#include <cstdint>
#include <vector>

namespace testing_support {

// JPEG markers and Exif's TIFF headers as test files write them: most
// significant byte first.
inline void PutBig16(std::vector<std::uint8_t>& out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

inline void PutBig32(std::vector<std::uint8_t>& out, unsigned value)
{
    PutBig16(out, value >> 16);
    PutBig16(out, value & 0xFFFF);
}

}  // namespace testing_support
