#include "TestedProgram.h"

#include "E2eSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace e2e {
namespace {

struct Action {
    const char* name;
    std::function<void(Input&)> perform;
};

// Only a double-click ends the program: single clicks, a second single
// click well after the first, and keys (also those other programs quit on)
// leave the window exactly as it was.
TEST(InputTest, SingleClicksAndKeysChangeNothing)
{
    ViewerSession session(TestedProgram);
    const Rect area = session.windowArea;
    // The pointer rests on the left view; the cursor is not drawn into the
    // framebuffer, so it spoils no comparison.
    session.input.MoveTo(At(area, area.Width() / 4, area.Height() / 2));
    ASSERT_TRUE(session.screen.WaitUntil([&] { return !session.screen.IsUniform(area); }, 10s))
        << "the window never showed a picture";
    const auto settled = session.screen.WaitUntilStable(area, 300ms, 10s);
    ASSERT_TRUE(settled) << "the window never stopped changing";
    // Keys must reach the window for the key cases to mean anything.
    ASSERT_TRUE(WaitUntil([&] { return session.window.HasInputFocus(); }, 5s));

    const Action actions[] = {
        {"left click", [](Input& input) { input.Click(1); }},
        {"left click again, after the double-click time", [](Input& input) { input.Click(1); }},
        {"right click", [](Input& input) { input.Click(3); }},
        {"key a", [](Input& input) { input.Key("a"); }},
        {"key q", [](Input& input) { input.Key("q"); }},
        {"key space", [](Input& input) { input.Key("space"); }},
        {"key Return", [](Input& input) { input.Key("Return"); }},
        {"key Escape", [](Input& input) { input.Key("Escape"); }},
    };
    for (const Action& action : actions) {
        SCOPED_TRACE(action.name);
        action.perform(session.input);
        // Watch for a second: long past the 500 ms in which a next click
        // would make a double-click.
        const auto changed = session.screen.WaitForChange(*settled, 1s, 2ms);
        EXPECT_FALSE(changed) << session.screen.Compare(*settled).Describe();
        ASSERT_TRUE(session.program.IsRunning()) << *session.program.WaitForExit(0s);
    }
}

}  // namespace
}  // namespace e2e
