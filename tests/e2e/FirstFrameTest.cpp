#include "FirstFrame.h"
#include "TestedProgram.h"

#include "E2eSupport.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

// Until the pointer first moves over the window, each view lies where the
// layout puts it and shows its photograph from the top-left corner: every
// one of the 1024 x 768 pixels is the decoded photograph's.
//
// The program runs in an empty working directory, so the photographs it
// shows are the ones built into it: there is no file it could have read
// them from.
TEST(FirstFrameTest, ShowsBothPhotographsFromTheirCornersWithNoFilesAround)
{
    const TemporaryDirectory emptyDirectory("tamsidor-e2e-cwd");
    ViewerSessionOptions options = PointerOffWindow();
    options.program.workingDirectory = emptyDirectory.Path();
    ViewerSession session(TestedProgram, options);

    EXPECT_TRUE(ShowsFirstFrame(session));
    EXPECT_TRUE(session.program.IsRunning()) << session.program.StandardError();
}

}  // namespace
}  // namespace e2e
