#pragma once

#include "Rect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace toolkit {

// A window's worth of 0xAARRGGBB pixels that a frame is composed into. It
// does not own its pixels: they are the window surface's own memory on the
// screen, or an OwnedFrameBuffer's in tests.
struct FrameBuffer {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;  // pixels from one row to the next

    std::uint32_t* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }
    std::uint32_t At(int x, int y) const { return Row(y)[x]; }
    Rect Bounds() const { return {0, 0, width, height}; }
};

class OwnedFrameBuffer {
public:
    OwnedFrameBuffer(int width, int height)
        : pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        , buffer_{pixels_.data(), width, height, width}
    {
    }
    OwnedFrameBuffer(const OwnedFrameBuffer&) = delete;
    OwnedFrameBuffer& operator=(const OwnedFrameBuffer&) = delete;

    FrameBuffer& Buffer() { return buffer_; }
    const FrameBuffer& Buffer() const { return buffer_; }

private:
    std::vector<std::uint32_t> pixels_;
    FrameBuffer buffer_;
};

}  // namespace toolkit
