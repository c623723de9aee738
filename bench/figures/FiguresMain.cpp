// tamsidor_figures: Quorvel's figures as a person sees them, taken from
// outside the running program on a private Xvfb (1280 x 1024) under
// openbox, with feh showing one of the photographs as a yardstick. Prints
// the machine, the date and one Markdown table. It asserts nothing: the
// exit status is 0 whenever it could measure, whatever the figures say.

#include "BenchFigure.h"
#include "Durations.h"
#include "EasingFigure.h"
#include "FigureTable.h"
#include "IdleCpuFigure.h"
#include "LatencyFigure.h"
#include "Machine.h"
#include "SessionFigures.h"
#include "StartUpFigure.h"
#include "WineFigures.h"

#include "StereoWindow.h"
#include "TestedProgram.h"

#include "Assets.h"

#include "E2eSupport.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace figures {
namespace {

using namespace std::chrono_literals;

// Fixed at build time; when the benchmark is not there, BenchCell shows n/a with the reason
// instead of stopping.
const std::filesystem::path Bench = TAMSIDOR_BENCH;
// Tamsidor.exe and how to run it under Wine; empty when it is not built.
const std::filesystem::path WineRunner = TAMSIDOR_WINE_RUNNER;
const std::filesystem::path WinePrefix = TAMSIDOR_WINE_PREFIX;
// Only this path is tested for emptiness in Run; the runner and prefix are simply passed along
// with it.
const std::filesystem::path WindowsProgram = TAMSIDOR_WINDOWS_PROGRAM;
// Each program is timed this many times after one untimed warm-up run, the two alternating run by
// run.
constexpr int StartUpRuns = 10;

std::string Megabytes(std::optional<std::size_t> bytes)
{
    if (!bytes)
        return "n/a (process gone)";
    char text[32];
    // 1 << 20 bytes per MiB, so 3,670,016 bytes prints as 3.5 MiB.
    std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(*bytes) / (1 << 20));
    return text;
}

std::string Percent(const std::optional<IdleCpuFigure::Result>& cpu)
{
    return cpu ? cpu->Describe() : "n/a (process gone)";
}

std::string Rate(const SyscallRateFigure::Result& rate)
{
    if (!rate.failure.empty())
        return "n/a: " + rate.failure;
    char text[32];
    // Rates of ten thousand or more are shown in thousands: 23,456 per second prints as 23 k,
    // while 9,876 prints as 9876.
    if (rate.perSecond >= 1e4)
        std::snprintf(text, sizeof text, "%.0f k", rate.perSecond / 1e3);
    else
        std::snprintf(text, sizeof text, "%.0f", rate.perSecond);
    return text;
}

std::string Milliseconds(Clock::duration duration)
{
    char text[32];
    // Converted to fractional milliseconds and then rounded, so 1.6 ms prints as 2 ms.
    std::snprintf(text, sizeof text, "%.0f ms", std::chrono::duration<double, std::milli>(duration).count());
    return text;
}

std::string StartUpCell(const e2e::Durations& durations, int failures, const std::string& failure)
{
    std::string cell = durations.IsEmpty() ? "n/a" : durations.Describe("runs");
    // Failures are appended to the durations rather than replacing them, so a partly failed series
    // still shows what was measured.
    if (failures > 0)
        cell += "; " + std::to_string(failures) + " run(s) failed: " + failure;
    return cell;
}

std::string EasingCell(const std::optional<EasingFigure::Result>& easing)
{
    if (!easing)
        return "did not come to rest within 10 s";
    return std::to_string(easing->frames) + " frames, " + Milliseconds(easing->time);
}

std::string LatencyCell(const LatencyFigure::Result& latency)
{
    std::string cell = latency.latencies.IsEmpty() ? "n/a" : latency.latencies.Describe("moves");
    if (latency.unanswered > 0)
        cell += "; " + std::to_string(latency.unanswered) + " moves with no change within 2 s";
    if (latency.unsettled > 0)
        cell += "; " + std::to_string(latency.unsettled) + " moves sent before the pan was at rest";
    return cell;
}

std::string WineStartUpCell(const WineFigures& wine)
{
    // With no timed run at all, only the failure text is shown; otherwise the counts and any
    // failures go through StartUpCell.
    if (wine.startUp.IsEmpty())
        return "n/a: " + wine.failure;
    return StartUpCell(wine.startUp, wine.startUpFailures, wine.failure);
}

std::string WineLatencyCell(const WineFigures& wine)
{
    return wine.latency ? LatencyCell(*wine.latency) : "n/a: " + wine.failure;
}

