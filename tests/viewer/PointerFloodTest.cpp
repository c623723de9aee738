#include "Form1Harness.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace viewer {
namespace {

using testing_support::DoubleClickAt;
using testing_support::PointerAt;
using toolkit::Event;
using toolkit::Property;

// A value with its kind and exact bits, so that equal means the same
// double to the last bit.
std::pair<StateValue::Kind, std::uint64_t> Bits(const StateValue& value)
{
    switch (value.kind()) {
    case StateValue::Kind::Empty: return {value.kind(), 0};
    case StateValue::Kind::Integer: return {value.kind(), static_cast<std::uint64_t>(value.AsInteger())};
    case StateValue::Kind::Single: return {value.kind(), std::bit_cast<std::uint32_t>(value.AsSingle())};
    case StateValue::Kind::Double: return {value.kind(), std::bit_cast<std::uint64_t>(value.AsDouble())};
    }
    return {value.kind(), 0};
}

struct PanState {
    std::pair<StateValue::Kind, std::uint64_t> xx, yy, m;
    bool ended = false;

    bool operator==(const PanState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PanState& state)
{
    auto show = [&](const char* name, const std::pair<StateValue::Kind, std::uint64_t>& value) {
        out << name << " kind " << static_cast<int>(value.first) << " bits " << std::hex << value.second << std::dec << "; ";
    };
    show("xx", state.xx);
    show("yy", state.yy);
    show("m", state.m);
    return out << (state.ended ? "ended" : "running");
}

Event Leave()
{
    return {.kind = Event::Kind::PointerLeave};
}

Event SingleClickAt(int x, int y)
{
    Event click = DoubleClickAt(x, y);
    click.clicks = 1;
    return click;
}

Event ReleaseAt(int x, int y)
{
    return {.kind = Event::Kind::ButtonUp, .x = x, .y = y, .buttons = toolkit::Buttons::Left};
}

// Form1 with its base geometry captured, its views panned by `pan` (as a
// pass of the loop leaves them), and the pointer already over the left
// view once.
struct PannedForm {
    explicit PannedForm(float pan)
    {
        Form1& form = harness.form;
        form.p3l = StateValue(512.0f);
        toolkit::Toolkit& inner = harness.toolkit.Inner();
        const int left = inner.FindView("Picture2");
        const int right = inner.FindView("Picture3");
        EXPECT_EQ(inner.SetGeometry(right, Property::Width, 512 + pan), toolkit::Status::Ok);
        EXPECT_EQ(inner.SetGeometry(right, Property::Left, 512 - pan), toolkit::Status::Ok);
        EXPECT_EQ(inner.SetGeometry(left, Property::Width, 512 + pan), toolkit::Status::Ok);
        EXPECT_EQ(inner.SetGeometry(left, Property::Left, -pan), toolkit::Status::Ok);
        Deliver({PointerAt(100, 100)});
    }

    // Hands `events` to one pump, or one pump each.
    void Deliver(const std::vector<Event>& events, bool pumpEach = false)
    {
        try {
            for (const Event& event : events) {
                harness.toolkit.Backend().Queue(event);
                if (pumpEach)
                    harness.toolkit.Inner().PumpEvents();
            }
            harness.toolkit.Inner().PumpEvents();
        } catch (const toolkit::ProgramEnd&) {
            ended = true;
        }
    }

    PanState State() const
    {
        const Form1& form = harness.form;
        return {Bits(form.xx), Bits(form.yy), Bits(form.m), ended};
    }

