/*
 * Watches an area of the screen through one-pixel-high strips. Take copies each strip, and Changed
 * and WaitForChange compare the screen with those copies. With no Take beforehand there is nothing
 * to compare, so no change is ever reported.
 */
#include "RowProbe.h"

#include <algorithm>
#include <thread>

namespace figures {

RowProbe::RowProbe(const e2e::Screen& screen, e2e::Rect area, int rowStep)
    : screen_(screen)
{
    // With a step of 16 over an area 768 rows high, this keeps 48 strips.
    for (int y = area.top; y < area.bottom; y += rowStep)
        rows_.push_back({area.left, y, area.right, y + 1});
}

void RowProbe::Take()
{
    taken_.clear();
    for (const e2e::Rect& row : rows_)
        taken_.push_back(screen_.Copy(row));
}

bool RowProbe::Changed() const
{
    return std::any_of(taken_.begin(), taken_.end(), [this](const e2e::Image& row) { return !screen_.Shows(row); });
}

std::optional<Clock::time_point> RowProbe::WaitForChange(Clock::duration timeout) const
{
    using namespace std::chrono_literals;
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        const bool changed = Changed();
        const auto now = Clock::now();
        if (changed)
            return now;
        if (now >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(20us);
    }
}

}  // namespace figures
