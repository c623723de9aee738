#pragma once

#include "ColourDifference.h"
#include "TestedProgram.h"

#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace e2e {

// Tamsidor.exe as the tests run it: through the Wine runner, in this
// build's own Wine prefix (the paths come from CMake).
inline const std::filesystem::path WineRunner = TAMSIDOR_WINE_RUNNER;
inline const std::filesystem::path WinePrefix = TAMSIDOR_WINE_PREFIX;
inline const std::filesystem::path WinePrefixWithoutDisplay = TAMSIDOR_WINE_PREFIX_WITHOUT_DISPLAY;
inline const std::filesystem::path WindowsProgram = TAMSIDOR_WINDOWS_PROGRAM;

// Options for a session of Tamsidor.exe on a 1280 x 1024 screen with the
// pointer off the window from the start.
ViewerSessionOptions UnderWine();

// How far the window lying at CentredWindow on `shot` is from showing the
// pan `pan` of the stereo pair.
ColourDifference DifferenceFromPan(const Image& shot, Point pan);

// Waits until the window lies centred and shows both photographs from
// their top-left corners within the decoder tolerance.
testing::AssertionResult ShowsFirstFrameUnderWine(ViewerSession& session, Clock::duration timeout = 15s);

}  // namespace e2e
