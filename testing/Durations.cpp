/*
 * Turns the recorded run times into milliseconds for the median, the worst and a one-line summary
 * built from both. The median sorts a copy, so the order the runs were added in is kept.
 */
#include "Durations.h"

#include <algorithm>
#include <cstdio>

namespace e2e {
namespace {

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Three significant figures or so: "0.412", "4.12", "41.2", "412".
std::string Format(double milliseconds)
{
    char text[32];
    // The number of decimals falls as the value grows: 0.4123 gets 3 ("0.412"), 41.23 gets 1
    // ("41.2").
    const int decimals = milliseconds < 1 ? 3 : milliseconds < 10 ? 2 : milliseconds < 100 ? 1 : 0;
    std::snprintf(text, sizeof text, "%.*f", decimals, milliseconds);
    return text;
}

}  // namespace

double Durations::MedianMs() const
{
    if (values_.empty())
        return 0;
    std::vector<Clock::duration> sorted = values_;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    if (sorted.size() % 2 == 1)
        return Milliseconds(sorted[middle]);
    // With four runs of 1, 2, 3 and 9 ms, middle is 2, so the median is (2 + 3) / 2 = 2.5 ms.
    return (Milliseconds(sorted[middle - 1]) + Milliseconds(sorted[middle])) / 2;
}

double Durations::WorstMs() const
{
    return values_.empty() ? 0 : Milliseconds(*std::max_element(values_.begin(), values_.end()));
}

std::string Durations::Describe(const char* unit) const
{
    return "median " + Format(MedianMs()) + " ms, worst " + Format(WorstMs()) + " ms (" + std::to_string(Count())
        + " " + unit + ")";
}

}  // namespace e2e
