#pragma once

#include "Poll.h"

#include <cstddef>
#include <string>
#include <vector>

namespace e2e {

// Times of repeated runs of one thing, for the middle and the slowest: a
// median, because slow runs (a page-fault storm, a process scheduled out)
// move a mean far more than the middle run.
class Durations {
public:
    // Room for `expected` runs up front, so that adding one in a timed loop
    // allocates nothing.
    explicit Durations(std::size_t expected = 0) { values_.reserve(expected); }

    void Add(Clock::duration duration) { values_.push_back(duration); }
    std::size_t Count() const { return values_.size(); }
    bool IsEmpty() const { return values_.empty(); }
    // In milliseconds; the middle one (the mean of the two middle ones for
    // an even count), and the longest. 0 when there are none.
    double MedianMs() const;
    double WorstMs() const;
    // "median 123 ms, worst 150 ms (10 runs)", with `unit` naming what
    // was counted.
    std::string Describe(const char* unit) const;

private:
    std::vector<Clock::duration> values_;
};

}  // namespace e2e
