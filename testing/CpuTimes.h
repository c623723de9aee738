#pragma once

#include <chrono>

namespace e2e {

// CPU time a process used, all its threads.
struct CpuTimes {
    std::chrono::nanoseconds user{};
    std::chrono::nanoseconds system{};

    std::chrono::nanoseconds Total() const { return user + system; }
};

}  // namespace e2e
