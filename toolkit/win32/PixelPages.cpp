#include "PixelPages.h"

#include <new>

namespace toolkit {

// Windows gives large pages only to processes holding a privilege that a
// desktop program does not have; plain memory it is.
void* AllocatePixelPages(std::size_t bytes)
{
    return ::operator new(bytes);
}

void FreePixelPages(void* memory, std::size_t) noexcept
{
    ::operator delete(memory);
}

}  // namespace toolkit
