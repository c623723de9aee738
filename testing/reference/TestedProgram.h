#pragma once

#include "E2eSupport.h"

#include <filesystem>
#include <string_view>

namespace e2e {

// The program under test, as built by this tree (the path comes from CMake).
inline const std::filesystem::path TestedProgram = TAMSIDOR_EXECUTABLE;

inline constexpr std::string_view WindowTitle = "Double Click to Quit";

// Where the pointer rests while the program starts: off the window that
// the program centres on the harness's 1280 x 1024 screen, so that no
// pointer-move reaches it before the test moves the pointer.
inline constexpr Point OffWindow{5, 5};
// The window, centred on that screen.
inline constexpr Rect CentredWindow = RectOfSize(128, 128, 1024, 768);

// A left double-click at `windowPoint` of the centred window.
inline void DoubleClickAt(ViewerSession& session, Point windowPoint)
{
    session.input.MoveTo(At(CentredWindow, windowPoint.x, windowPoint.y));
    session.input.DoubleClick();
}

}  // namespace e2e