std::string ExeSizeCell(const WineFigures& wine)
{
    if (wine.exeBytes == 0)
        return "n/a: " + wine.failure;
    // The cell shows the file size and what remains once the two embedded photographs' encoded
    // sizes are subtracted: a 6 MiB file holding 4 MiB of photographs gives 2.00 MiB beyond them.
    const std::size_t photographs = assets::Image1Photograph().size() + assets::Image2Photograph().size();
    char text[96];
    std::snprintf(text, sizeof text, "%.2f MiB; %.2f MiB beyond the two photographs",
        static_cast<double>(wine.exeBytes) / (1 << 20),
        static_cast<double>(wine.exeBytes - photographs) / (1 << 20));
    return text;
}

std::string BenchCell()
{
    try {
        std::string cell;
        // Only the idle pan-loop benchmarks are requested; each row is shown by the part of its
        // name after the slash, separated by semicolons.
        for (const auto& row : BenchFigure::Run(Bench, "PanLoopPass/Idle")) {
            char text[128];
            std::snprintf(text, sizeof text, "%s%s %.0f %s", cell.empty() ? "" : "; ",
                row.name.substr(row.name.find('/') + 1).c_str(), row.time, row.unit.c_str());
            cell += text;
        }
        return cell;
    } catch (const std::exception& error) {
        // A benchmark failure becomes this cell's text instead of ending the whole report.
        return std::string("n/a: ") + error.what();
    }
}

