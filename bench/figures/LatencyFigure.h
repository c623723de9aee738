#pragma once

#include "Durations.h"
#include "E2eSupport.h"

namespace figures {

using e2e::Clock;

// Pointer-to-screen latency: from an XTEST pointer motion, sent while the
// pan is at rest, to the first change of the window's pixels in Xvfb's
// framebuffer. The pointer goes in turn to the top and the bottom of the
// left view, then of the right, so every move pans (the row always
// changes) and both views' handlers are timed.
class LatencyFigure {
public:
    LatencyFigure(const e2e::Screen& screen, e2e::Input& input, e2e::Rect window);

    struct Result {
        e2e::Durations latencies;
        int unanswered = 0;  // moves after which nothing changed within 2 s
        int unsettled = 0;   // moves sent although the pan had not come to rest
    };
    Result Measure(int moves);

private:
    const e2e::Screen& screen_;
    e2e::Input& input_;
    e2e::Rect window_;
};

}  // namespace figures
