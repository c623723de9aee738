/*
 * Runs Form1's pan loop inside the program's outermost frame and checks how the run ends. A
 * failing toolkit call gives status 1 and a single reported message; a double-click gives status 0
 * and no report.
 */
#include "Form1Harness.h"
#include "ProgramFrame.h"

#include <gtest/gtest.h>

#include <string>

namespace viewer {
namespace {

// Form1 on the recording toolkit inside the program's outermost frame: the
// exit status and what the user is told.
struct Ending {
    int status;
    std::string report;
};

Ending RunInProgramFrame(Form1Harness& harness)
{
    std::string report;
    // Every message handed to the reporter is appended to report; the boolean flag is ignored.
    int status = toolkit::RunToExitStatus([&] { harness.form.RunPanLoop(); }, [&](const std::string& message, bool) { report += message; });
    return {status, report};
}

TEST(ProgramEnd, AFailingStepEndsTheProgramWithAReportAndStatus1)
{
    Form1Harness harness;
    harness.toolkit.FailCall(16, toolkit::Status::DisplayFailed);
    Ending ending = RunInProgramFrame(harness);
    EXPECT_EQ(ending.status, 1);
    EXPECT_EQ(ending.report, "run-time error: setting Picture2's top: the display refused the operation");
    // The count of recorded calls pins where the run stops once the failing call has been made.
    EXPECT_EQ(harness.toolkit.Calls().size(), 17u);
}

TEST(ProgramEnd, ADoubleClickEndsItWithStatus0AndNothingToReport)
{
    Form1Harness harness;
    harness.toolkit.AtPump(5, {testing_support::DoubleClickAt(900, 100)});
    Ending ending = RunInProgramFrame(harness);
    EXPECT_EQ(ending.status, 0);
    EXPECT_EQ(ending.report, "");
}

}  // namespace
}  // namespace viewer
