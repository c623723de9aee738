#pragma once

#include "E2eSupport.h"

#include <cstdint>
#include <random>
#include <string>

namespace stress {

// Pointer motion as fast as a person never could: XTEST motion events to
// random places in an area of the screen, sent in batches on a connection
// of its own, so that no round trip to the server paces them.
class PointerStorm {
public:
    PointerStorm(const std::string& displayName, e2e::Rect area, std::uint32_t seed);
    ~PointerStorm();
    PointerStorm(const PointerStorm&) = delete;
    PointerStorm& operator=(const PointerStorm&) = delete;

    // Queues `count` motion events and sends them off (XFlush).
    void Send(int count);
    // Waits until the server has handled everything sent so far.
    void Sync();
    long long Sent() const { return sent_; }

private:
    e2e::XDisplay* display_;
    e2e::Rect area_;
    std::mt19937 random_;
    long long sent_ = 0;
};

}  // namespace stress
