#include "PointerStorm.h"
#include "ProcessStatus.h"
#include "RestingPan.h"
#include "StereoWindow.h"
#include "TestedProgram.h"

#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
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
constexpr auto WarmUp = 5s;
constexpr auto SampleInterval = 1s;
// 20 motion events every 10 ms: 2000 a second, 120 000 in the minute.
constexpr int BatchSize = 20;
constexpr auto BatchInterval = 10ms;
constexpr long long LeastMotionEvents = 50'000;
// Part of the storm lands just off the window, so that the pointer also
// leaves and enters it.
constexpr int StormMargin = 24;

// After the warm-up the program's resident memory may grow by less than
// this. Nothing of the program's own allocates on the way from a
// pointer-move to the screen, and what Xlib and SDL allocate for each event
// they free again, so real growth would be a leak.
constexpr std::size_t GrowthBound = 1u << 20;

// Xlib and SDL allocate and free about 1.6 kB for each motion event. With
// AddressSanitizer every freed block waits in a quarantine (256 MiB by
// default) before its memory is used again, so the storm would make the
// resident memory climb by some 3 MiB a second, leak or no leak, for over
// a minute. A small quarantine fills within the warm-up and still catches
// a use of a block freed shortly before.
std::map<std::string, std::optional<std::string>> SanitizerEnvironment()
{
#ifdef TAMSIDOR_SANITIZED
    const char* inherited = std::getenv("ASAN_OPTIONS");
    std::string options = inherited != nullptr && *inherited != '\0' ? std::string(inherited) + ":" : "";
    return {{"ASAN_OPTIONS", options + "quarantine_size_mb=4"}};
#else
    return {};
#endif
}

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
    e2e::ViewerSessionOptions options;
    options.pointerStart = e2e::OffWindow;
    options.program.environment = SanitizerEnvironment();
    e2e::ViewerSession session(e2e::TestedProgram, options);
    ASSERT_EQ(session.windowArea, CentredWindow);
    const auto first = StereoWindow::Embedded().WaitForFirstFrame(session.screen, CentredWindow, 20s);
    ASSERT_TRUE(first.Matches()) << "the window never showed its first frame: " << first.Describe();

    const e2e::ProcessStatus status(session.program.Pid());
    const Rect stormArea{CentredWindow.left - StormMargin, CentredWindow.top - StormMargin,
        CentredWindow.right + StormMargin, CentredWindow.bottom + StormMargin};
    const std::uint32_t seed = 20261214;
    PointerStorm storm(session.server.DisplayName(), stormArea, seed);
    SCOPED_TRACE(testing::Message() << "pointer storm seed " << seed);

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

}  // namespace
}  // namespace stress
