#pragma once

#include "E2eSupport.h"

#include <optional>

namespace figures {

using e2e::Clock;

// How long the pan takes to ease to rest after a long pointer move: the
// pointer rests at `from` until the window is still, then jumps to `to`
// and stays. Every distinct frame the framebuffer shows from then on is
// counted, until nothing has changed for half a second.
class EasingFigure {
public:
    EasingFigure(const e2e::Screen& screen, e2e::Input& input, e2e::Rect window);

    struct Result {
        int frames = 0;
        Clock::duration time{};  // from the move to the last change
    };
    // nullopt when the window was still changing after 10 s.
    std::optional<Result> Measure(e2e::Point from, e2e::Point to);

private:
    // The frame being drawn when a change was seen, once Xvfb has finished
    // writing it: a copy taken halfway through a write would count as a
    // frame of its own.
    e2e::Image CompleteFrame() const;

    const e2e::Screen& screen_;
    e2e::Input& input_;
    e2e::Rect window_;
};

}  // namespace figures
