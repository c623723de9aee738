#include "TestedProgram.h"

#include "E2eSupport.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace e2e {
namespace {

// Says that there is no display: names the display and a lack of it.
bool SaysNoDisplay(std::string line)
{
    std::transform(line.begin(), line.end(), line.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (line.find("display") == std::string::npos)
        return false;
    for (const char* lack : {"no ", "not ", "cannot", "can't", "unable", "missing", "unavailable", "unset"})
        if (line.find(lack) != std::string::npos)
            return true;
    return false;
}

// Without a display the program must not carry on invisibly (SDL would pick
// its offscreen driver): it says why, once, and fails.
TEST(NoDisplayTest, ProgramSaysThereIsNoDisplayAndFails)
{
    ProgramProcess program(TestedProgram);
    const auto status = program.WaitForExit(5s);
    ASSERT_TRUE(status) << "still running after 5 s without a display";
    EXPECT_TRUE(status->HasExited()) << *status;
    EXPECT_NE(status->code, 0);

    const std::string error = program.StandardError();
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << "standard error:\n" << error;
    EXPECT_TRUE(error.ends_with('\n')) << "standard error:\n" << error;
    EXPECT_TRUE(SaysNoDisplay(error)) << "standard error:\n" << error;
}

// A display number that no X server has taken on this machine.
std::string UnusedDisplay()
{
    for (int number = 900;; ++number) {
        const std::string n = std::to_string(number);
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + n) && !std::filesystem::exists("/tmp/.X" + n + "-lock"))
            return ":" + n;
    }
}

struct BadDisplayCase {
    const char* name;
    // DISPLAY's value; empty: that of a private X server.
    std::string display;
    std::optional<unsigned long> openFileLimit;
    // The whole of standard error, as a pattern.
    const char* report;
};

void PrintTo(const BadDisplayCase& badDisplay, std::ostream* out)
{
    *out << badDisplay.name;
}

class BadDisplayTest : public testing::TestWithParam<BadDisplayCase> {};

// A display that cannot be opened is named in the one line, with the reason.
TEST_P(BadDisplayTest, NamesTheDisplayAndWhyItCannotBeOpened)
{
#ifdef TAMSIDOR_SANITIZED
    // The sanitizers' runtime checks memory through a pipe of its own and
    // reports false errors when it cannot make one.
    if (GetParam().openFileLimit)
        GTEST_SKIP() << "a sanitized program needs spare descriptors";
#endif
    ProgramOptions options;
    options.openFileLimit = GetParam().openFileLimit;
    std::unique_ptr<XServer> server;
    std::unique_ptr<ProgramProcess> program;
    if (GetParam().display.empty()) {
        server = std::make_unique<XServer>(XServerOptions{.windowManager = WindowManager::Absent});
        program = std::make_unique<ProgramProcess>(TestedProgram, *server, options);
    } else {
        options.environment["DISPLAY"] = GetParam().display;
        program = std::make_unique<ProgramProcess>(TestedProgram, options);
    }
    EXPECT_EQ(program->WaitForExit(5s), ExitStatus::Exited(1));
    EXPECT_THAT(program->StandardError(), testing::MatchesRegex(GetParam().report));
}

INSTANTIATE_TEST_SUITE_P(Displays, BadDisplayTest,
    testing::Values(BadDisplayCase{"NoServerAtThatNumber", UnusedDisplay(), std::nullopt,
                        "tamsidor: cannot open the display :[0-9]+: no X server is running there \\(connection "
                        "refused\\)\n"},
        BadDisplayCase{"NotADisplayName", "nonsense", std::nullopt,
            "tamsidor: cannot open the display nonsense: not the name of an X display\n"},
        // Room for the standard three and one more, which the start-up
        // itself needs; SDL's connections find none left.
        BadDisplayCase{"TooFewFileDescriptors", "", 5,
            "tamsidor: cannot open the display :[0-9]+: too many open files\n"}),
    [](const testing::TestParamInfo<BadDisplayCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace e2e
