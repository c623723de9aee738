#pragma once

#include <E2eSupport.h>

#include <optional>
#include <vector>

namespace figures {

using e2e::Clock;

// A quick look at whether an area of the screen changed: whole rows of it,
// one every `rowStep`, from its top row down. Any repaint of a pan moves
// every row, and reading a few dozen rows takes microseconds where the
// whole area takes most of a millisecond, so a change is seen that much
// sooner after it lands.
class RowProbe {
public:
    RowProbe(const e2e::Screen& screen, e2e::Rect area, int rowStep);

    // Remembers what the rows show now.
    void Take();
    bool Changed() const;
    // When the rows were first seen to differ from what Take() saw, polling
    // every few tens of microseconds; nullopt if they did not within
    // `timeout`. The time is taken after the look that saw it, so it errs
    // late by one look, never early.
    std::optional<Clock::time_point> WaitForChange(Clock::duration timeout) const;

private:
    const e2e::Screen& screen_;
    std::vector<e2e::Rect> rows_;
    std::vector<e2e::Image> taken_;
};

}  // namespace figures
