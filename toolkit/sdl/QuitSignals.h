#pragma once

namespace toolkit {

// Where the program stands, which decides how SIGINT and SIGTERM end it.
enum class ProgramPhase {
    Starting,  // no window yet: the signal ends it as it ends any program
    Running,   // the window exists: like a close request, status 0
    Failing,   // an error is being reported: status 1
};

// Takes SIGINT and SIGTERM from every thread of the program and handles
// them on a thread of its own, so that they end the program at once
// whatever the others are doing, blocked in a system call included. Call
// it before any other thread starts: threads inherit the blocked signals.
// A signal that the program was started with ignored stays ignored.
void HandleQuitSignals();

void SetProgramPhase(ProgramPhase phase);

}  // namespace toolkit
