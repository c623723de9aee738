#include "PixelPages.h"

#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace toolkit {

namespace {
constexpr std::size_t HugePage = std::size_t{2} << 20;
}

void* AllocatePixelPages(std::size_t bytes)
{
    // A photograph's pixels fill thousands of fresh pages at start-up, and
    // on a virtual machine the page faults cost several times the decoding
    // itself: 2 MiB-aligned memory lets the kernel back it with huge pages.
    std::size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
    void* memory = std::aligned_alloc(HugePage, rounded);
    if (memory == nullptr)
        throw std::bad_alloc();
    // Only advice: without huge pages the buffer works the same. The part
    // of the last huge page that the picture does not fill keeps small
    // pages, so it costs no memory.
    madvise(memory, bytes / HugePage * HugePage, MADV_HUGEPAGE);
    return memory;
}

void FreePixelPages(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

}  // namespace toolkit
