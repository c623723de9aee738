#pragma once

#include "PixelPages.h"

#include <cstddef>
#include <new>
#include <utility>

namespace toolkit {

// Allocates picture pixels. Buffers of a photograph's size go to the
// platform's large-buffer memory (PixelPages.h), small ones to the heap.
// Elements are left uninitialised when a buffer grows, since the decoder
// writes every one.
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
        if (bytes < LargeBuffer)
            return static_cast<T*>(::operator new(bytes));
        return static_cast<T*>(AllocatePixelPages(bytes));
    }

    void deallocate(T* memory, std::size_t count) noexcept
    {
        std::size_t bytes = count * sizeof(T);
        if (bytes < LargeBuffer)
            ::operator delete(memory);
        else
            FreePixelPages(memory, bytes);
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
    // One huge page: smaller buffers could not use one anyway.
    static constexpr std::size_t LargeBuffer = std::size_t{2} << 20;
};

}  // namespace toolkit