int Run()
{
    std::unique_ptr<e2e::XServer> server;
    try {
        server = std::make_unique<e2e::XServer>();
    } catch (const std::exception& error) {
        std::cerr << "tamsidor_figures: cannot start Xvfb with openbox: " << error.what() << '\n';
        // Status 2 sets a missing display server apart from status 1, which means no first frame
        // or an uncaught exception.
        return 2;
    }
    const e2e::Screen screen(*server);
    e2e::Input input(*server);
    const auto machine = Machine::Describe();
    const auto date = Machine::Now();

    // The frame the program should show first, built in this process so start-up can be judged by
    // comparing every pixel against it.
    const e2e::Image firstFrame = e2e::StereoWindow::Embedded().Expected(e2e::CentredWindow, {0, 0});
    const e2e::TemporaryDirectory directory("tamsidor-figures");
    // The reference viewer reads its photograph from this file.
    const auto photograph = directory.WriteFile("Image2.jpg", assets::Image2Photograph());
    const Launch tamsidor{e2e::TestedProgram, {}};
    // Places the viewer's 1024x768 window where a centred window sits on the 1280x1024 screen:
    // (1280 - 1024) / 2 = 128 and (1024 - 768) / 2 = 128.
    const Launch feh{"feh", {"-g", "1024x768+128+128", "--borderless", photograph.string()}};

    std::cerr << "tamsidor_figures: start-up, " << StartUpRuns << " runs each...\n";
    StartUpFigure startUp(*server, screen, input, e2e::CentredWindow);
    std::string failure;
    // A first run of each, untimed: it loads the programs and their
    // libraries into the page cache, and gives feh's settled frame.
    if (!startUp.Time(tamsidor, firstFrame, failure)) {
        // Without a first frame nothing else can be measured, so the run stops here with status 1.
        std::cerr << "tamsidor_figures: the program did not show its first frame: " << failure << '\n';
        return 1;
    }
    std::string fehFailure;
    // Runs the viewer once untimed and keeps its settled frame; when this fails, every viewer cell
    // falls back to the failure text.
    const auto fehSettled = startUp.Settle(feh, fehFailure);

    e2e::Durations tamsidorStart;
    e2e::Durations fehStart;
    int tamsidorFailures = 0;
    int fehFailures = 0;
    std::string tamsidorFailure;
    for (int run = 0; run < StartUpRuns; ++run) {
        if (const auto time = startUp.Time(tamsidor, firstFrame, tamsidorFailure))
            tamsidorStart.Add(*time);
        else
            ++tamsidorFailures;
        // The viewer is timed only when its warm-up produced a frame to compare against.
        if (!fehSettled)
            continue;
        std::string fehRunFailure;
        if (const auto time = startUp.Time(feh, fehSettled->picture, fehRunFailure)) {
            fehStart.Add(*time);
        } else {
            ++fehFailures;
            // Keeps the latest viewer failure for the cell, replacing any earlier text.
            fehFailure = fehRunFailure;
        }
    }

    std::cerr << "tamsidor_figures: idle CPU, easing, latency (" << SessionFigures::LatencyMoves
              << " moves), memory...\n";
    std::optional<SessionFigures> session;
    std::string sessionFailure;
    // A session failure fills every session-based cell with its reason instead of stopping the
    // run.
    try {
        session = SessionFigures::Measure(e2e::TestedProgram, *server, screen, input, e2e::CentredWindow);
    } catch (const std::exception& error) {
        sessionFailure = std::string("n/a: ") + error.what();
    }
    // These helpers apply a cell formatter when that measurement exists and otherwise return its
    // failure text, so each table row is written the same way.
    const auto fromSession = [&](auto cell) { return session ? cell(*session) : sessionFailure; };
    const std::string fehMissing = "n/a: " + fehFailure;
    const auto fromFeh = [&](auto cell) { return fehSettled ? cell(*fehSettled) : fehMissing; };

    std::optional<WineFigures> wine;
    // Wine figures are taken only when a Windows build path is configured.
    if (!WindowsProgram.empty()) {
        std::cerr << "tamsidor_figures: Tamsidor.exe under Wine: start-up, latency...\n";
        wine = WineFigures::Measure(WineRunner, WinePrefix, WindowsProgram, *server, startUp, screen, input,
            e2e::CentredWindow, StartUpRuns, SessionFigures::LatencyMoves);
    }
    const auto fromWine = [&](auto cell) { return wine ? cell(*wine) : std::string("n/a: not built (TAMSIDOR_WINE)"); };

    std::cerr << "tamsidor_figures: tamsidor_bench's idle pass...\n";
    FigureTable table;
    table.Add("Start-up to first full frame", StartUpCell(tamsidorStart, tamsidorFailures, tamsidorFailure),
        fehSettled ? StartUpCell(fehStart, fehFailures, fehFailure) : fehMissing,
        "fork until every pixel of the 1024x768 window area equals the expected frame (Quorvel: both photographs, "
        "decoded here, from their corners; feh: its own settled frame); pointer parked off the window; the two "
        "alternate, after one untimed run of each");
    table.Add("Peak resident memory (VmHWM)",
        fromSession([](const SessionFigures& s) { return Megabytes(s.peakResidentBytes); }),
        fromFeh([](const SettledRun& run) { return Megabytes(run.peakResidentBytes); }),
        "/proc/PID/status; Quorvel after start-up, the easing and the latency moves; feh once its picture settled");
    table.Add("Pointer-to-screen latency", fromSession([](const SessionFigures& s) { return LatencyCell(s.latency); }),
        "",
        "XTEST motion with the pan at rest to the first change of the window in Xvfb's framebuffer (mapped file, "
        "every 16th row polled every ~0.1 ms); top and bottom of the left view, then the right, in turn");
    table.Add("CPU in an idle second",
        fromSession([](const SessionFigures& s) {
            return Percent(s.idleOutside) + " with the pointer off the window; " + Percent(s.idleResting)
                + " resting on a view";
        }),
        fromFeh([](const SettledRun& run) { return Percent(run.idleCpu); }),
        "utime and stime from /proc/PID/stat over a measured second, % of one core (10 ms ticks); Quorvel's pan "
        "loop never waits, by design");
    table.Add("X connection reads in an idle second",
        fromSession([](const SessionFigures& s) { return Rate(s.connectionReads); }),
        fromFeh([](const SettledRun& run) { return Rate(run.connectionReads); }),
        "recvmsg calls counted by perf stat (syscalls:sys_enter_recvmsg), pointer off the window: how often the "
        "idle loop polls the X server through SDL's event pump");
    table.Add("Tamsidor.exe under Wine: start-up to first full frame", fromWine(WineStartUpCell), "",
        "as for Quorvel, run through Wine with its server kept running (each run starts Wine's services anew); the "
        "expected frame is the exe's own settled first frame, since WIC's colours differ from TurboJPEG's");
    table.Add("Tamsidor.exe under Wine: pointer-to-screen latency", fromWine(WineLatencyCell), "",
        "as for Quorvel");
    table.Add("Tamsidor.exe size", fromWine(ExeSizeCell), "",
        "the file, static runtimes and both photographs inside");
    table.Add("Idle pass cost", BenchCell(), "",
        "tamsidor_bench --benchmark_filter=PanLoopPass/Idle: one pass of the pan loop over a scripted backend, "
        "no display (bench/README.md)");
    table.Add("Easing, pointer from window (0,0) to (1023,767)",
        fromSession([](const SessionFigures& s) { return EasingCell(s.easing); }), "",
        "pointer rests at (0,0) until the window is still, then jumps and stays; distinct frames seen in the "
        "framebuffer until 0.5 s without change; time from the move to the last change");

    // The report goes to standard output and progress to standard error, so the table can be
    // redirected on its own.
    std::cout << "Quorvel figures on Xvfb 1280x1024 under openbox\n\n";
    std::cout << "- Machine: " << machine << '\n';
    std::cout << "- Date: " << date << "\n\n";
    table.Print(std::cout);
    return 0;
}

}  // namespace
}  // namespace figures

int main()
{
    // Any exception that escapes Run is reported on standard error and gives exit status 1.
    try {
        return figures::Run();
    } catch (const std::exception& error) {
        std::cerr << "tamsidor_figures: " << error.what() << '\n';
        return 1;
    }
}
