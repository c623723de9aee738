#pragma once

#include "EasingFigure.h"
#include "IdleCpuFigure.h"
#include "LatencyFigure.h"
#include "SyscallRateFigure.h"

#include "E2eSupport.h"

#include <cstddef>
#include <filesystem>
#include <optional>

namespace figures {

// The figures taken in one long run of the program, in this order: CPU and
// X connection reads in an idle second with the pointer off the window,
// the easing after a long move, CPU again with the pointer resting on a
// view, the pointer-to-screen latency, and the peak memory after all of it.
struct SessionFigures {
    std::optional<IdleCpuFigure::Result> idleOutside;
    SyscallRateFigure::Result connectionReads;
    std::optional<EasingFigure::Result> easing;
    std::optional<IdleCpuFigure::Result> idleResting;
    LatencyFigure::Result latency;
    std::optional<std::size_t> peakResidentBytes;

    static constexpr int LatencyMoves = 52;

    // Starts the program with the pointer off `window`, waits for its
    // first frame, measures, and ends it; throws when the frame never came.
    static SessionFigures Measure(const std::filesystem::path& executable, const e2e::XServer& server,
        const e2e::Screen& screen, e2e::Input& input, e2e::Rect window);
};

}  // namespace figures
