/*
 * Counts every global allocation by sending each form of operator new through two helpers. The
 * helpers record the request in two relaxed atomic counters and then take memory from malloc or
 * aligned_alloc. Each delete gives the memory back with free. The counters only ever grow, so
 * readers take differences. The nothrow forms wrap the same helpers and turn bad_alloc into null.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

namespace {

// Relaxed order is enough here: the counters are only added to and read as totals, and no other
// data is published through them.
std::atomic<std::uint64_t> allocations{0};
std::atomic<std::uint64_t> bytes{0};

void* Allocate(std::size_t size)
{
    // The request is recorded before memory is sought, so a failed request still counts. A size of
    // 0 counts as one allocation of 0 bytes.
    AllocationCounter::Record(size);
    // malloc(0) may give null; operator new must give a unique pointer.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    AllocationCounter::Record(size);
    auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    std::size_t rounded = (size + align - 1) / align * align;
    // A size of 0 rounds to 0, so one alignment's worth is asked for instead.
    if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded))
        return memory;
    throw std::bad_alloc();
}

}  // namespace

std::uint64_t AllocationCounter::Allocations()
{
    return allocations.load(std::memory_order_relaxed);
}

std::uint64_t AllocationCounter::Bytes()
{
    return bytes.load(std::memory_order_relaxed);
}

// This runs inside operator new, so it must not allocate; an atomic fetch_add does not.
void AllocationCounter::Record(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(size, std::memory_order_relaxed);
}

}  // namespace bench

// The replaced global allocation functions: every form of new, and the
// deletes that free what they gave. Nothing else in the program knows.

void* operator new(std::size_t size) { return bench::Allocate(size); }
void* operator new[](std::size_t size) { return bench::Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return bench::AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return bench::AllocateAligned(size, alignment); }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // The nothrow forms catch the bad_alloc thrown by the shared helper and return null instead.
    try {
        return bench::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return bench::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    try {
        return bench::AllocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    try {
        return bench::AllocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}

// Memory from aligned_alloc may also be freed with free, so one call serves every form; the size
// and alignment arguments are ignored.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
