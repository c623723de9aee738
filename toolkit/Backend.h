#pragma once

#include "EventQueue.h"
#include "FormLayout.h"
#include "FrameBuffer.h"
#include "Rect.h"
#include "Status.h"

namespace toolkit {

// The seam between the toolkit and a window system: one window, its
// events in the toolkit's plain terms, and the memory its frames are
// composed into. Everything else — views, stacking, hit-testing,
// composition, dispatch — is the toolkit's own and the same everywhere.
class Backend {
public:
    virtual ~Backend() = default;

    // Creates the form's window, hidden, with the layout's size, caption,
    // frame settings, pointer shape and icon. From then on the window's
    // events go into `events`, as the backend reads them.
    virtual void CreateWindow(const FormLayout& layout, EventQueue& events) = 0;
    // Shows the window, centred on the screen.
    virtual void ShowWindow() = 0;

    // Reads every event that the window system has pending into the
    // window's queue; never waits.
    virtual void ReadEvents() = 0;
    // Waits up to `timeoutMs` until the window's queue holds an event.
    virtual void WaitForEvents(int timeoutMs) = 0;

    // The window's pixels, to compose a frame into.
    virtual FrameBuffer BeginFrame() = 0;
    // Puts the part `damage` of the composed frame on the screen.
    virtual Status PresentFrame(const Rect& damage) = 0;

    // A monotonic clock, and how long the display shows one frame.
    virtual double NowMs() = 0;
    virtual double FrameIntervalMs() = 0;

protected:
    Backend() = default;
    Backend(const Backend&) = default;
    Backend& operator=(const Backend&) = default;
};

}  // namespace toolkit
