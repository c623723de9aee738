// An idle PumpEvents: nothing pending, nothing changed. Goal: the toolkit's
// own part under 100 ns, with no heap allocation.

#include "AllocationCounter.h"
#include "Photographs.h"

#include "Form1.h"
#include "ScriptedBackend.h"
#include "Toolkit.h"

#include <benchmark/benchmark.h>

namespace bench {

namespace {

// The backend's share of an idle pump: one read of an empty script,
// through the same virtual call the toolkit makes.
void ScriptedBackendRead(benchmark::State& state)
{
    toolkit::ScriptedBackend scripted;
    toolkit::Backend* backend = &scripted;
    benchmark::DoNotOptimize(backend);  // keeps the call virtual
    for (auto _ : state) {
        backend->ReadEvents();
        benchmark::ClobberMemory();
    }
}

// A whole idle pump over the same backend. With the pointer inside, every
// pump also checks whether a view has moved under the resting pointer.
void PumpEventsIdle(benchmark::State& state, bool pointerInside)
{
    toolkit::ScriptedBackend backend;
    toolkit::Toolkit toolkit(backend, Photographs::Decoded().Layout());
    viewer::Form1 form(toolkit);
    toolkit.Bind(form);
    if (pointerInside)
        backend.Queue({.kind = toolkit::Event::Kind::PointerMove, .x = 700, .y = 300});
    // The first pump draws the first frame and takes the pointer's place.
    toolkit.PumpEvents();

    int presentsBefore = backend.PresentCount();
    std::uint64_t allocationsBefore = AllocationCounter::Allocations();
    for (auto _ : state)
        toolkit.PumpEvents();
    auto allocations = static_cast<double>(AllocationCounter::Allocations() - allocationsBefore);

    state.counters["allocs_per_pump"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    state.counters["repaints_per_pump"] = benchmark::Counter(backend.PresentCount() - presentsBefore, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(ScriptedBackendRead);
BENCHMARK_CAPTURE(PumpEventsIdle, PointerOutside, false);
BENCHMARK_CAPTURE(PumpEventsIdle, PointerResting, true);

}  // namespace bench
