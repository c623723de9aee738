/*
 * Measures the Windows build through a runner script. It starts Wine's server with "--serve",
 * takes one untimed settled run whose picture becomes the frame the later runs must match, times
 * `runs` start-ups against that frame, then starts the program once more to measure latency.
 * Failed timed runs are counted and the last reason is kept, and every return after "--serve" also
 * runs "--stop".
 */
#include "WineFigures.h"

#include "ProgramProcess.h"

#include <csignal>
#include <filesystem>

namespace figures {
namespace {

using namespace std::chrono_literals;

// Waits for the runner with no timeout and ignores its exit status.
void RunQuietly(const std::filesystem::path& runner, const std::filesystem::path& prefix, const char* what)
{
    e2e::ProcessOptions options;
    options.arguments = {runner.string(), prefix.string(), what};
    e2e::ChildProcess process(options);
    process.Wait();
}

}  // namespace

WineFigures WineFigures::Measure(const std::filesystem::path& runner, const std::filesystem::path& prefix,
    const std::filesystem::path& exe, const e2e::XServer& server, StartUpFigure& startUp, const e2e::Screen& screen,
    e2e::Input& input, e2e::Rect window, int runs, int latencyMoves)
{
    WineFigures figures;
    std::error_code error;
    // The error-code overload reports a missing file without throwing, so the figures come back
    // with only the reason set.
    figures.exeBytes = std::filesystem::file_size(exe, error);
    if (error) {
        figures.failure = exe.string() + " is not built";
        return figures;
    }
    RunQuietly(runner, prefix, "--serve");
    const Launch tamsidor{runner, {prefix.string(), exe.string()}};
    // The untimed first run starts Wine's services and gives the frame.
    std::string failure;
    const auto settled = startUp.Settle(tamsidor, failure);
    if (!settled) {
        figures.failure = failure;
        RunQuietly(runner, prefix, "--stop");
        return figures;
    }
    for (int run = 0; run < runs; ++run) {
        // The `failure` string is reused; only a failed run's reason is copied into the figures.
        if (const auto time = startUp.Time(tamsidor, settled->picture, failure)) {
            figures.startUp.Add(*time);
        } else {
            ++figures.startUpFailures;
            figures.failure = failure;
        }
    }

    input.ParkPointer();
    e2e::ProgramOptions options;
    options.arguments = tamsidor.arguments;
    {
        e2e::ProgramProcess program(runner, server, options);
        if (e2e::WaitUntil([&] { return screen.Shows(settled->picture); }, 20s))
            figures.latency = LatencyFigure(screen, input, window).Measure(latencyMoves);
        else
            figures.failure = "the first frame did not appear for the latency";
        program.Signal(SIGTERM);
        program.WaitForExit(5s);
    }
    RunQuietly(runner, prefix, "--stop");
    return figures;
}

}  // namespace figures
