#pragma once

#include <string>

namespace figures {

// What the figures were taken on, and when, for the lines above the table.
class Machine {
public:
    // "8 CPUs (AMD EPYC), load average 3.46 5.46 4.91"
    static std::string Describe();
    // "2026-12-14 06:40 UTC"
    static std::string Now();
};

}  // namespace figures
