// Decoding the built-in photographs, one and both (one after the other, and
// on two threads as the toolkit does), next to djpeg decoding the same
// file. Goal: our decode costs no more than djpeg's. Every figure is
// wall-clock time per decode; median_ms is the middle run.
//
// A decoded photograph is 12 MB of new memory. The program decodes once,
// at start, into pages it has never touched, and each first touch of a page
// costs a fault; a loop that frees and decodes again may get the same pages
// back already mapped. So the figures come both ways: "FreshPages" maps new
// pages for every picture, as at start; "WarmHeap" reuses them, and shows
// the decode work alone. faults_per_run tells which one a figure saw.

#include "FaultCount.h"
#include "MappedPixels.h"

#include "ChildProcess.h"
#include "Durations.h"
#include "TemporaryDirectory.h"

#include "Assets.h"
#include "PictureDecoder.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#include <turbojpeg.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <span>
#include <vector>

namespace bench {

namespace {

using e2e::Clock;
using e2e::Durations;

enum class Memory { WarmHeap, FreshPages };

// Room for every run of a benchmark, so that keeping a time allocates
// nothing inside the timed loop.
constexpr std::size_t ExpectedRuns = 1024;

double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

void ReportMedian(benchmark::State& state, const Durations& durations, const char* name = "median_ms")
{
    state.counters[name] = benchmark::Counter(durations.MedianMs());
}

// Warm: the C library keeps freed picture-sized blocks in its heap, mapped,
// for the next one, instead of handing them back to the system at once.
void UseMemory(Memory memory)
{
    constexpr int Megabyte = 1 << 20;
    if (memory == Memory::WarmHeap) {
        mallopt(M_MMAP_THRESHOLD, 32 * Megabyte);
        mallopt(M_TRIM_THRESHOLD, 512 * Megabyte);
    }
}

// Fresh: before a picture is freed (untimed), its pages are handed back to
// the system, so that the next picture in the same place touches new pages
// as at start, whatever the C library does with the block. Only whole pages
// inside the pixels go: the library's own bookkeeping beside them stays.
void Release(const toolkit::IPictureDisp& picture, Memory memory)
{
    if (memory != Memory::FreshPages || !picture)
        return;
    auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    auto begin = reinterpret_cast<std::uintptr_t>(picture->pixels.data());
    auto end = begin + picture->pixels.size() * sizeof(std::uint32_t);
    std::uintptr_t first = (begin + page - 1) / page * page;
    std::uintptr_t last = end / page * page;
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

std::span<const std::uint8_t> Photograph(int which)
{
    return which == 1 ? assets::Image1Photograph() : assets::Image2Photograph();
}

// What one run of a decode made. Whatever it holds goes only after the
// clock has stopped: the program keeps its pictures to the end, so freeing
// them is not timed.
template <std::size_t Count>
struct Decoded {
    std::array<toolkit::IPictureDisp, Count> pictures;
};

// Times `decode` once per run and reports the middle run; `decode` returns
// what it made, with the pictures in `pictures`.
template <class Decode>
void TimeDecodes(benchmark::State& state, Memory memory, Decode&& decode)
{
    UseMemory(memory);
    Durations samples(ExpectedRuns);
    FaultCount faults(state);
    for (auto _ : state) {
        auto start = Clock::now();
        const auto made = decode();
        for (const toolkit::IPictureDisp& picture : made.pictures)
            benchmark::DoNotOptimize(picture.get());
        const auto duration = Clock::now() - start;
        state.SetIterationTime(Seconds(duration));
        samples.Add(duration);
        for (const toolkit::IPictureDisp& picture : made.pictures)
            Release(picture, memory);
    }
    ReportMedian(state, samples);
}

// The toolkit's decode of one photograph.
void DecodeOne(benchmark::State& state, int which, Memory memory)
{
    auto file = Photograph(which);
    TimeDecodes(state, memory, [file] { return Decoded<1>{{toolkit::DecodePicture(file)}}; });
}

void DecodeBothSequential(benchmark::State& state, Memory memory)
{
    TimeDecodes(state, memory, [] {
        Decoded<2> made;
        made.pictures[0] = toolkit::DecodePicture(assets::Image1Photograph());
        made.pictures[1] = toolkit::DecodePicture(assets::Image2Photograph());
        return made;
    });
}

// As the toolkit's constructor decodes them: each on a thread of its own.
// The futures are kept with the pictures, so that the threads are joined,
// as the futures go, after the clock has stopped.
void DecodeBothOnTwoThreads(benchmark::State& state, Memory memory)
{
    struct OnThreads : Decoded<2> {
        std::future<toolkit::IPictureDisp> first;
        std::future<toolkit::IPictureDisp> second;
    };
    TimeDecodes(state, memory, [] {
        OnThreads made;
        made.first = std::async(std::launch::async, toolkit::DecodePicture, assets::Image1Photograph());
        made.second = std::async(std::launch::async, toolkit::DecodePicture, assets::Image2Photograph());
        made.pictures[0] = made.first.get();
        made.pictures[1] = made.second.get();
        return made;
    });
}

// Where a reference decode puts its pixels: one buffer for every run (no
// page is ever new), or new pages each run of one of the kinds.
enum class Buffer { Reused, FreshPages, FreshPrefaulted, FreshHugePages };

MappedPixels::Pages PagesFor(Buffer buffer)
{
    switch (buffer) {
    case Buffer::FreshPrefaulted: return MappedPixels::Pages::Prefaulted;
    case Buffer::FreshHugePages: return MappedPixels::Pages::Huge;
    default: return MappedPixels::Pages::Ordinary;
    }
}

// References for what DecodePicture's picture buffer costs: the same
// TurboJPEG call with the same flags, into a buffer that is not cleared
// first, its pages either reused, new, new and prefaulted, or new and huge.
void TurboJpegOnly(benchmark::State& state, Buffer buffer)
{
    auto file = assets::Image1Photograph();
    auto* data = const_cast<unsigned char*>(file.data());  // TurboJPEG only reads it
    auto size = static_cast<unsigned long>(file.size());
    tjhandle probe = tjInitDecompress();
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    int headerFailed = tjDecompressHeader3(probe, data, size, &width, &height, &subsampling, &colourspace);
    tjDestroy(probe);
    if (headerFailed != 0) {
        state.SkipWithError("the photograph's header cannot be read");
        return;
    }
    std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    std::vector<unsigned char> reused(buffer == Buffer::Reused ? bytes : 0);

    Durations samples(ExpectedRuns);
    FaultCount faults(state);
    for (auto _ : state) {
        auto start = Clock::now();
        std::unique_ptr<MappedPixels> fresh;
        unsigned char* pixels = reused.data();
        if (buffer != Buffer::Reused) {
            fresh = std::make_unique<MappedPixels>(bytes, PagesFor(buffer));
            pixels = fresh->Pixels();
        }
        tjhandle handle = tjInitDecompress();
        int failed = tjDecompress2(handle, data, size, pixels, width, width * 4, height, TJPF_BGRA, TJFLAG_STOPONWARNING);
        tjDestroy(handle);
        benchmark::DoNotOptimize(pixels);
        const auto duration = Clock::now() - start;
        if (failed != 0) {
            state.SkipWithError("the photograph cannot be decoded");
            break;
        }
        state.SetIterationTime(Seconds(duration));
        samples.Add(duration);
    }
    ReportMedian(state, samples);
}

// djpeg on the same file, a whole process each run: wall time from start to
// reaping, and its own CPU time. `djpeg -version` alone gives the cost of
// starting the program at all, to take off.
void Djpeg(benchmark::State& state, int which)
{
    std::optional<e2e::TemporaryDirectory> directory;
    std::vector<std::string> arguments{"djpeg", "-version"};
    if (which != 0) {
        directory.emplace("tamsidor-bench");
        arguments = {"djpeg", "-outfile", "/dev/null", directory->WriteFile("photograph.jpg", Photograph(which))};
    }
    e2e::ProcessOptions options;
    options.arguments = arguments;
    Durations wall(ExpectedRuns);
    Durations cpu(ExpectedRuns);
    for (auto _ : state) {
        std::optional<e2e::ChildProcess> djpeg;
        try {
            djpeg.emplace(options);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
        if (!djpeg->Wait().IsSuccess()) {
            state.SkipWithError("djpeg failed");
            break;
        }
        state.SetIterationTime(Seconds(*djpeg->WallTime()));
        wall.Add(*djpeg->WallTime());
        cpu.Add(std::chrono::duration_cast<Clock::duration>(djpeg->CpuTime()->Total()));
    }
    ReportMedian(state, wall);
    ReportMedian(state, cpu, "child_cpu_median_ms");
}

constexpr int Runs = 60;

}  // namespace

BENCHMARK_CAPTURE(DecodeOne, Image1WarmHeap, 1, Memory::WarmHeap)->UseManualTime()->Iterations(Runs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeOne, Image1FreshPages, 1, Memory::FreshPages)->UseManualTime()->Iterations(Runs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeOne, Image2FreshPages, 2, Memory::FreshPages)->UseManualTime()->Iterations(Runs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeBothSequential, WarmHeap, Memory::WarmHeap)->UseManualTime()->Iterations(Runs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeBothSequential, FreshPages, Memory::FreshPages)->UseManualTime()->Iterations(Runs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeBothOnTwoThreads, WarmHeap, Memory::WarmHeap)->UseManualTime()->Iterations(Runs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeBothOnTwoThreads, FreshPages, Memory::FreshPages)->UseManualTime()->Iterations(Runs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TurboJpegOnly, ReusedBuffer, Buffer::Reused)->UseManualTime()->Iterations(Runs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TurboJpegOnly, FreshPages, Buffer::FreshPages)->UseManualTime()->Iterations(Runs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TurboJpegOnly, FreshPrefaulted, Buffer::FreshPrefaulted)->UseManualTime()->Iterations(Runs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TurboJpegOnly, FreshHugePages, Buffer::FreshHugePages)->UseManualTime()->Iterations(Runs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Djpeg, Image1, 1)->UseManualTime()->Iterations(Runs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Djpeg, Image2, 2)->UseManualTime()->Iterations(Runs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Djpeg, StartOnly, 0)->UseManualTime()->Iterations(Runs)->Unit(benchmark::kMillisecond);

}  // namespace bench
