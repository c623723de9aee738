#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

namespace e2e {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Polls `done` until it returns true or `timeout` has passed; true when it
// did. It is asked once more at the deadline, so a condition that became
// true while the caller slept is never reported as a timeout.
template <class Predicate>
bool WaitUntil(Predicate&& done, Clock::duration timeout, Clock::duration interval = 2ms)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (done())
            return true;
        const auto now = Clock::now();
        if (now >= deadline)
            return false;
        std::this_thread::sleep_for(std::min<Clock::duration>(interval, deadline - now));
    }
}

}  // namespace e2e
