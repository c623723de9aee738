#pragma once

#include <E2eSupport.h>

#include <filesystem>

namespace stress {

// The program as built by this tree (the path comes from CMake).
inline const std::filesystem::path TestedProgram = TAMSIDOR_EXECUTABLE;

// Where the pointer rests while the program starts: off the window that
// the program centres on the harness's 1280 x 1024 screen, so that nothing
// pans before the test moves the pointer.
inline constexpr e2e::Point OffWindow{5, 5};
inline constexpr e2e::Rect CentredWindow = e2e::RectOfSize(128, 128, 1024, 768);

}  // namespace stress
