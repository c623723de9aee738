#pragma once

#include "Durations.h"
#include "LatencyFigure.h"
#include "StartUpFigure.h"

#include "E2eSupport.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace figures {

// Tamsidor.exe under Wine, in the same run and on the same server as the
// Linux program: start-up to its first full frame with Wine's server kept
// running (as a user's second start would find it), the pointer-to-screen
// latency, and the size of the file. Its first frame is its own settled
// one: WIC's colours are not TurboJPEG's to the level.
struct WineFigures {
    e2e::Durations startUp;
    int startUpFailures = 0;
    std::string failure;  // why a run, or the whole measurement, failed
    std::optional<LatencyFigure::Result> latency;
    std::uintmax_t exeBytes = 0;

    // `runner` runs a Windows program in `prefix` (cmake/wine-run).
    static WineFigures Measure(const std::filesystem::path& runner, const std::filesystem::path& prefix,
        const std::filesystem::path& exe, const e2e::XServer& server, StartUpFigure& startUp,
        const e2e::Screen& screen, e2e::Input& input, e2e::Rect window, int runs, int latencyMoves);
};

}  // namespace figures
