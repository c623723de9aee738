/*
 * Builds the report's header lines from the running system: the online CPU count, the first CPU
 * model name and the load averages read from /proc, plus the current time in UTC.
 */
#include "Machine.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <unistd.h>

namespace figures {
namespace {

std::string CpuModel()
{
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with("model name"))
            continue;
        const auto colon = line.find(':');
        // Skips the colon and the space after it; a line too short for that is passed over.
        if (colon != std::string::npos && colon + 2 <= line.size())
            return line.substr(colon + 2);
    }
    return "unknown CPU";
}

std::string LoadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one;
    std::string five;
    std::string fifteen;
    if (in >> one >> five >> fifteen)
        return one + " " + five + " " + fifteen;
    return "unknown";
}

}  // namespace

std::string Machine::Describe()
{
    return std::to_string(::sysconf(_SC_NPROCESSORS_ONLN)) + " CPUs (" + CpuModel() + "), load average "
        + LoadAverage();
}

std::string Machine::Now()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // gmtime_r fills a local struct in UTC, so the printed time does not depend on the local time
    // zone.
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
    return text;
}

}  // namespace figures
