#pragma once

#include <cstddef>
#include <vector>

namespace bench {

// Durations of single runs, for a median: slow runs (a page-fault storm, a
// process scheduled out) move a mean far more than the middle run.
class Samples {
public:
    explicit Samples(std::size_t expected = 1024) { values_.reserve(expected); }

    void Add(double value) { values_.push_back(value); }
    bool IsEmpty() const { return values_.empty(); }
    // The middle value (the mean of the two middle ones for an even count);
    // 0 when there are none.
    double Median() const;

private:
    std::vector<double> values_;
};

}  // namespace bench
