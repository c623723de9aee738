#include "PointerStorm.h"
#include "ProcessStatus.h"
#include "RestingPan.h"
#include "StereoWindow.h"
#include "TestedProgram.h"

#include "E2eSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace stress {
namespace {

using e2e::CentredWindow;
using e2e::Clock;
using e2e::Image;
using e2e::Point;
using e2e::Rect;
using e2e::RestingPan;
using e2e::StereoWindow;
using namespace std::chrono_literals;
using Part = StereoWindow::Part;

constexpr auto StormLength = 60s;
// Long enough for the sanitizer's quarantine (below) to fill.
#ifdef TAMSIDOR_SANITIZED
constexpr auto WarmUp = 20s;
#else
constexpr auto WarmUp = 5s;
#endif
constexpr auto SampleInterval = 1s;
// 20 motion events every 10 ms: 2000 a second, 120 000 in the minute.
constexpr int BatchSize = 20;
constexpr auto BatchInterval = 10ms;
constexpr long long LeastMotionEvents = 50'000;
// Part of the storm lands just off the window, so that the pointer also
// leaves and enters it.
constexpr int StormMargin = 24;
constexpr Rect StormArea{CentredWindow.left - StormMargin, CentredWindow.top - StormMargin,
    CentredWindow.right + StormMargin, CentredWindow.bottom + StormMargin};
constexpr std::uint32_t StormSeed = 20261214;

// After the warm-up the program's resident memory may grow by less than
// this. Nothing of the program's own allocates on the way from a
// pointer-move to the screen, and what Xlib and SDL allocate for each event
// they free again, so real growth would be a leak.
constexpr std::size_t GrowthBound = 1u << 20;

// Xlib and SDL allocate and free memory for each motion event. With
// AddressSanitizer every freed block waits in a quarantine (256 MiB by
// default) before its memory is used again, so the storm would make the
// resident memory climb, leak or no leak, for over a minute. A small
// quarantine fills within the warm-up and still catches a use of a block
// freed shortly before. Few blocks are freed per event (the program reads
// no extended input events), so even 1 MiB takes some 15 s to fill.
std::map<std::string, std::optional<std::string>> SanitizerEnvironment()
{
#ifdef TAMSIDOR_SANITIZED
    const char* inherited = std::getenv("ASAN_OPTIONS");
    std::string options = inherited != nullptr && *inherited != '\0' ? std::string(inherited) + ":" : "";
    return {{"ASAN_OPTIONS", options + "quarantine_size_mb=1"}};
#else
    return {};
#endif
}

e2e::ViewerSessionOptions StormSessionOptions()
{
    e2e::ViewerSessionOptions options;
    options.pointerStart = e2e::OffWindow;
    options.program.environment = SanitizerEnvironment();
    return options;
}

// Where every storm begins: the program started with the pointer off its
// window and showing its first frame, and a seeded storm of pointer motion
// ready to sweep over the window and just off it. Throws when the window
// does not come up as it should.
struct StormSession {
    StormSession()
        : session(e2e::TestedProgram, StormSessionOptions())
        , status(session.program.Pid())
        , storm(session.server.DisplayName(), StormArea, StormSeed)
    {
        if (session.windowArea != CentredWindow)
            throw std::runtime_error("the window is not centred");
        const auto first = StereoWindow::Embedded().WaitForFirstFrame(session.screen, CentredWindow, 20s);
        if (!first.Matches())
            throw std::runtime_error("the window never showed its first frame: " + first.Describe());
    }

