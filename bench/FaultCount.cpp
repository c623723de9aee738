/*
 * Reads the process's minor and major page faults when constructed and again when destroyed. The
 * difference is reported as faults_per_run, averaged over iterations.
 */
#include "FaultCount.h"

#include <sys/resource.h>

namespace bench {

namespace {

double PageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_minflt + usage.ru_majflt);
}

}  // namespace

FaultCount::FaultCount(benchmark::State& state)
    : state_(state)
    , before_(PageFaults())
{
}

FaultCount::~FaultCount()
{
    state_.counters["faults_per_run"] = benchmark::Counter(PageFaults() - before_, benchmark::Counter::kAvgIterations);
}

}  // namespace bench
