#include "LatencyFigure.h"

#include "RowProbe.h"

#include <array>

namespace figures {
namespace {

using namespace std::chrono_literals;

// Window points, far apart down: each move shifts the picture by hundreds
// of rows.
constexpr std::array<e2e::Point, 4> Targets{{{256, 96}, {256, 672}, {768, 96}, {768, 672}}};
// At 60 frames a second a moving pan changes the window every 17 ms.
constexpr auto RestQuiet = 100ms;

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
    RowProbe probe(screen_, window_, 16);
    for (int move = 0; move < moves; ++move) {
        if (!screen_.WaitUntilStable(window_, RestQuiet, 5s))
            ++result.unsettled;
        probe.Take();
        const e2e::Point target = Targets[static_cast<std::size_t>(move) % Targets.size()];
        const auto sent = Clock::now();
        input_.MoveTo(e2e::At(window_, target.x, target.y));
        if (const auto seen = probe.WaitForChange(2s))
            result.latencies.Add(*seen - sent);
        else
            ++result.unanswered;
    }
    return result;
}

}  // namespace figures
