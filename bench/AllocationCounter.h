#pragma once

#include <cstddef>
#include <cstdint>

namespace bench {

// How many times the program has asked the global operator new for memory,
// on any thread, and how many bytes in all. The benchmark program replaces
// the global operator new and delete (AllocationCounter.cpp) to count.
// Figures take the difference across the timed loop and divide it by the
// iterations, so "0 per pass" means the loop itself never allocates.
class AllocationCounter {
public:
    static std::uint64_t Allocations();
    static std::uint64_t Bytes();

    // Called by the replaced operator new only.
    static void Record(std::size_t bytes);
};

}  // namespace bench
