#include "Form1.h"

#include "Assets.h"

namespace viewer {

namespace {

// Seen only where no view covers the window, or where a view is larger
// than its photograph.
constexpr std::uint32_t FormColour = 0xFF101010;
constexpr std::uint32_t ViewColour = 0xFF404040;

toolkit::FormLayout MakeLayout()
{
    toolkit::FormLayout layout;
    layout.caption = "Double Click to Quit";
    layout.width = 1024;
    layout.height = 768;
    layout.hasBorder = false;
    layout.showInTaskbar = false;
    layout.backgroundColour = FormColour;
    layout.backgroundPicture.file = assets::BackgroundPicture();
    layout.icon = assets::ProgramIcon();
    layout.views = {
        {"Picture2", 0, 0, 512, 768, ViewColour, toolkit::PointerShape::CrossHair, {"Image1", {assets::Image1Photograph(), nullptr}}},
        {"Picture3", 512, 0, 512, 768, ViewColour, toolkit::PointerShape::CrossHair, {"Image2", {assets::Image2Photograph(), nullptr}}},
    };
    // Picture2 on top: where the views overlap while panned, the left half
    // must show the left view.
    layout.stackingTopFirst = {0, 1};
    return layout;
}

}  // namespace

const toolkit::FormLayout& Form1::Layout()
{
    static const toolkit::FormLayout layout = MakeLayout();
    return layout;
}

}  // namespace viewer
