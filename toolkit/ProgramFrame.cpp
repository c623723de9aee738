/*
 * Runs a program's body and turns how it ends into an exit status: 0 on return, a ProgramEnd's own
 * status, or 1 after a report.
 */
#include "ProgramFrame.h"

#include "RunTimeError.h"

#include <new>

namespace toolkit {

int RunToExitStatus(const std::function<void()>& body, const ErrorReport& report)
{
    try {
        body();
        return 0;
    } catch (const ProgramEnd& end) {
        return end.exitStatus;
    } catch (const StartupFailure& failure) {
        report(failure.what(), false);
    } catch (const RunTimeError& error) {
        report(std::string("run-time error: ") + error.what(), true);
    } catch (const std::bad_alloc&) {
        report("out of memory", true);
    } catch (const std::exception& error) {
        report(std::string("unexpected failure: ") + error.what(), true);
    }
    return 1;
}

}  // namespace toolkit
