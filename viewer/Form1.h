#pragma once

#include "StateValue.h"

#include "EventTarget.h"
#include "FormLayout.h"
#include "ImageRef.h"
#include "Picture.h"
#include "ViewRef.h"
#include "WindowToolkit.h"

#include <array>
#include <cstdint>

namespace viewer {

// The program's only window: two views side by side, Picture2 on the left
// and Picture3 on the right, each holding a hidden image that carries one
// photograph of a stereo pair. Once the window is first activated,
// RunPanLoop keeps moving both views by the pan offsets, which the pointer
// handlers derive from where the pointer lies, so that both halves always
// show the same region of their photographs. A double-click ends it.
class Form1 final : public toolkit::EventTarget {
public:
    explicit Form1(toolkit::WindowToolkit& toolkit);

    // The window and its children as built into the program.
    static const toolkit::FormLayout& Layout();

    // Activation of Form1: keeps both pictures, captures the views' base
    // geometry, then pans without end.
    [[noreturn]] void RunPanLoop();
    void LeftViewDoubleClick();
    void RightViewDoubleClick();
    void LeftViewPointerMove(const std::int16_t& button, const std::int16_t& shift, const float& x, const float& y);
    void RightViewPointerMove(const std::int16_t& button, const std::int16_t& shift, const float& x, const float& y);

    // The pan state. Base geometry of the views, captured once:
    StateValue p2w, p2l, p3w, p3l, p2t, p2h, p3t, p3h;
    // Pan offsets in pixels, and the tag of the view (1 left, 2 right)
    // that sent the previous pointer-move.
    StateValue xx, yy, m;

    static constexpr int PictureSlots = 24;
    const toolkit::IPictureDisp& PictureSlot(int slot) const { return pics[static_cast<std::size_t>(slot)]; }

private:
    // The event table: which handler each event of each child calls.
    void Activated() override { RunPanLoop(); }
    void DoubleClicked(int view) override;
    void PointerMoved(int view, const std::int16_t& buttons, const std::int16_t& modifiers, const float& x, const float& y) override;

    void CapturePictures();
    void CaptureBaseGeometry();
    void ApplyPanOffsets();
    void EndOnDoubleClick();

    toolkit::ViewRef Picture2() const { return {toolkit_, picture2_}; }
    toolkit::ViewRef Picture3() const { return {toolkit_, picture3_}; }
    toolkit::ImageRef Image1() const { return {toolkit_, image1_}; }
    toolkit::ImageRef Image2() const { return {toolkit_, image2_}; }

    std::array<toolkit::IPictureDisp, PictureSlots> pics;
    toolkit::WindowToolkit& toolkit_;
    int picture2_;
    int picture3_;
    int image1_;
    int image2_;
};

}  // namespace viewer
