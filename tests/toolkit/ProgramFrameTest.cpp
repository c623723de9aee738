/*
 * Runs RunToExitStatus over six ways a program body can end and checks the exit status and the
 * reports handed to the callback. A return or ProgramEnd{0} gives status 0 and no report. Each
 * failure gives status 1 and one report, with the box flag false only for the startup failure.
 */
#include "ProgramFrame.h"
#include "RunTimeError.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace toolkit {
namespace {

struct Reported {
    std::string message;
    bool showBox;
    bool operator==(const Reported&) const = default;
};

TEST(ProgramFrame, TurnsEachWayOfEndingIntoAnExitStatusAndAReport)
{
    struct Case {
        const char* what;
        std::function<void()> body;
        int status;
        std::vector<Reported> reports;
    };
    const Case cases[] = {
        {"returns", [] {}, 0, {}},
        {"EndProgram", [] { throw ProgramEnd{0}; }, 0, {}},
        {"no display", [] { throw StartupFailure("cannot open a display"); }, 1, {{"cannot open a display", false}}},
        {"run-time error", [] { throw RunTimeError(Status::NegativeSize, "setting Picture3's width"); }, 1,
            {{"run-time error: setting Picture3's width: width or height is below 0", true}}},
        {"out of memory", [] { throw std::bad_alloc(); }, 1, {{"out of memory", true}}},
        {"anything else", [] { throw std::logic_error("no such state"); }, 1,
            {{"unexpected failure: no such state", true}}},
    };
    for (const Case& c : cases) {
        std::vector<Reported> reports;
        // The callback records each report in order, so an extra, missing or reordered report
        // fails the comparison.
        int status = RunToExitStatus(c.body, [&](const std::string& message, bool showBox) { reports.push_back({message, showBox}); });
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_EQ(reports, c.reports) << c.what;
    }
}

}  // namespace
}  // namespace toolkit
