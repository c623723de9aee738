#include "DesktopProgram.h"

#include "../RunTimeError.h"
#include "SdlBackend.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace toolkit {

namespace {

void Report(const char* programName, const std::string& message, bool showBox)
{
    std::fprintf(stderr, "%s: %s\n", programName, message.c_str());
    if (showBox)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, programName, message.c_str(), nullptr);
}

}  // namespace

int RunDesktopProgram(const char* programName, const FormLayout& layout, const std::function<void(Toolkit&)>& body)
{
    bool displayOpen = false;
    try {
        SdlBackend backend;
        displayOpen = true;
        Toolkit toolkit(backend, layout);
        body(toolkit);
        return 0;
    } catch (const ProgramEnd& end) {
        return end.exitStatus;
    } catch (const DisplayUnavailable& error) {
        Report(programName, error.what(), false);
        return 1;
    } catch (const RunTimeError& error) {
        Report(programName, std::string("run-time error: ") + error.what(), displayOpen);
        return 1;
    } catch (const std::exception& error) {
        Report(programName, std::string("unexpected failure: ") + error.what(), displayOpen);
        return 1;
    }
}

}  // namespace toolkit
