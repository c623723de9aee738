#include "FirstFrame.h"
#include "TestedProgram.h"

#include "E2eSupport.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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
    EXPECT_THAT(LiveProcessesOfGroup(session.program.Pid()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, ExitTest,
    testing::Values(
        ExitCase{"DoubleClickOnTheLeftView", [](ViewerSession& session) { DoubleClickAt(session, {256, 384}); }},
        ExitCase{"DoubleClickOnTheRightView", [](ViewerSession& session) { DoubleClickAt(session, {768, 384}); }},
        ExitCase{"Sigterm", [](ViewerSession& session) { session.program.Signal(SIGTERM); }},
        ExitCase{"Sigint", [](ViewerSession& session) { session.program.Signal(SIGINT); }}),
    [](const testing::TestParamInfo<ExitCase>& testCase) { return std::string(testCase.param.name); });

// A display that takes the connection and never answers, as a hung X
// server does: a listening socket where display :N's would be, claimed with
// the lock file that X servers respect.
class SilentDisplay {
public:
    SilentDisplay()
    {
        ::mkdir("/tmp/.X11-unix", 01777);
        for (number_ = 600 + static_cast<int>(::getpid() % 300); number_ < 1000; ++number_) {
            lockFile_ = Path("/tmp/.X", "-lock");
            const int lock = ::open(lockFile_.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0444);
            if (lock < 0)
                continue;
            ::close(lock);
            socketFile_ = Path("/tmp/.X11-unix/X", "");
            if (Listen())
                return;
            ::unlink(lockFile_.c_str());
        }
        throw std::runtime_error("SilentDisplay: no free display number");
    }
    ~SilentDisplay()
    {
        if (connection_ >= 0)
            ::close(connection_);
        ::close(listener_);
        ::unlink(socketFile_.c_str());
        ::unlink(lockFile_.c_str());
    }
    SilentDisplay(const SilentDisplay&) = delete;
    SilentDisplay& operator=(const SilentDisplay&) = delete;

    std::string Name() const { return Path(":", ""); }

    // Takes the first connection, and keeps it open without a word.
    bool WaitForConnection(Clock::duration timeout)
    {
        pollfd request{listener_, POLLIN, 0};
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count();
        if (::poll(&request, 1, static_cast<int>(ms)) != 1)
            return false;
        connection_ = ::accept(listener_, nullptr, nullptr);
        return connection_ >= 0;
    }

private:
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about
    // literal + string.
    std::string Path(const char* before, const char* after) const
    {
        std::string path(before);
        path.append(std::to_string(number_)).append(after);
        return path;
    }

    bool Listen()
    {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socketFile_.copy(address.sun_path, sizeof address.sun_path - 1);
        if (listener_ >= 0 && ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && ::listen(listener_, 4) == 0)
            return true;
        if (listener_ >= 0)
            ::close(listener_);
        listener_ = -1;
        return false;
    }

    int number_ = 0;
    std::string lockFile_;
    std::string socketFile_;
    int listener_ = -1;
    int connection_ = -1;
};

class SilentDisplayTest : public testing::TestWithParam<int> {};

// Waiting for a display that never answers, the program has no window yet:
// SIGINT and SIGTERM end it at once as they end any program that does not
// catch them, and nothing of it is left running.
TEST_P(SilentDisplayTest, AQuitSignalEndsTheWaitForIt)
{
    SilentDisplay display;
    ProgramOptions options;
    options.environment["DISPLAY"] = display.Name();
    ProgramProcess program(TestedProgram, options);
    ASSERT_TRUE(display.WaitForConnection(10s)) << "the program never connected\n" << program.StandardError();

    program.Signal(GetParam());
    EXPECT_EQ(program.WaitForExit(1s), ExitStatus::Killed(GetParam())) << program.StandardError();
    EXPECT_THAT(LiveProcessesOfGroup(program.Pid()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Signals, SilentDisplayTest, testing::Values(SIGTERM, SIGINT),
    [](const testing::TestParamInfo<int>& signal) { return std::string(signal.param == SIGTERM ? "Sigterm" : "Sigint"); });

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
