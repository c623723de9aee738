#pragma once

#include <string>
#include <vector>

namespace bench {

// What one run of an outside program cost.
struct ChildTimes {
    double wallMs = 0;  // from starting it to having reaped it
    double cpuMs = 0;   // its own user and system time
    int exitStatus = -1;  // -1 unless it exited normally
};

// Runs an outside program to its end, with its output and errors thrown
// away, and says what that cost.
class ChildProcess {
public:
    // `arguments` begins with the program's name, looked up on PATH.
    static ChildTimes Run(const std::vector<std::string>& arguments);
};

}  // namespace bench