    Form1Harness harness;
    bool ended = false;
};

std::vector<Event> RandomFlood(std::uint32_t seed, int count)
{
    // Over both views and a margin around the window, with a leave now
    // and then, as a hand that leaves the window would make.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> across(-20, 1043);
    std::uniform_int_distribution<int> down(-20, 787);
    std::uniform_int_distribution<int> oneIn(0, 49);
    std::vector<Event> events;
    for (int i = 0; i < count; ++i)
        events.push_back(oneIn(random) == 0 ? Leave() : PointerAt(across(random), down(random)));
    return events;
}

std::vector<Event> Concatenated(std::vector<std::vector<Event>> parts)
{
    std::vector<Event> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct FloodCase {
    const char* what;
    std::vector<Event> events;
};

// However the queue thins a pump's pointer-moves, the form ends up exactly
// as if each move had had a pump of its own: the same xx, yy and m to the
// last bit. The views are panned by 100.25 pixels, so the left view covers
// window x 0 to 511 and the right one 512 to 1023.
TEST(PointerFlood, OnePumpOfManyMovesLeavesThePanStateOfHandlingEachMove)
{
    const std::vector<FloodCase> cases = {
        {"a run on the left view", {PointerAt(10, 10), PointerAt(20, 30), PointerAt(40, 50), PointerAt(60, 70), PointerAt(80, 90)}},
        {"a run on the right view", {PointerAt(600, 10), PointerAt(620, 30), PointerAt(640, 50), PointerAt(660, 70), PointerAt(680, 90)}},
        {"alternating, odd length", {PointerAt(10, 1), PointerAt(600, 2), PointerAt(11, 3), PointerAt(601, 4), PointerAt(12, 5), PointerAt(602, 6), PointerAt(13, 7)}},
        {"alternating, even length", {PointerAt(600, 1), PointerAt(10, 2), PointerAt(601, 3), PointerAt(11, 4), PointerAt(602, 5), PointerAt(12, 6), PointerAt(603, 7), PointerAt(13, 8)}},
        {"alternating, then a run", {PointerAt(10, 1), PointerAt(600, 2), PointerAt(11, 3), PointerAt(601, 4), PointerAt(602, 5), PointerAt(603, 6)}},
        {"a run, then alternating", {PointerAt(600, 1), PointerAt(601, 2), PointerAt(602, 3), PointerAt(10, 4), PointerAt(603, 5), PointerAt(11, 6), PointerAt(604, 7)}},
        {"to and fro across the boundary", {PointerAt(509, 300), PointerAt(510, 301), PointerAt(511, 302), PointerAt(512, 303), PointerAt(513, 304), PointerAt(511, 305), PointerAt(512, 306), PointerAt(514, 307), PointerAt(510, 308)}},
        {"leaving the window and coming back", {PointerAt(10, 10), PointerAt(12, 12), Leave(), PointerAt(14, 14), PointerAt(-5, 10), PointerAt(700, 700), PointerAt(701, 701), Leave()}},
        {"beyond the window's edges", {PointerAt(10, 10), PointerAt(1030, 10), PointerAt(2000, 5), PointerAt(12, 12), PointerAt(5, -3), PointerAt(13, 13), PointerAt(5, 900)}},
        {"ending on a leave", {PointerAt(10, 10), PointerAt(11, 11), PointerAt(600, 12), Leave()}},
        {"clicks and releases between moves", {PointerAt(10, 10), PointerAt(20, 20), SingleClickAt(20, 20), ReleaseAt(20, 20), PointerAt(30, 30), PointerAt(600, 40), SingleClickAt(600, 40), PointerAt(610, 50), PointerAt(620, 60)}},
        {"a double-click inside a flood", Concatenated({RandomFlood(7, 2000), {DoubleClickAt(300, 300)}, RandomFlood(8, 2000)})},
        {"a flood", RandomFlood(20261214, 20000)},
    };
    for (const FloodCase& c : cases) {
        PannedForm everyMove(100.25f);
        PannedForm onePump(100.25f);
        everyMove.Deliver(c.events, true);
        onePump.Deliver(c.events);
        EXPECT_EQ(onePump.State(), everyMove.State()) << c.what;
        EXPECT_EQ(onePump.ended, c.what == std::string("a double-click inside a flood")) << c.what;

        // The toolkit's own record of the pointer is the same too: moving
        // the views under it reports the same place in them, or nothing.
        if (!onePump.ended) {
            for (PannedForm* form : {&everyMove, &onePump}) {
                toolkit::Toolkit& inner = form->harness.toolkit.Inner();
                EXPECT_EQ(inner.SetGeometry(inner.FindView("Picture2"), Property::Top, -37.0f), toolkit::Status::Ok);
                EXPECT_EQ(inner.SetGeometry(inner.FindView("Picture3"), Property::Top, -37.0f), toolkit::Status::Ok);
                form->harness.toolkit.Backend().AdvanceClock(1000);
                inner.PumpEvents();
            }
            EXPECT_EQ(onePump.State(), everyMove.State()) << c.what << ", after the views moved under the pointer";
        }
    }
}

}  // namespace
}  // namespace viewer
