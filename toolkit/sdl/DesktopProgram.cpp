/*
 * Prepares the process, then builds the SDL backend and the Toolkit and runs the form's body
 * inside RunToExitStatus, whose result is returned.
 */
#include "DesktopProgram.h"

#include "ProgramFrame.h"
#include "QuitSignals.h"
#include "SdlBackend.h"
#include "StandardDescriptors.h"
#include "X11Errors.h"

#include <SDL.h>

#include <cstdio>

namespace toolkit {

int RunDesktopProgram(const char* programName, const FormLayout& layout, const std::function<void(Toolkit&)>& body)
{
    OpenStandardDescriptors();
    HandleQuitSignals();
    bool windowCreated = false;
    auto report = [&](const std::string& message, bool showBox) {
        SetProgramPhase(ProgramPhase::Failing);
        std::fprintf(stderr, "%s: %s\n", programName, message.c_str());
        // windowCreated is set only once the Toolkit exists, so failures before that are reported
        // on stderr alone.
        if (showBox && windowCreated)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, programName, message.c_str(), nullptr);
    };
    InstallX11ErrorHandlers(programName);
    return RunToExitStatus([&] {
        SdlBackend backend;
        Toolkit toolkit(backend, layout);
        windowCreated = true;
        SetProgramPhase(ProgramPhase::Running);
        body(toolkit);
    }, report);
}

}  // namespace toolkit
