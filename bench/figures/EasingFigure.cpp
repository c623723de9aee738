/*
 * Times how long the pan takes to settle after the pointer jumps. Measure parks the pointer and
 * waits for a still window, then moves it and counts each new image until the window stays
 * unchanged for the quiet span. CompleteFrame retakes its copy until it matches the screen.
 */
#include "EasingFigure.h"

#include <thread>

namespace figures {
namespace {

using namespace std::chrono_literals;

constexpr auto Quiet = 500ms;
constexpr auto Timeout = 10s;

}  // namespace

EasingFigure::EasingFigure(const e2e::Screen& screen, e2e::Input& input, e2e::Rect window)
    : screen_(screen)
    , input_(input)
    , window_(window)
{
}

e2e::Image EasingFigure::CompleteFrame() const
{
    e2e::Image frame = screen_.Copy(window_);
    // At most 20 looks, a millisecond apart; if the screen never holds still, the last copy is
    // returned anyway.
    for (int look = 0; look < 20; ++look) {
        std::this_thread::sleep_for(1ms);
        if (screen_.Shows(frame))
            break;
        frame = screen_.Copy(window_);
    }
    return frame;
}

std::optional<EasingFigure::Result> EasingFigure::Measure(e2e::Point from, e2e::Point to)
{
    input_.MoveTo(e2e::At(window_, from.x, from.y));
    if (!screen_.WaitUntilStable(window_, Quiet, Timeout))
        return std::nullopt;

    e2e::Image last = screen_.Copy(window_);
    const auto sent = Clock::now();
    input_.MoveTo(e2e::At(window_, to.x, to.y));
    Result result;
    auto lastChange = sent;
    for (;;) {
        const auto now = Clock::now();
        if (!screen_.Shows(last)) {
            lastChange = now;
            last = CompleteFrame();
            ++result.frames;
            continue;
        }
        // Quiet is tested before the timeout, so a window that went still just as 10 s passed
        // still yields a result.
        if (now - lastChange >= Quiet)
            break;
        if (now - sent >= Timeout)
            return std::nullopt;
        std::this_thread::sleep_for(200us);
    }
    result.time = lastChange - sent;
    return result;
}

}  // namespace figures
