#include "LatencyFigure.h"

#include <array>
#include <vector>

namespace figures {
namespace {

using namespace std::chrono_literals;

// Window points, far apart down: each move shifts the picture by hundreds
// of rows.
constexpr std::array<e2e::Point, 4> Targets{{{256, 96}, {256, 672}, {768, 96}, {768, 672}}};
// At 60 frames a second a moving pan changes the window every 17 ms.
constexpr auto RestQuiet = 100ms;
// Every 16th row of the window, looked at every 20 us.
constexpr int RowStep = 16;
constexpr auto LookInterval = 20us;

}  // namespace

LatencyFigure::LatencyFigure(const e2e::Screen& screen, e2e::Input& input, e2e::Rect window)
    : screen_(screen)
    , input_(input)
    , window_(window)
{
}

LatencyFigure::Result LatencyFigure::Measure(int moves)
{
    Result result;
    for (int move = 0; move < moves; ++move) {
        if (!screen_.WaitUntilStable(window_, RestQuiet, 5s))
            ++result.unsettled;
        const std::vector<e2e::Image> rows = screen_.CopyRows(window_, RowStep);
        const e2e::Point target = Targets[static_cast<std::size_t>(move) % Targets.size()];
        const auto sent = Clock::now();
        input_.MoveTo(e2e::At(window_, target.x, target.y));
        if (const auto seen = screen_.WaitForChange(rows, 2s, LookInterval))
            result.latencies.Add(*seen - sent);
        else
            ++result.unanswered;
    }
    return result;
}

}  // namespace figures
