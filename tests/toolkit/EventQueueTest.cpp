#include "EventQueue.h"
#include "TestLayout.h"
#include "WindowModel.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace toolkit {
namespace {

using testing_support::Activation;
using testing_support::DoubleClickAt;
using testing_support::PointerAt;

// However long a flood of pointer motion lasts, over both views, off the
// window and out of it, the queue holds a handful of entries.
TEST(EventQueue, AFloodOfPointerMotionTakesAFewEntries)
{
    WindowModel model(testing_support::CodedForm1Layout());
    EventQueue queue(model);
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> across(-50, 1073);
    std::uniform_int_distribution<int> down(-50, 817);
    std::uniform_int_distribution<int> oneIn(0, 29);
    std::size_t most = 0;
    for (int i = 0; i < 200'000; ++i) {
        if (oneIn(random) == 0)
            queue.Post({.kind = Event::Kind::PointerLeave});
        else
            queue.Post(PointerAt(across(random), down(random)));
        most = std::max(most, queue.Size());
    }
    EXPECT_LE(most, 6u);
}

// Everything that a handler or the toolkit acts on comes out in the order
// it went in; what nothing acts on (releases, keys, single clicks) is not
// kept, and it does not split a stretch of motion.
TEST(EventQueue, KeepsWhatMattersInOrder)
{
    WindowModel model(testing_support::CodedForm1Layout());
    EventQueue queue(model);
    Event single = DoubleClickAt(5, 5);
    single.clicks = 1;
    Event third = DoubleClickAt(5, 5);
    third.clicks = 3;
    Event rightDouble = DoubleClickAt(5, 5);
    rightDouble.buttons = Buttons::Right;
    const std::vector<Event> posted = {
        {.kind = Event::Kind::Exposed}, PointerAt(1, 1), PointerAt(2, 2), single,
        {.kind = Event::Kind::ButtonUp}, {.kind = Event::Kind::KeyDown}, PointerAt(3, 3), PointerAt(4, 4),
        Activation(), third, rightDouble, DoubleClickAt(6, 6), PointerAt(7, 7), {.kind = Event::Kind::CloseRequested},
    };
    for (const Event& event : posted)
        queue.Post(event);

    std::vector<std::vector<int>> taken;
    Event event;
    while (queue.Take(event))
        taken.push_back({static_cast<int>(event.kind), event.x, event.clicks});
    using K = Event::Kind;
    const std::vector<std::vector<int>> expected = {
        {static_cast<int>(K::Exposed), 0, 0},
        {static_cast<int>(K::PointerMove), 3, 0},
        {static_cast<int>(K::PointerMove), 4, 0},
        {static_cast<int>(K::Activated), 0, 0},
        {static_cast<int>(K::ButtonDown), 6, 2},
        {static_cast<int>(K::PointerMove), 7, 0},
        {static_cast<int>(K::CloseRequested), 0, 0},
    };
    EXPECT_EQ(taken, expected);
    EXPECT_TRUE(queue.IsEmpty());
}

}  // namespace
}  // namespace toolkit
