#pragma once

#include <cstddef>

namespace toolkit {

// Memory for a large picture buffer, in whatever way the platform fills
// many fresh pages fastest. `bytes` is at least the huge-page size.
void* AllocatePixelPages(std::size_t bytes);
void FreePixelPages(void* memory, std::size_t bytes) noexcept;

}  // namespace toolkit
