/*
 * Times how long a program takes to show a known frame, or, when the frame is not known, waits
 * until what it shows stops changing and measures its cost then. Each run parks the pointer first,
 * ends the program with SIGTERM, waits up to five seconds for it, and then waits for the picture
 * to leave the screen so the next run starts without it. A failure comes back as nullopt, with its
 * reason written into the caller's string.
 */
#include "StartUpFigure.h"

#include "ProcessStatus.h"

#include <csignal>
#include <thread>

namespace figures {
namespace {

using namespace std::chrono_literals;

constexpr auto FrameTimeout = 15s;
// How long the area must stay the same to count as settled.
constexpr auto SettleQuiet = 500ms;

e2e::ProgramOptions OptionsOf(const Launch& launch)
{
    e2e::ProgramOptions options;
    options.arguments = launch.arguments;
    return options;
}

void End(e2e::ProgramProcess& program)
{
    program.Signal(SIGTERM);
    program.WaitForExit(5s);
}

}  // namespace

StartUpFigure::StartUpFigure(const e2e::XServer& server, const e2e::Screen& screen, e2e::Input& input,
    e2e::Rect area)
    : server_(server)
    , screen_(screen)
    , input_(input)
    , area_(area)
{
}

bool StartUpFigure::WaitUntilGone(const e2e::Image& picture) const
{
    // False when the picture is still shown after five seconds.
    return e2e::WaitUntil([&] { return !screen_.Shows(picture); }, 5s);
}

std::optional<Clock::duration> StartUpFigure::Time(const Launch& launch, const e2e::Image& expected,
    std::string& failure)
{
    input_.ParkPointer();
    // A frame already on screen would match at once and give a time near zero.
    if (!WaitUntilGone(expected)) {
        failure = "the screen showed the frame before the start";
        return std::nullopt;
    }
    e2e::ProgramProcess program(launch.executable, server_, OptionsOf(launch));
    // Polled every 100 us: a look at a frame that does not match yet stops
    // at its first wrong pixel, so it costs next to nothing.
    std::optional<Clock::time_point> seen;
    // The deadline counts from the program's start time, the point the result is also measured
    // from, so the time taken to fork counts against the 15 s.
    const auto deadline = program.StartTime() + FrameTimeout;
    while (Clock::now() < deadline) {
        if (screen_.Shows(expected)) {
            seen = Clock::now();
            break;
        }
        if (!program.IsRunning())
            break;
        std::this_thread::sleep_for(100us);
    }
    // Read before End, so that the failure message can tell a timeout from a program that had
    // already exited.
    const bool running = program.IsRunning();
    End(program);
    WaitUntilGone(expected);
    if (!seen) {
        failure = running ? "the frame did not appear within 15 s" : "the program ended before showing it";
        return std::nullopt;
    }
    return *seen - program.StartTime();
}

std::optional<SettledRun> StartUpFigure::Settle(const Launch& launch, std::string& failure)
{
    input_.ParkPointer();
    const e2e::Image before = screen_.Copy(area_);
    e2e::ProgramProcess program(launch.executable, server_, OptionsOf(launch));
    if (!screen_.WaitForChange(before, FrameTimeout, 1ms)) {
        failure = program.IsRunning() ? "nothing appeared within 15 s" : "it ended: " + program.StandardError();
        End(program);
        return std::nullopt;
    }
    auto picture = screen_.WaitUntilStable(area_, SettleQuiet, FrameTimeout);
    if (!picture) {
        failure = "the picture did not settle within 15 s";
        End(program);
        return std::nullopt;
    }
    const e2e::ProcessStatus status(program.Pid());
    // The idle-CPU second and the recvmsg second run one after the other, so the call rate covers
    // the second after the CPU figure.
    SettledRun run{std::move(*picture), status.PeakResidentBytes(), IdleCpuFigure(status).Measure(1s),
        SyscallRateFigure(program.Pid(), "recvmsg").Measure(1s)};
    End(program);
    WaitUntilGone(run.picture);
    return run;
}

}  // namespace figures
