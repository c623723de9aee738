#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

#include <sys/mman.h>

namespace toolkit {

// Allocates picture pixels. A photograph's pixels fill thousands of fresh
// pages at start-up, and on a virtual machine the page faults cost several
// times the decoding itself; large buffers therefore go to 2 MiB-aligned
// memory that the kernel may back with huge pages. Elements are left
// uninitialised when a buffer grows, since the decoder writes every one.
template<typename T>
class PixelAllocator {
public:
    using value_type = T;

    PixelAllocator() = default;
    template<typename U>
    PixelAllocator(const PixelAllocator<U>&) noexcept {}

    T* allocate(std::size_t count)
    {
        std::size_t bytes = count * sizeof(T);
        if (bytes < HugePage)
            return static_cast<T*>(::operator new(bytes));
        std::size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
        void* memory = std::aligned_alloc(HugePage, rounded);
        if (memory == nullptr)
            throw std::bad_alloc();
        // Only advice: without huge pages the buffer works the same. The
        // part of the last huge page that the picture does not fill keeps
        // small pages, so it costs no memory.
        madvise(memory, bytes / HugePage * HugePage, MADV_HUGEPAGE);
        return static_cast<T*>(memory);
    }

    void deallocate(T* memory, std::size_t count) noexcept
    {
        if (count * sizeof(T) < HugePage)
            ::operator delete(memory);
        else
            std::free(memory);
    }

    template<typename U, typename... Args>
    void construct(U* place, Args&&... args)
    {
        if constexpr (sizeof...(Args) == 0)
            ::new (static_cast<void*>(place)) U;
        else
            ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }

    template<typename U>
    bool operator==(const PixelAllocator<U>&) const noexcept { return true; }

private:
    static constexpr std::size_t HugePage = std::size_t{2} << 20;
};

}  // namespace toolkit
