#pragma once

#include "IdleCpuFigure.h"
#include "SyscallRateFigure.h"

#include "E2eSupport.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace figures {

using e2e::Clock;

// A program to start for a figure: the executable (a path, or a name looked
// up on PATH) and its arguments.
struct Launch {
    std::filesystem::path executable;
    std::vector<std::string> arguments;
};

// What a program showed once it had settled, and what it cost then.
struct SettledRun {
    e2e::Image picture;
    std::optional<std::size_t> peakResidentBytes;  // VmHWM
    std::optional<IdleCpuFigure::Result> idleCpu;  // over the next second
    SyscallRateFigure::Result connectionReads;     // recvmsg, the second after
};

// Start-up to first full frame: from just before the program is forked
// until the window's area of the screen shows exactly the frame it should,
// every pixel of it. The pointer rests outside the area meanwhile, and
// each run ends the program (SIGTERM) and waits for its window to go.
class StartUpFigure {
public:
    StartUpFigure(const e2e::XServer& server, const e2e::Screen& screen, e2e::Input& input, e2e::Rect area);

    // One run; nullopt, with the reason in `failure`, when the area did not
    // show `expected` within the timeout.
    std::optional<Clock::duration> Time(const Launch& launch, const e2e::Image& expected, std::string& failure);
    // One run of a program whose frame is not known beforehand: what it
    // shows once the area has stopped changing, its peak memory and its
    // CPU in an idle second after that.
    std::optional<SettledRun> Settle(const Launch& launch, std::string& failure);

private:
    bool WaitUntilGone(const e2e::Image& picture) const;

    const e2e::XServer& server_;
    const e2e::Screen& screen_;
    e2e::Input& input_;
    e2e::Rect area_;
};

}  // namespace figures
