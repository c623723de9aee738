/*
 * Runs the benchmark executable as a child process with a name filter, sending its CSV output to a
 * file in a temporary directory. It then reads that file back into rows of name, real time and
 * unit. A failure to start, to finish successfully or to yield any usable row becomes an exception
 * that carries the reason.
 */
#include "BenchFigure.h"

#include "E2eSupport.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace figures {
namespace {

using namespace std::chrono_literals;

// The fields of one CSV line; the benchmark library quotes names only.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (const char c : line) {
        // A quote flips the in-quote state and is dropped, so a comma inside a quoted name stays
        // part of that field.
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.push_back(std::exchange(field, {}));
        else
            field += c;
    }
    // The last field has no trailing comma, so it is pushed after the loop; an empty line gives
    // one empty field.
    fields.push_back(field);
    return fields;
}

}  // namespace

std::vector<BenchFigure::Row> BenchFigure::Run(const std::filesystem::path& bench, const std::string& filter)
{
    if (!std::filesystem::exists(bench))
        throw std::runtime_error(bench.string() + " is not built");
    const e2e::TemporaryDirectory directory("tamsidor-figures-bench");
    e2e::ProcessOptions options;
    options.arguments = {bench.string(), "--benchmark_filter=" + filter, "--benchmark_format=csv"};
    options.stdoutFile = directory.Path() / "figures.csv";
    e2e::ChildProcess process(options);
    const auto status = process.WaitForExit(120s);
    // An empty status counts as not finished, the same as an unsuccessful exit.
    if (!status || !status->IsSuccess())
        throw std::runtime_error("tamsidor_bench did not finish");

    // name,iterations,real_time,cpu_time,time_unit,...
    std::ifstream in(options.stdoutFile);
    std::string line;
    std::vector<Row> rows;
    while (std::getline(in, line)) {
        const auto fields = Fields(line);
        // Skips the header and any line too short to be a result; fields[2] is real_time and
        // fields[4] the time unit.
        if (fields.size() < 5 || fields[0] == "name")
            continue;
        try {
            rows.push_back({fields[0], std::stod(fields[2]), fields[4]});
        } catch (const std::exception&) {
            // A line that is not a figure (an error row has no time).
        }
    }
    if (rows.empty())
        throw std::runtime_error("tamsidor_bench reported no figure matching " + filter);
    return rows;
}

}  // namespace figures
