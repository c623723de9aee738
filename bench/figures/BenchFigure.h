#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace figures {

// Figures that tamsidor_bench measures without a display, taken by running
// it with a filter and reading its CSV output.
class BenchFigure {
public:
    struct Row {
        std::string name;  // e.g. "PanLoopPass/IdlePointerResting"
        double time = 0;   // real time per iteration
        std::string unit;  // "ns", "us", "ms"
    };

    // Runs `bench --benchmark_filter=<filter>`; throws, saying why, when it
    // could not run or reported nothing.
    static std::vector<Row> Run(const std::filesystem::path& bench, const std::string& filter);
};

}  // namespace figures
