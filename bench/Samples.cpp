/*
 * Takes the median by sorting a copy, so the stored values keep their order and later Add calls
 * still append.
 */
#include "Samples.h"

#include <algorithm>

namespace bench {

double Samples::Median() const
{
    if (values_.empty())
        return 0;
    std::vector<double> sorted = values_;
    std::sort(sorted.begin(), sorted.end());
    std::size_t middle = sorted.size() / 2;
    if (sorted.size() % 2 == 1)
        return sorted[middle];
    return (sorted[middle - 1] + sorted[middle]) / 2;
}

}  // namespace bench
