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

// Losing the display (the session ends under the program) is a failure:
// the program says so and ends with an error status, without hanging and
// without crashing.
TEST(DisplayLossTest, EndsWithAnErrorStatusAndSaysWhy)
{
    ViewerSession session(TestedProgram, PointerOffWindow());
    ASSERT_TRUE(ShowsFirstFrame(session));
    session.server.Shutdown();

    const auto status = session.program.WaitForExit(5s);
    ASSERT_TRUE(status) << "still running 5 s after the X server ended";
    EXPECT_TRUE(status->HasExited()) << *status << '\n' << session.program.StandardError();
    EXPECT_EQ(status->code, 1);
    EXPECT_THAT(session.program.StandardError(), testing::MatchesRegex("tamsidor: lost the connection to the display :[0-9]+\n"));
}

}  // namespace
}  // namespace e2e
