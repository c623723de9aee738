/*
 * Reads a process's memory and CPU figures afresh from its /proc files on each call. A missing
 * file or a field that cannot be parsed gives nullopt.
 */
#include "ProcessStatus.h"

#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace e2e {

std::optional<std::size_t> ProcessStatus::StatusBytes(std::string_view field) const
{
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        // The prefix includes the colon, so "VmRSS:" matches only that field and not a longer name
        // that begins the same way.
        if (!line.starts_with(field))
            continue;
        std::istringstream value(line.substr(field.size()));
        std::size_t kilobytes = 0;
        if (value >> kilobytes)
            return kilobytes * 1024;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<CpuTimes> ProcessStatus::CpuTime() const
{
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string text;
    if (!std::getline(in, text))
        return std::nullopt;
    // The command name, field 2, is in parentheses and may hold spaces:
    // the fields after it are counted from the last ')'.
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream fields(text.substr(close + 1));
    // Fields 3 to 13, then utime (14) and stime (15).
    std::string skipped;
    for (int field = 3; field <= 13; ++field)
        fields >> skipped;
    unsigned long long userTicks = 0;
    unsigned long long systemTicks = 0;
    if (!(fields >> userTicks >> systemTicks))
        return std::nullopt;
    const auto ticksPerSecond = static_cast<unsigned long long>(::sysconf(_SC_CLK_TCK));
    const auto time = [ticksPerSecond](unsigned long long ticks) {
        // Multiplying before dividing keeps the fraction of a second: 250 ticks at 100 per second
        // give 250000000000 / 100 = 2500000000 ns, which is 2.5 s.
        return std::chrono::nanoseconds(static_cast<long long>(ticks * 1'000'000'000ull / ticksPerSecond));
    };
    return CpuTimes{time(userTicks), time(systemTicks)};
}

}  // namespace e2e
