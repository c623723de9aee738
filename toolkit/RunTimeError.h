#pragma once

#include "Status.h"

#include <stdexcept>
#include <string>

namespace toolkit {

// The toolkit's run-time error. The program installs no handler for it: it
// travels up to the toolkit's outermost frame, which reports it and ends the
// program with a failure status.
class RunTimeError : public std::runtime_error {
public:
    RunTimeError(Status status, const std::string& what);

    Status status() const { return status_; }

private:
    Status status_;
};

// Raises the run-time error for `what` unless `status` is Ok.
inline void RaiseOnFailure(Status status, const char* what)
{
    if (status != Status::Ok) [[unlikely]]
        throw RunTimeError(status, what);
}

// Ends the program at once. Thrown by EndProgram and caught only by the
// toolkit's outermost frame, so no handler code runs after it. Deliberately
// not a std::exception: nothing that catches errors may swallow it.
struct ProgramEnd {
    int exitStatus = 0;
};

}  // namespace toolkit
