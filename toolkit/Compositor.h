#pragma once

#include "FrameBuffer.h"
#include "Rect.h"
#include "WindowModel.h"

namespace toolkit {

// Draws the part `clip` of a form into `target`, as the screen shows it:
// the form's own surface (its colour, then its background picture at the
// top-left corner), then the views from the bottom of the stack to the top,
// each filled with its background colour and its picture drawn unscaled
// from its top-left corner, clipped to the view and to the window.
//
// Each pixel is written once: a layer draws only what the layers above it
// leave visible.
void Compose(const WindowModel& model, const FrameBuffer& target, Rect clip);

}  // namespace toolkit
