/*
 * Checks TranslateWindowMessage, which turns a Windows message number with its wParam and lParam
 * into a toolkit Event and returns whether the message became one. One parameterised test runs a
 * table of cases. Each case gives a message, its raw parameters, the expected return and, for
 * translated messages, the expected event field by field. Messages that are not translated are
 * checked only for their return value.
 */
#include "WindowMessage.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace toolkit {
namespace {

// Window messages and their parameters by number, as Windows defines them.
namespace Message {
constexpr unsigned Activate = 0x0006;
constexpr unsigned Paint = 0x000F;
constexpr unsigned Close = 0x0010;
constexpr unsigned EndSession = 0x0016;
constexpr unsigned KeyDown = 0x0100;
constexpr unsigned SysKeyDown = 0x0104;
constexpr unsigned MouseMove = 0x0200;
constexpr unsigned LeftDown = 0x0201;
constexpr unsigned LeftUp = 0x0202;
constexpr unsigned LeftDoubleClick = 0x0203;
constexpr unsigned RightDown = 0x0204;
constexpr unsigned RightDoubleClick = 0x0206;
constexpr unsigned MiddleDown = 0x0207;
constexpr unsigned MouseLeave = 0x02A3;
}  // namespace Message
namespace Keys {
// Bits of a mouse message's wParam. The cases show Left, Right and Middle becoming Buttons flags,
// and Shift and Control becoming Modifiers flags.
constexpr std::uintptr_t Left = 0x01, Right = 0x02, Shift = 0x04, Control = 0x08, Middle = 0x10;
}

// Client coordinates as mouse messages carry them: x in the low half, y in
// the high half, each a signed 16-bit number.
constexpr std::intptr_t Position(int x, int y)
{
    // Each half is masked to 16 bits before packing, so a negative x cannot spill into y. For
    // example, Position(-3, -40) packs 0xFFD8 above 0xFFFD, giving 0xFFD8FFFD, and the translation
    // must sign-extend each half to get -3 and -40 back.
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(y) & 0xFFFFu) << 16 | (static_cast<std::uint32_t>(x) & 0xFFFFu));
}

struct Case {
    const char* name;
    unsigned message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    // The expected return of TranslateWindowMessage; when it is false, expected is left default
    // and never compared.
    bool translated;
    Event expected;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class WindowMessageTest : public testing::TestWithParam<Case> {};

TEST_P(WindowMessageTest, BecomesTheToolkitsEvent)
{
    const Case& c = GetParam();
    // Every field starts at a value no case expects, so a field the translation fails to write
    // fails its check.
    Event event{.kind = Event::Kind::Exposed, .x = -9, .y = -9, .buttons = 99, .modifiers = 99, .clicks = 99};
    // ASSERT stops a case whose return is wrong before its fields are compared.
    ASSERT_EQ(TranslateWindowMessage(c.message, c.wParam, c.lParam, event), c.translated);
    if (!c.translated)
        return;
    EXPECT_EQ(event.kind, c.expected.kind);
    EXPECT_EQ(event.x, c.expected.x);
    EXPECT_EQ(event.y, c.expected.y);
    EXPECT_EQ(event.buttons, c.expected.buttons);
    EXPECT_EQ(event.modifiers, c.expected.modifiers);
    EXPECT_EQ(event.clicks, c.expected.clicks);
}

using Kind = Event::Kind;

// The name generator turns each case's name into the test's name, so names must stay unique. The
// table pins down that the button comes from the message rather than wParam (LeftUp with wParam 0
// still reports Left), that downs count 1 click, double-clicks 2 and moves 0, that any key code
// gives a bare KeyDown, and that deactivation, a session that goes on and Paint are not
// translated.
INSTANTIATE_TEST_SUITE_P(Messages, WindowMessageTest,
    testing::Values(
        Case{"MoveWithButtonsAndModifiers", Message::MouseMove, Keys::Left | Keys::Middle | Keys::Shift | Keys::Control, Position(700, 600), true,
            {Kind::PointerMove, 700, 600, Buttons::Left | Buttons::Middle, Modifiers::Shift | Modifiers::Control, 0}},
        Case{"MoveLeftOfAndAboveTheWindow", Message::MouseMove, Keys::Right, Position(-3, -40), true,
            {Kind::PointerMove, -3, -40, Buttons::Right, 0, 0}},
        Case{"Leave", Message::MouseLeave, 0, 0, true, {Kind::PointerLeave, 0, 0, 0, 0, 0}},
        Case{"LeftDown", Message::LeftDown, Keys::Left, Position(256, 384), true, {Kind::ButtonDown, 256, 384, Buttons::Left, 0, 1}},
        Case{"LeftDoubleClick", Message::LeftDoubleClick, Keys::Left, Position(768, 384), true,
            {Kind::ButtonDown, 768, 384, Buttons::Left, 0, 2}},
        Case{"LeftUp", Message::LeftUp, 0, Position(768, 384), true, {Kind::ButtonUp, 768, 384, Buttons::Left, 0, 0}},
        Case{"RightDown", Message::RightDown, Keys::Right, Position(1, 2), true, {Kind::ButtonDown, 1, 2, Buttons::Right, 0, 1}},
        Case{"RightDoubleClick", Message::RightDoubleClick, Keys::Right, Position(1, 2), true,
            {Kind::ButtonDown, 1, 2, Buttons::Right, 0, 2}},
        Case{"MiddleDown", Message::MiddleDown, Keys::Middle, Position(5, 6), true, {Kind::ButtonDown, 5, 6, Buttons::Middle, 0, 1}},
        Case{"Key", Message::KeyDown, 0x41, 0, true, {Kind::KeyDown, 0, 0, 0, 0, 0}},
        Case{"SystemKey", Message::SysKeyDown, 0x73, 0, true, {Kind::KeyDown, 0, 0, 0, 0, 0}},
        Case{"Activated", Message::Activate, 1, 0, true, {Kind::Activated, 0, 0, 0, 0, 0}},
        Case{"ActivatedByAClick", Message::Activate, 2, 0, true, {Kind::Activated, 0, 0, 0, 0, 0}},
        Case{"Deactivated", Message::Activate, 0, 0, false, {}},
        Case{"Close", Message::Close, 0, 0, true, {Kind::CloseRequested, 0, 0, 0, 0, 0}},
        Case{"SessionEnds", Message::EndSession, 1, 0, true, {Kind::CloseRequested, 0, 0, 0, 0, 0}},
        Case{"SessionGoesOn", Message::EndSession, 0, 0, false, {}},
        Case{"PaintIsTheBackendsOwn", Message::Paint, 0, 0, false, {}}),
    [](const testing::TestParamInfo<Case>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace toolkit
