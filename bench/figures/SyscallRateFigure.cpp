/*
 * Counts one system call of a running process by attaching `perf stat` to its pid, with `sleep`
 * setting how long it counts, and turns perf's CSV line for that tracepoint into calls per second.
 * perf writes its counts to standard error, which goes to a file in a temporary directory and is
 * read back after perf exits. Every failure is returned as a zero rate with a reason, never
 * thrown.
 */
#include "SyscallRateFigure.h"

#include "ChildProcess.h"
#include "TemporaryDirectory.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace figures {
namespace {

using namespace std::chrono_literals;

// Splits on commas only, so an empty field between two commas stays in its place and the later
// fields keep their indices.
std::vector<std::string> CommaFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    std::string field;
    while (std::getline(in, field, ','))
        fields.push_back(field);
    return fields;
}

}  // namespace

SyscallRateFigure::SyscallRateFigure(pid_t pid, std::string syscall)
    : pid_(pid)
    , syscall_(std::move(syscall))
{
}

SyscallRateFigure::Result SyscallRateFigure::Measure(e2e::Clock::duration span) const
{
    const e2e::TemporaryDirectory directory("tamsidor-figures-perf");
    const std::string event = "syscalls:sys_enter_" + syscall_;
    const auto seconds = std::chrono::duration<double>(span).count();
    e2e::ProcessOptions options;
    // -x, : one CSV line a counter, "count,unit,event,run time in ns,...".
    options.arguments = {"perf", "stat", "-x", ",", "-e", event, "-p", std::to_string(pid_), "--", "sleep",
        std::to_string(seconds)};
    options.stderrFile = directory.Path() / "perf.csv";
    try {
        e2e::ChildProcess perf(options);
        // perf gets 30 s on top of the span to start, count and write its result.
        const auto status = perf.WaitForExit(span + 30s);
        if (!status || !status->IsSuccess())
            return {0, "perf stat failed"};
    } catch (const std::exception&) {
        return {0, "perf is not installed"};
    }
    std::ifstream in(options.stderrFile);
    std::string line;
    while (std::getline(in, line)) {
        const auto fields = CommaFields(line);
        if (fields.size() < 4 || fields[2] != event)
            continue;
        // The counter runs only while the process does: one that slept
        // all along made no call.
        if (fields[0] == "<not counted>")
            return {0, {}};
        try {
            const double count = std::stod(fields[0]);
            const double runNanoseconds = std::stod(fields[3]);
            if (runNanoseconds > 0)
                return {count * 1e9 / runNanoseconds, {}};
        } catch (const std::exception&) {
        }
        return {0, "perf could not count " + event + " (" + fields[0] + ")"};
    }
    return {0, "perf printed no count for " + event};
}

}  // namespace figures
