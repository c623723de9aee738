#include "TestedProgram.h"

#include "E2eSupport.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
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

}  // namespace
}  // namespace e2e
