/*
 * Starts the program once and takes every session figure from that one process, in an order where
 * each step leaves the pointer and screen as the next one needs them. It throws, with the
 * program's standard error in the message, when the first frame never matches, and asks the
 * program to end with SIGTERM once all figures are in.
 */
#include "SessionFigures.h"

#include "ProcessStatus.h"
#include "StereoWindow.h"

#include <csignal>
#include <stdexcept>

namespace figures {

using namespace std::chrono_literals;

SessionFigures SessionFigures::Measure(const std::filesystem::path& executable, const e2e::XServer& server,
    const e2e::Screen& screen, e2e::Input& input, e2e::Rect window)
{
    // Parked before the start, so the first idle second is taken with the pointer off the window.
    input.ParkPointer();
    e2e::ProgramProcess program(executable, server);
    if (!e2e::StereoWindow::Embedded().WaitForFirstFrame(screen, window, 15s).Matches())
        throw std::runtime_error("the window never showed its first frame\n" + program.StandardError());
    const e2e::ProcessStatus status(program.Pid());
    // One IdleCpuFigure on one ProcessStatus serves both idle seconds, before and after the
    // easing.
    const IdleCpuFigure idle(status);

    SessionFigures figures;
    figures.idleOutside = idle.Measure(1s);
    figures.connectionReads = SyscallRateFigure(program.Pid(), "recvmsg").Measure(1s);
    figures.easing = EasingFigure(screen, input, window).Measure({0, 0}, {1023, 767});
    // The pointer now rests over the right view, the pan at rest.
    figures.idleResting = idle.Measure(1s);
    figures.latency = LatencyFigure(screen, input, window).Measure(LatencyMoves);
    figures.peakResidentBytes = status.PeakResidentBytes();
    program.Signal(SIGTERM);
    program.WaitForExit(5s);
    return figures;
}

}  // namespace figures
