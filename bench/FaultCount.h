#pragma once

#include <benchmark/benchmark.h>

namespace bench {

// Counts the page faults of the whole process, on every thread, while it
// lives, and reports them per iteration as the counter faults_per_run. A
// fault is a first touch of a page: where fresh memory costs its time.
class FaultCount {
public:
    explicit FaultCount(benchmark::State& state);
    ~FaultCount();
    FaultCount(const FaultCount&) = delete;
    FaultCount& operator=(const FaultCount&) = delete;

private:
    benchmark::State& state_;
    double before_;
};

}  // namespace bench
