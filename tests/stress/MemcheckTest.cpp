#include "StereoWindow.h"
#include "TestedProgram.h"

#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace stress {
namespace {

using e2e::Clock;
using e2e::Point;
using namespace std::chrono_literals;

// valgrind's exit status when memcheck found an error, made distinct from
// anything the program itself returns.
constexpr int MemcheckErrorStatus = 23;

std::optional<std::filesystem::path> FindOnPath(std::string_view name)
{
    const char* path = std::getenv("PATH");
    std::istringstream directories(path != nullptr ? path : "/usr/bin:/bin");
    std::string directory;
    while (std::getline(directories, directory, ':')) {
        const auto candidate = std::filesystem::path(directory.empty() ? "." : directory) / name;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

// A short session under memcheck: start, a few pointer moves over both
// views, a double-click. No invalid read or write, no use of an
// uninitialised value, no bad free anywhere in it, and no block that the
// program lost for good: valgrind then returns the program's own status,
// 0. The suppressions cover only what system libraries do on their own
// (see memcheck.supp). Under valgrind the program starts and draws many
// times slower, so every wait is long.
TEST(MemcheckTest, AShortSessionHasNoMemoryErrorsAndNoDefiniteLeaks)
{
#ifdef TAMSIDOR_SANITIZED
    GTEST_SKIP() << "built with sanitizers, which valgrind cannot run alongside";
#endif
    const auto valgrind = FindOnPath("valgrind");
    if (!valgrind)
        GTEST_SKIP() << "valgrind is not installed";

    e2e::ViewerSessionOptions options;
    options.pointerStart = e2e::OffWindow;
    options.windowTimeout = 90s;
    options.program.arguments = {"--tool=memcheck", "--error-exitcode=" + std::to_string(MemcheckErrorStatus),
        "--errors-for-leak-kinds=definite", "--leak-check=full", "--suppressions=" MEMCHECK_SUPPRESSIONS,
        "--track-origins=yes", "--gen-suppressions=all", "--num-callers=30", "--child-silent-after-fork=yes",
        e2e::TestedProgram.string()};
    e2e::ViewerSession session(*valgrind, options);
    ASSERT_EQ(session.windowArea, e2e::CentredWindow);

    const e2e::StereoWindow& stereo = e2e::StereoWindow::Embedded();
    const auto first = stereo.WaitForFirstFrame(session.screen, e2e::CentredWindow, 90s);
    ASSERT_TRUE(first.Matches()) << "the window never showed its first frame under memcheck: " << first.Describe()
                                 << '\n' << session.program.StandardError();

    // Each move pans, so the window changes; it is left to settle a little
    // before the next, so that the pan loop runs with the pointer at rest too.
    for (const Point point : {Point{300, 200}, Point{700, 500}, Point{200, 600}, Point{900, 100}}) {
        const e2e::Image before = session.screen.Copy(e2e::CentredWindow);
        session.input.MoveTo(e2e::At(e2e::CentredWindow, point.x, point.y));
        EXPECT_TRUE(session.screen.WaitForChange(before, 30s, 1ms))
            << "the window did not change after the pointer moved to " << point;
        session.screen.WaitUntilStable(e2e::CentredWindow, 500ms, 10s);
    }

    ASSERT_TRUE(session.program.IsRunning()) << session.program.StandardError();
    session.input.DoubleClick();
    const auto status = session.program.WaitForExit(90s);
    ASSERT_TRUE(status) << "the program did not end on the double-click\n" << session.program.StandardError();
    EXPECT_EQ(*status, e2e::ExitStatus::Exited(0))
        << (*status == e2e::ExitStatus::Exited(MemcheckErrorStatus) ? "memcheck found errors\n" : "")
        << session.program.StandardError();
}

}  // namespace
}  // namespace stress
