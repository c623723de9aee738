#pragma once

#include <cstdint>

namespace toolkit {

// The handlers of a form, as the toolkit's dispatch calls them. A form
// binds each event of each of its views to one of its methods here; events
// it does not bind have no handler and change nothing.
class EventTarget {
public:
    virtual ~EventTarget() = default;

    // The form became the active window for the first time.
    virtual void Activated() = 0;
    // A double-click on a view (by index in the layout's order).
    virtual void DoubleClicked(int view) = 0;
    // A pointer-move over a view, with the position in the view's own
    // pixels from its top-left corner.
    virtual void PointerMoved(int view, const std::int16_t& buttons, const std::int16_t& modifiers, const float& x, const float& y) = 0;

protected:
    EventTarget() = default;
    EventTarget(const EventTarget&) = default;
    EventTarget& operator=(const EventTarget&) = default;
};

}  // namespace toolkit
