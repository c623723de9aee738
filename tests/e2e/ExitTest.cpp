#include "FirstFrame.h"
#include "TestedProgram.h"

#include "E2eSupport.h"

#include <csignal>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace e2e {
namespace {

struct ExitCase {
    const char* name;
    std::function<void(ViewerSession&)> end;
};

void PrintTo(const ExitCase& exitCase, std::ostream* out)
{
    *out << exitCase.name;
}

void DoubleClickAt(ViewerSession& session, Point windowPoint)
{
    session.input.MoveTo(At(CentredWindow, windowPoint.x, windowPoint.y));
    session.input.DoubleClick();
}

class ExitTest : public testing::TestWithParam<ExitCase> {};

// A double-click on either view, and the ordinary requests to end from
// outside, end the program at once and as a success. (That single clicks
// do not is InputTest's.)
TEST_P(ExitTest, EndsWithStatus0)
{
    ViewerSession session(TestedProgram, PointerOffWindow());
    ASSERT_TRUE(ShowsFirstFrame(session));
    GetParam().end(session);
    EXPECT_EQ(session.program.WaitForExit(5s), ExitStatus::Exited(0)) << session.program.StandardError();
}

INSTANTIATE_TEST_SUITE_P(Ways, ExitTest,
    testing::Values(
        ExitCase{"DoubleClickOnTheLeftView", [](ViewerSession& session) { DoubleClickAt(session, {256, 384}); }},
        ExitCase{"DoubleClickOnTheRightView", [](ViewerSession& session) { DoubleClickAt(session, {768, 384}); }},
        ExitCase{"Sigterm", [](ViewerSession& session) { session.program.Signal(SIGTERM); }},
        ExitCase{"Sigint", [](ViewerSession& session) { session.program.Signal(SIGINT); }}),
    [](const testing::TestParamInfo<ExitCase>& testCase) { return std::string(testCase.param.name); });

struct FailureCase {
    const char* name;
    bool stderrClosed;
    std::function<void(ViewerSession&)> end;
    // What the program writes to stderr, as a pattern.
    const char* report;
};

void PrintTo(const FailureCase& failureCase, std::ostream* out)
{
    *out << failureCase.name;
}

class FailureEndTest : public testing::TestWithParam<FailureCase> {};

// Losing the display (the session ends under the program), or the window
// (another client destroys it), is a failure: the program says so in one
// line of its own and ends with status 1, without hanging and without
// crashing. With stderr closed, the X connection must not have taken its
// place: the report goes nowhere and the status is the same.
TEST_P(FailureEndTest, EndsWithStatus1AndOneLineOfItsOwn)
{
    ViewerSessionOptions options = PointerOffWindow();
    options.program.closeStandardError = GetParam().stderrClosed;
    ViewerSession session(TestedProgram, options);
    ASSERT_TRUE(ShowsFirstFrame(session));
    GetParam().end(session);

    const auto status = session.program.WaitForExit(5s);
    ASSERT_TRUE(status) << "still running 5 s after the end";
    EXPECT_EQ(*status, ExitStatus::Exited(1)) << session.program.StandardError();
    EXPECT_THAT(session.program.StandardError(), testing::MatchesRegex(GetParam().report));
}

INSTANTIATE_TEST_SUITE_P(Ways, FailureEndTest,
    testing::Values(
        FailureCase{"DisplayLost", false, [](ViewerSession& session) { session.server.Shutdown(); },
            "tamsidor: lost the connection to the display :[0-9]+\n"},
        FailureCase{"DisplayLostWithStderrClosed", true, [](ViewerSession& session) { session.server.Shutdown(); },
            ""},
        FailureCase{"WindowDestroyedByAnotherClient", false, [](ViewerSession& session) { session.window.Destroy(); },
            "tamsidor: the window was destroyed by another program\n"}),
    [](const testing::TestParamInfo<FailureCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace e2e
