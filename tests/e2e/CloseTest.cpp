#include "TestedProgram.h"

#include "E2eSupport.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

// Closing from outside (a taskbar's or pager's close, Alt+F4 in the window
// manager) is an ordinary way to quit, not an error.
TEST(CloseTest, CloseRequestEndsTheProgramWithStatus0)
{
    ViewerSession session(TestedProgram);
    session.window.RequestClose();
    EXPECT_EQ(session.program.WaitForExit(5s), ExitStatus::Exited(0)) << session.program.StandardError();
}

}  // namespace
}  // namespace e2e
