#pragma once

#include "Picture.h"
#include "Status.h"
#include "View.h"

#include <string_view>

namespace toolkit {

// What a form's code may ask of the window toolkit. The form is written
// against this alone: on the screen it is served by Toolkit over a
// window-system backend, in tests by a recording double.
class WindowToolkit {
public:
    virtual ~WindowToolkit() = default;

    // Child lookup by layout name; -1 when there is no such child.
    virtual int FindView(std::string_view name) const = 0;
    virtual int FindImage(std::string_view name) const = 0;

    // A view's left, top, width or height in the form's pixels.
    virtual Status GetGeometry(int view, Property property, float& value) = 0;
    // Moves or resizes the view at once; it keeps its place in the stack.
    virtual Status SetGeometry(int view, Property property, float value) = 0;
    // The view draws `picture` (shared, not copied) from its top-left corner.
    virtual Status AssignPicture(int view, const IPictureDisp& picture) = 0;
    // The picture an image child carries. Raises the run-time error itself
    // when there is none.
    virtual IPictureDisp ImagePicture(int image) = 0;

    // Handles every pending window event, calling the handlers, repaints
    // what changed, and returns. Never waits.
    virtual void PumpEvents() = 0;
    // Clears the form's own drawing surface.
    virtual Status ClearSurface() = 0;
    // Ends the program at once: no handler runs after it and control
    // returns to none.
    [[noreturn]] virtual void EndProgram() = 0;

protected:
    WindowToolkit() = default;
    WindowToolkit(const WindowToolkit&) = default;
    WindowToolkit& operator=(const WindowToolkit&) = default;
};

}  // namespace toolkit
