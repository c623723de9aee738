#pragma once

#include "Picture.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace toolkit {

// Where a picture comes from: a complete picture file built into the
// program, decoded when the form is created, or (in tests) a picture that
// is already decoded.
struct PictureSource {
    std::span<const std::uint8_t> file;
    IPictureDisp decoded;

    bool IsEmpty() const { return file.empty() && !decoded; }
};

// A hidden image child: it carries a picture and is never drawn.
struct ImageLayout {
    std::string name;
    PictureSource picture;
};

enum class PointerShape { Arrow, CrossHair };

// A child view. Positions and sizes are in the form's pixels.
struct ViewLayout {
    std::string name;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    std::uint32_t backgroundColour = OpaqueBlack;
    PointerShape pointer = PointerShape::Arrow;
    ImageLayout image;
};

// A top-level window and its children, as the program describes it once.
struct FormLayout {
    std::string caption;
    int width = 0;
    int height = 0;
    bool hasBorder = true;
    bool showInTaskbar = true;
    std::uint32_t backgroundColour = OpaqueBlack;
    PictureSource backgroundPicture;   // drawn at the form's top-left corner
    std::span<const std::uint8_t> icon;  // a Windows .ico file, or empty
    // In the layout's order. The stacking lists the same views by index,
    // topmost first.
    std::vector<ViewLayout> views;
    std::vector<int> stackingTopFirst;
};

}  // namespace toolkit
