#pragma once

#include "TestedProgram.h"

#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace e2e {

// Checks of the program's window that the tests of both programs (the
// Linux one and Tamsidor.exe under Wine) make alike, as GoogleTest
// assertion results whose failure says what the window did instead.

// The client area comes to lie at `expected` within `timeout`.
inline testing::AssertionResult LiesAt(const WindowProperties& window, const Rect& expected, Clock::duration timeout = 5s)
{
    const std::optional<Rect> geometry = window.WaitForGeometry(expected, timeout);
    if (geometry == expected)
        return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure() << "the window is not at " << expected << " but ";
    if (geometry)
        return failure << "at " << *geometry;
    return failure << "gone";
}

// The cursor is `expected` over the middle of either half of the centred
// window, and something else off it. The program may set it only once it
// next reads its events after the pointer arrived.
inline testing::AssertionResult ShowsCursorOverEitherHalf(ViewerSession& session, const Cursors& cursors, const std::optional<CursorImage>& expected)
{
    session.input.MoveTo(OffWindow);
    if (cursors.Current() == expected)
        return testing::AssertionFailure() << "that cursor is the cursor everywhere";
    for (const Point point : {Point{256, 384}, Point{768, 384}}) {
        session.input.MoveTo(At(CentredWindow, point.x, point.y));
        if (!WaitUntil([&] { return cursors.Current() == expected; }, 2s))
            return testing::AssertionFailure() << "another cursor at window point " << point;
    }
    return testing::AssertionSuccess();
}

}  // namespace e2e
