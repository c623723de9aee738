// Composing Form1's whole 1024 x 768 frame from its two photographs, at
// rest and panned. Goal: under 1 ms on one core, with no heap allocation.

#include "AllocationCounter.h"
#include "Photographs.h"

#include "Compositor.h"
#include "FrameBuffer.h"
#include "WindowModel.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace bench {

namespace {

using toolkit::Property;

void Set(toolkit::WindowModel& model, int view, Property property, double value)
{
    // Rounded to single precision once, as the pan loop's conversion does.
    if (model.SetGeometry(view, property, static_cast<float>(value)) != toolkit::Status::Ok)
        throw std::runtime_error("the pan geometry was refused");
}

// Form1's window as the pan loop leaves it with offsets `xx` and `yy`: both
// views carry their photographs crosswise, their left and top edges moved
// by the offsets, their right and bottom edges where the layout put them.
toolkit::WindowModel PannedModel(double xx, double yy)
{
    const Photographs& photographs = Photographs::Decoded();
    toolkit::WindowModel model(photographs.Layout());
    model.SetBackgroundPicture(photographs.background);
    int picture2 = model.FindView("Picture2");
    int picture3 = model.FindView("Picture3");
    if (picture2 < 0 || picture3 < 0)
        throw std::runtime_error("Form1 has no Picture2 or Picture3");

    const toolkit::View& left = model.ViewAt(picture2);
    const toolkit::View& right = model.ViewAt(picture3);
    double p2w = left.Get(Property::Width), p2l = left.Get(Property::Left);
    double p2t = left.Get(Property::Top), p2h = left.Get(Property::Height);
    double p3w = right.Get(Property::Width), p3l = right.Get(Property::Left);
    double p3t = right.Get(Property::Top), p3h = right.Get(Property::Height);

    Set(model, picture3, Property::Width, p3w + xx);
    Set(model, picture3, Property::Left, p3l - xx);
    Set(model, picture2, Property::Width, p2w + xx);
    Set(model, picture2, Property::Left, p2l - xx);
    Set(model, picture2, Property::Top, p2t - yy);
    Set(model, picture3, Property::Top, p3t - yy);
    Set(model, picture2, Property::Height, p2h + yy);
    Set(model, picture3, Property::Height, p3h + yy);
    model.AssignPicture(picture3, photographs.image1);
    model.AssignPicture(picture2, photographs.image2);
    return model;
}

void ComposeFrame(benchmark::State& state, double xx, double yy)
{
    toolkit::WindowModel model = PannedModel(xx, yy);
    toolkit::OwnedFrameBuffer frame(model.Width(), model.Height());
    const toolkit::FrameBuffer& target = frame.Buffer();
    // A window surface is memory already in use: touch every page first.
    toolkit::Compose(model, target, model.Bounds());

    std::uint64_t allocationsBefore = AllocationCounter::Allocations();
    for (auto _ : state) {
        toolkit::Compose(model, target, model.Bounds());
        benchmark::ClobberMemory();
    }
    auto allocations = static_cast<double>(AllocationCounter::Allocations() - allocationsBefore);

    auto frameBytes = static_cast<std::int64_t>(model.Width()) * model.Height() * static_cast<std::int64_t>(sizeof(std::uint32_t));
    state.SetBytesProcessed(state.iterations() * frameBytes);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK_CAPTURE(ComposeFrame, AtRest, 0.0, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComposeFrame, Panned, 300.4, 500.7)->Unit(benchmark::kMicrosecond);

}  // namespace bench
