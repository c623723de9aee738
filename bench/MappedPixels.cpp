/*
 * Maps private anonymous memory, adding MAP_POPULATE for prefaulted pages. For huge pages it maps
 * 2 MB extra so the pixels can start on a 2 MB boundary. The destructor unmaps the whole mapping,
 * not just the pixels.
 */
#include "MappedPixels.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace bench {

namespace {
constexpr std::size_t HugePageBytes = std::size_t{2} << 20;
}

MappedPixels::MappedPixels(std::size_t bytes, Pages pages)
    : size_(bytes + (pages == Pages::Huge ? HugePageBytes : 0))
{
    int flags = MAP_PRIVATE | MAP_ANONYMOUS | (pages == Pages::Prefaulted ? MAP_POPULATE : 0);
    void* mapped = mmap(nullptr, size_, PROT_READ | PROT_WRITE, flags, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    mapping_ = static_cast<unsigned char*>(mapped);
    pixels_ = mapping_;
    if (pages == Pages::Huge) {
        auto address = reinterpret_cast<std::uintptr_t>(mapping_);
        // Example: an address 4096 bytes past a boundary moves the pixels forward by 2 MB - 4096;
        // an address already on a boundary gives 0 through the outer %.
        pixels_ = mapping_ + (HugePageBytes - address % HugePageBytes) % HugePageBytes;
        // Only advice: without huge pages the memory works the same.
        madvise(pixels_, bytes, MADV_HUGEPAGE);
    }
}

MappedPixels::~MappedPixels()
{
    munmap(mapping_, size_);
}

}  // namespace bench
