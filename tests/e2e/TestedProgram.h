#pragma once

#include <filesystem>
#include <string_view>

namespace e2e {

// The program under test, as built by this tree (the path comes from CMake).
inline const std::filesystem::path TestedProgram = TAMSIDOR_EXECUTABLE;

inline constexpr std::string_view WindowTitle = "Double Click to Quit";

}  // namespace e2e
