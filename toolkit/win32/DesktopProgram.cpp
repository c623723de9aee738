#include "DesktopProgram.h"

#include "ProgramFrame.h"
#include "Win32Backend.h"
#include "WideText.h"
#include "WindowsHeaders.h"

#include <cstdio>
#include <string>

namespace toolkit {

int RunDesktopProgram(const char* programName, const FormLayout& layout, const std::function<void(Toolkit&)>& body)
{
    bool windowCreated = false;
    auto report = [&](const std::string& message, bool showBox) {
        // A GUI program has no console, but one started from a shell, as
        // the tests start it, still has its standard error.
        std::fprintf(stderr, "%s: %s\n", programName, message.c_str());
        std::fflush(stderr);
        if (showBox && windowCreated)
            MessageBoxW(nullptr, Widen(message).c_str(), Widen(programName).c_str(), MB_OK | MB_ICONERROR);
    };
    return RunToExitStatus([&] {
        Win32Backend backend;
        Toolkit toolkit(backend, layout);
        windowCreated = true;
        body(toolkit);
    }, report);
}

}  // namespace toolkit
