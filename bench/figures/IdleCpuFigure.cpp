/*
 * Reads a process's user and system CPU time before and after sleeping for a span, and turns the
 * differences into percentages of the measured wall time.
 */
#include "IdleCpuFigure.h"

#include <cstdio>
#include <thread>

namespace figures {

std::string IdleCpuFigure::Result::Describe() const
{
    char text[64];
    std::snprintf(text, sizeof text, "%.0f %% (%.0f %% user, %.0f %% system)", total, user, system);
    return text;
}

std::optional<IdleCpuFigure::Result> IdleCpuFigure::Measure(e2e::Clock::duration span) const
{
    const auto startCpu = status_.CpuTime();
    const auto start = e2e::Clock::now();
    std::this_thread::sleep_for(span);
    const auto endCpu = status_.CpuTime();
    const auto end = e2e::Clock::now();
    if (!startCpu || !endCpu)
        return std::nullopt;
    // Dividing by the measured time rather than the requested span accounts for oversleeping: 50
    // ms of CPU over 1.02 s gives about 4.9 %.
    const double wallSeconds = std::chrono::duration<double>(end - start).count();
    const auto percent = [wallSeconds](std::chrono::nanoseconds cpu) {
        return 100 * std::chrono::duration<double>(cpu).count() / wallSeconds;
    };
    const double user = percent(endCpu->user - startCpu->user);
    const double system = percent(endCpu->system - startCpu->system);
    return Result{user + system, user, system};
}

}  // namespace figures
