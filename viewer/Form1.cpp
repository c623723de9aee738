#include "Form1.h"

#include "RunTimeError.h"

#include <bit>

namespace viewer {

using toolkit::RaiseOnFailure;

namespace {

// Each pointer-move moves the offsets part of the way to where the pointer
// points: what remains shrinks to 1 / 2.01 across and 1 / 1.61 down, so the
// pan eases to rest without overshooting.
constexpr double VerticalDivisor = 1.61;
constexpr double HorizontalDivisor = 2.01;
static_assert(std::bit_cast<std::uint64_t>(VerticalDivisor) == 0x3FF9C28F5C28F5C3);
static_assert(std::bit_cast<std::uint64_t>(HorizontalDivisor) == 0x4000147AE147AE14);

constexpr std::int16_t LeftViewTag = 1;
constexpr std::int16_t RightViewTag = 2;

StateValue ReadGeometry(const toolkit::ViewRef& view, toolkit::Status (toolkit::ViewRef::*get)(float&) const, const char* what)
{
    float value = 0;
    RaiseOnFailure((view.*get)(value), what);
    return StateValue(value);
}

}  // namespace

Form1::Form1(toolkit::WindowToolkit& toolkit)
    : toolkit_(toolkit)
    , picture2_(toolkit.FindView("Picture2"))
    , picture3_(toolkit.FindView("Picture3"))
    , image1_(toolkit.FindImage("Image1"))
    , image2_(toolkit.FindImage("Image2"))
{
}

void Form1::RunPanLoop()
{
    CapturePictures();
    CaptureBaseGeometry();
    for (;;) {
        ApplyPanOffsets();
        toolkit_.PumpEvents();
    }
}

void Form1::CapturePictures()
{
    pics[0] = Image1().Picture();
    toolkit_.PumpEvents();
    pics[1] = Image2().Picture();
    toolkit_.PumpEvents();
}

void Form1::CaptureBaseGeometry()
{
    // One uninterrupted sequence: no handler ever sees it half done.
    using toolkit::ViewRef;
    p2w = ReadGeometry(Picture2(), &ViewRef::GetWidth, "reading Picture2's width");
    p2l = ReadGeometry(Picture2(), &ViewRef::GetLeft, "reading Picture2's left");
    p3w = ReadGeometry(Picture3(), &ViewRef::GetWidth, "reading Picture3's width");
    p3l = ReadGeometry(Picture3(), &ViewRef::GetLeft, "reading Picture3's left");
    p2t = ReadGeometry(Picture2(), &ViewRef::GetTop, "reading Picture2's top");
    p2h = ReadGeometry(Picture2(), &ViewRef::GetHeight, "reading Picture2's height");
    p3t = ReadGeometry(Picture3(), &ViewRef::GetTop, "reading Picture3's top");
    p3h = ReadGeometry(Picture3(), &ViewRef::GetHeight, "reading Picture3's height");
}

void Form1::ApplyPanOffsets()
{
    // Left and top edges move by the offsets while right and bottom edges
    // stay, so each view shows its photograph from column xx and row yy.
    // Picture2 lies above Picture3 where they overlap.
    RaiseOnFailure(Picture3().SetWidth(ToSingle(ValueAdd(p3w, xx))), "setting Picture3's width");
    RaiseOnFailure(Picture3().SetLeft(ToSingle(ValueSubtract(p3l, xx))), "setting Picture3's left");
    RaiseOnFailure(Picture2().SetWidth(ToSingle(ValueAdd(p2w, xx))), "setting Picture2's width");
    RaiseOnFailure(Picture2().SetLeft(ToSingle(ValueSubtract(p2l, xx))), "setting Picture2's left");
    RaiseOnFailure(Picture2().SetTop(ToSingle(ValueSubtract(p2t, yy))), "setting Picture2's top");
    RaiseOnFailure(Picture3().SetTop(ToSingle(ValueSubtract(p3t, yy))), "setting Picture3's top");
    RaiseOnFailure(Picture2().SetHeight(ToSingle(ValueAdd(p2h, yy))), "setting Picture2's height");
    RaiseOnFailure(Picture3().SetHeight(ToSingle(ValueAdd(p3h, yy))), "setting Picture3's height");
    // Crosswise: each view shows the photograph of the other's image.
    RaiseOnFailure(Picture3().SetPicture(pics[0]), "giving Picture3 its picture");
    RaiseOnFailure(Picture2().SetPicture(pics[1]), "giving Picture2 its picture");
}

void Form1::LeftViewPointerMove(const std::int16_t&, const std::int16_t&, const float& x, const float& y)
{
    yy = ValueDivide(StateValue(y), VerticalDivisor);
    // Only a second move in a row over the same view pans across: x is
    // measured from that view's own moving edge.
    if (Equals(m, LeftViewTag))
        xx = ValueDivide(StateValue(x), HorizontalDivisor);
    m = StateValue(LeftViewTag);
}

void Form1::RightViewPointerMove(const std::int16_t&, const std::int16_t&, const float& x, const float& y)
{
    yy = ValueDivide(StateValue(y), VerticalDivisor);
    // The right view's x counts from its own left edge; adding its base
    // left (in single precision) makes it a window position like the left
    // view's.
    if (Equals(m, RightViewTag))
        xx = ValueDivide(ValueAdd(StateValue(x), p3l), HorizontalDivisor);
    m = StateValue(RightViewTag);
}

void Form1::LeftViewDoubleClick()
{
    EndOnDoubleClick();
}

void Form1::RightViewDoubleClick()
{
    EndOnDoubleClick();
}

void Form1::EndOnDoubleClick()
{
    RaiseOnFailure(toolkit_.ClearSurface(), "clearing Form1");
    toolkit_.EndProgram();
}

void Form1::DoubleClicked(int view)
{
    if (view == picture2_)
        LeftViewDoubleClick();
    else if (view == picture3_)
        RightViewDoubleClick();
}

void Form1::PointerMoved(int view, const std::int16_t& buttons, const std::int16_t& modifiers, const float& x, const float& y)
{
    if (view == picture2_)
        LeftViewPointerMove(buttons, modifiers, x, y);
    else if (view == picture3_)
        RightViewPointerMove(buttons, modifiers, x, y);
}

}  // namespace viewer
