/*
 * Scans /proc for directories with numeric names, reads each one's stat line and keeps the
 * processes that are in the group and are not zombies.
 */
#include "ProcessGroup.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace e2e {

std::vector<pid_t> LiveProcessesOfGroup(pid_t group)
{
    std::vector<pid_t> live;
    std::error_code error;
    // With the error_code form, a failure to open /proc does not throw: the loop sees no entries
    // and the result is empty.
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // A process that ended after the listing leaves no stat line to read, so getline fails and
        // the process is passed over.
        std::ifstream in(entry.path() / "stat");
        std::string text;
        if (!std::getline(in, text))
            continue;
        // The command name, field 2, is in parentheses and may hold spaces:
        // state (3), ppid (4) and pgrp (5) follow the last ')'.
        const auto close = text.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream fields(text.substr(close + 1));
        std::string state;
        pid_t parent = 0;
        pid_t processGroup = 0;
        if (fields >> state >> parent >> processGroup && processGroup == group && state != "Z")
            live.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return live;
}

}  // namespace e2e
