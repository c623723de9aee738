#pragma once

#include "Event.h"
#include "FormLayout.h"

namespace testing_support {

// Ids of the coded pictures that stand in for the photographs.
constexpr int Image1Id = 1;
constexpr int Image2Id = 2;

// Form1's built-in layout with coded 1524 x 2032 pictures in place of the
// photographs, so that tests can tell every pixel's origin without decoding.
const toolkit::FormLayout& CodedForm1Layout();
// The same with the two views apart in every base value: Picture2 at
// (3, 5) 500 x 760, Picture3 at (517, 11) 490 x 740. In the built-in layout
// they share top, width and height, so only here does a value taken from
// the wrong view show.
const toolkit::FormLayout& UnevenViewsLayout();

toolkit::Event PointerAt(int x, int y, std::int16_t buttons = 0, std::int16_t modifiers = 0);
toolkit::Event DoubleClickAt(int x, int y);
toolkit::Event Activation();

}  // namespace testing_support
