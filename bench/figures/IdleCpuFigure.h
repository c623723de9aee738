#pragma once

#include "ProcessStatus.h"

#include "E2eSupport.h"

#include <optional>
#include <string>

namespace figures {

// How much CPU a process takes while nothing is asked of it: its user and
// system time over a measured span, as percentages of one core. The
// kernel counts that time in ticks (10 ms), so over a second it is good to
// about a percent.
class IdleCpuFigure {
public:
    explicit IdleCpuFigure(const e2e::ProcessStatus& status) : status_(status) {}

    struct Result {
        double total = 0;
        double user = 0;
        double system = 0;

        // "99 % (50 % user, 49 % system)"
        std::string Describe() const;
    };
    // nullopt when the process is gone.
    std::optional<Result> Measure(e2e::Clock::duration span) const;

private:
    const e2e::ProcessStatus& status_;
};

}  // namespace figures
