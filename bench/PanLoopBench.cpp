// Form1's pan loop, which never returns, timed pass by pass. A pass is what
// the loop repeats: eight geometry sets, two picture assignments and one
// PumpEvents. The backend's idle poll, once in every pass, counts the
// benchmark's iterations and ends the loop when they are done.

#include "AllocationCounter.h"
#include "LoopBackend.h"
#include "Photographs.h"

#include "Form1.h"
#include "ScriptedBackend.h"
#include "StateValue.h"
#include "Toolkit.h"

#include <benchmark/benchmark.h>

namespace bench {

namespace {

enum class Scene {
    PointerOutside,   // no pointer over the window: nothing ever moves
    PointerResting,   // the pointer rests over the right view, the pan eased to rest
    OffsetsChanging,  // the offsets change before every pass: each pass repaints
};

// Passes left untimed first: the loop's own start, and for a resting
// pointer the pan easing to rest (repaints_per_pass = 0 shows it has).
long long WarmupPasses(Scene scene)
{
    return scene == Scene::OffsetsChanging ? 10 : 2000;
}

// Two pan positions the changing offsets alternate between.
constexpr double FirstXx = 300.4, FirstYy = 500.7;
constexpr double SecondXx = 301.6, SecondYy = 499.1;

void PanLoopPass(benchmark::State& state, Scene scene)
{
    LoopBackend backend;
    toolkit::Toolkit toolkit(backend, Photographs::Decoded().Layout());
    viewer::Form1 form(toolkit);
    toolkit.Bind(form);
    if (scene == Scene::PointerResting)
        backend.Queue({.kind = toolkit::Event::Kind::PointerMove, .x = 700, .y = 300});

    long long warmupPasses = WarmupPasses(scene);
    long long idlePolls = 0;
    bool timing = false;
    bool second = false;
    std::uint64_t allocationsBefore = 0, allocationsAfter = 0;
    long long presentsBefore = 0, presentsAfter = 0;
    long long pixelsBefore = 0, pixelsAfter = 0;
    backend.OnIdlePoll([&] {
        // The offsets change on the warm-up passes too, so that the first
        // timed pass already has a repaint in it like every other.
        if (scene == Scene::OffsetsChanging) {
            second = !second;
            form.xx = viewer::StateValue(second ? SecondXx : FirstXx);
            form.yy = viewer::StateValue(second ? SecondYy : FirstYy);
        }
        if (++idlePolls <= warmupPasses)
            return;
        // Between two of these calls lies exactly one pass; the counts are
        // taken outside the benchmark's own bookkeeping.
        if (timing) {
            allocationsAfter = AllocationCounter::Allocations();
            presentsAfter = backend.PresentCount();
            pixelsAfter = backend.PresentedPixels();
        }
        if (!state.KeepRunning())
            throw toolkit::ScriptEnded{};
        if (!timing) {
            timing = true;
            allocationsBefore = AllocationCounter::Allocations();
            presentsBefore = backend.PresentCount();
            pixelsBefore = backend.PresentedPixels();
        }
    });

    try {
        form.RunPanLoop();
    } catch (const toolkit::ScriptEnded&) {
    }

    auto passes = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs_per_pass"] = benchmark::Counter(static_cast<double>(allocationsAfter - allocationsBefore), benchmark::Counter::kAvgIterations);
    state.counters["repaints_per_pass"] = benchmark::Counter(static_cast<double>(presentsAfter - presentsBefore), benchmark::Counter::kAvgIterations);
    if (scene == Scene::OffsetsChanging)
        state.counters["composed_px_per_pass"] = benchmark::Counter(passes > 0 ? static_cast<double>(pixelsAfter - pixelsBefore) / passes : 0);
}

}  // namespace

BENCHMARK_CAPTURE(PanLoopPass, IdlePointerOutside, Scene::PointerOutside);
BENCHMARK_CAPTURE(PanLoopPass, IdlePointerResting, Scene::PointerResting);
BENCHMARK_CAPTURE(PanLoopPass, OffsetsChanged, Scene::OffsetsChanging)->Unit(benchmark::kMicrosecond);

}  // namespace bench