    e2e::ViewerSession session;
    const e2e::ProcessStatus status;
    PointerStorm storm;
};

struct MemorySample {
    double seconds = 0;
    std::size_t residentBytes = 0;
};

std::string Describe(const std::vector<MemorySample>& samples)
{
    std::ostringstream text;
    for (const MemorySample& sample : samples) {
        char line[64];
        std::snprintf(line, sizeof line, "\n  %5.1f s  %9zu kB", sample.seconds, sample.residentBytes / 1024);
        text << line;
    }
    return text.str();
}

std::string Describe(const std::vector<Point>& pans)
{
    std::ostringstream text;
    for (const Point& pan : pans)
        text << ' ' << pan;
    return pans.empty() ? " none" : text.str();
}

// A minute of pointer motion faster than any hand, over both views and
// just off the window: the program stays up, its memory stays where it
// was after the first seconds, and afterwards it still pans to where the
// pointer rests and ends on a double-click.
TEST(SoakTest, AMinuteOfPointerStormLeavesMemoryFlatAndThePanWorking)
{
    StormSession run;
    auto& [session, status, storm] = run;
    SCOPED_TRACE(testing::Message() << "pointer storm seed " << StormSeed);

    std::vector<MemorySample> samples;
    const auto start = Clock::now();
    auto nextBatch = start;
    auto nextSample = start + SampleInterval;
    while (Clock::now() - start < StormLength) {
        storm.Send(BatchSize);
        nextBatch += BatchInterval;
        if (Clock::now() >= nextSample) {
            nextSample += SampleInterval;
            const auto resident = status.ResidentBytes();
            ASSERT_TRUE(resident && session.program.IsRunning())
                << "the program ended during the storm\n" << session.program.StandardError();
            samples.push_back({std::chrono::duration<double>(Clock::now() - start).count(), *resident});
        }
        std::this_thread::sleep_until(nextBatch);
    }
    storm.Sync();
    EXPECT_GE(storm.Sent(), LeastMotionEvents);

    const auto warm = std::find_if(samples.begin(), samples.end(),
        [](const MemorySample& sample) { return sample.seconds >= std::chrono::duration<double>(WarmUp).count(); });
    ASSERT_TRUE(warm != samples.end() && warm + 1 != samples.end()) << "too few samples:" << Describe(samples);
    const auto peak = std::max_element(warm, samples.end(),
        [](const MemorySample& a, const MemorySample& b) { return a.residentBytes < b.residentBytes; });
    const std::size_t growth =
        peak->residentBytes > warm->residentBytes ? peak->residentBytes - warm->residentBytes : 0;
    EXPECT_LT(growth, GrowthBound) << "resident memory grew by " << growth / 1024 << " kB after the warm-up ("
                                   << storm.Sent() << " motion events in all):" << Describe(samples);
    RecordProperty("motion_events", std::to_string(storm.Sent()));
    RecordProperty("rss_growth_kB", std::to_string(growth / 1024));
    RecordProperty("rss_kB_each_second", Describe(samples));

    // Still panning: the pointer rests on the right view, and both halves
    // come to show the same region, from where the pointer's place says.
    const Point rest{700, 300};
    const RestingPan wanted = RestingPan::For(rest);
    const StereoWindow& stereo = StereoWindow::Embedded();
    session.input.MoveTo(e2e::At(CentredWindow, rest.x, rest.y));
    // A pause of the program (a loaded machine) can pass for rest, so a
    // rest elsewhere is watched on until the deadline.
    std::vector<Point> leftPans;
    std::vector<Point> rightPans;
    const auto shot = session.screen.WaitUntilStableOn(CentredWindow, 300ms, 20s, [&](const Image& still) {
        leftPans = stereo.PansShownBy(still, wanted.Rounded(), 3, Part::Left);
        rightPans = stereo.PansShownBy(still, wanted.Rounded(), 3, Part::Right);
        return wanted.AllowsAny(leftPans);
    });
    ASSERT_TRUE(shot) << "the window never came to rest after the storm";
    EXPECT_FALSE(leftPans.empty()) << "the left half shows no pan near " << wanted.Rounded() << "; at it: "
                                   << stereo.Compare(*shot, wanted.Rounded(), Part::Left).Describe();
    EXPECT_FALSE(rightPans.empty()) << "the right half shows no pan near " << wanted.Rounded() << "; at it: "
                                    << stereo.Compare(*shot, wanted.Rounded(), Part::Right).Describe();
    EXPECT_EQ(leftPans, rightPans) << "the halves show different regions: left" << Describe(leftPans) << ", right"
                                   << Describe(rightPans);
    for (const Point& pan : leftPans)
        EXPECT_TRUE(wanted.Allows(pan)) << "at rest the window shows the pan " << pan << ", expected " << wanted;

    session.input.DoubleClick();
    EXPECT_EQ(session.program.WaitForExit(10s), e2e::ExitStatus::Exited(0)) << session.program.StandardError();
}

// A burst: this many XTest motions sent as fast as one connection can,
// with no round trip between them, over the same area as the storm. The
// program may hold this much more memory than at rest while it works
// through one: however fast they come, the pointer's events wait in 16
// bytes each, never in Xlib's queue, whose entries Xlib keeps for good
// once it has needed them.
constexpr long long BurstMotions = 100'000;
constexpr std::size_t BurstGrowthBound = 5u << 20;
// The size at rest is taken after a first burst, once the memory has
// stopped changing: AddressSanitizer's own allocator takes some 4 MB more
// during the first one, for good.
constexpr long long WarmUpMotions = BurstMotions;

// The resident size once it has stayed the same for a few samples in a
// row; the last one read if it never does within `timeout`.
std::optional<std::size_t> SettledResidentBytes(const e2e::ProcessStatus& status, std::chrono::milliseconds timeout)
{
    std::optional<std::size_t> last = status.ResidentBytes();
    int unchanged = 0;
    for (auto waited = 0ms; unchanged < 3 && waited < timeout; waited += 100ms) {
        std::this_thread::sleep_for(100ms);
        const auto now = status.ResidentBytes();
        unchanged = now == last ? unchanged + 1 : 0;
        last = now;
    }
    return last;
}

struct BurstEnd {
    const char* name;
    std::function<void(e2e::ViewerSession&)> end;
    e2e::Clock::duration within;
};

void PrintTo(const BurstEnd& end, std::ostream* out)
{
    *out << end.name;
}

class BurstTest : public testing::TestWithParam<BurstEnd> {};

// However fast the pointer moves, the program's memory stays within 5 MiB
// of its size at rest, and right after a burst a quit signal still ends it
// within a second and a double-click still ends it, with status 0 and
// nothing of it left running.
TEST_P(BurstTest, MemoryStaysNearItsSizeAtRestAndTheEndStillEndsIt)
{
    StormSession run;
    auto& [session, status, storm] = run;
    SCOPED_TRACE(testing::Message() << "pointer storm seed " << StormSeed);
    storm.Send(WarmUpMotions);
    storm.Sync();

    const auto rest = SettledResidentBytes(status, 5000ms);
    const auto peakAtRest = status.PeakResidentBytes();
    ASSERT_TRUE(rest && peakAtRest);
    storm.Send(BurstMotions);
    storm.Sync();
    // The server has sent it all; the program may still be reading it.
    std::size_t most = *rest;
    for (int sample = 0; sample < 20; ++sample) {
        if (const auto resident = status.ResidentBytes())
            most = std::max(most, *resident);
        std::this_thread::sleep_for(25ms);
    }
    const auto peak = status.PeakResidentBytes();
    ASSERT_TRUE(peak && session.program.IsRunning()) << "the program ended in the burst\n" << session.program.StandardError();
    const std::size_t growth = std::max(most - *rest, *peak - *peakAtRest);
    EXPECT_LT(growth, BurstGrowthBound) << "resident memory grew by " << growth / 1024 << " kB from "
                                        << *rest / 1024 << " kB at rest";
    RecordProperty("rss_growth_kB", std::to_string(growth / 1024));

    storm.Send(BurstMotions);
    storm.Sync();
    GetParam().end(session);
    EXPECT_EQ(session.program.WaitForExit(GetParam().within), e2e::ExitStatus::Exited(0)) << session.program.StandardError();
    EXPECT_THAT(e2e::LiveProcessesOfGroup(session.program.Pid()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ends, BurstTest,
    testing::Values(
        BurstEnd{"Sigterm", [](e2e::ViewerSession& session) { session.program.Signal(SIGTERM); }, 1s},
        BurstEnd{"Sigint", [](e2e::ViewerSession& session) { session.program.Signal(SIGINT); }, 1s},
        BurstEnd{"DoubleClick", [](e2e::ViewerSession& session) { e2e::DoubleClickAt(session, {256, 384}); }, 5s}),
    [](const testing::TestParamInfo<BurstEnd>& end) { return std::string(end.param.name); });

}  // namespace
}  // namespace stress
