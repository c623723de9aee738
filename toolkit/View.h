#pragma once

#include "Picture.h"
#include "Rect.h"
#include "Status.h"

#include <cstdint>
#include <string>

namespace toolkit {

enum class Property { Left, Top, Width, Height };

// A child view of a form: a rectangle that draws its picture unscaled from
// its top-left corner. Geometry is kept exactly as set, as single-precision
// pixels; the view is drawn and hit-tested at whole pixels (Placement).
class View {
public:
    View(std::string name, float left, float top, float width, float height, std::uint32_t backgroundColour);

    const std::string& Name() const { return name_; }
    float Get(Property property) const;
    // Refuses values that are not finite and widths or heights below 0.
    // Returns whether the placement changed through `changed`.
    Status Set(Property property, float value, bool& placementChanged);

    const IPictureDisp& Picture() const { return picture_; }
    // True when the view now shows another picture than before.
    bool AssignPicture(const IPictureDisp& picture);

    std::uint32_t BackgroundColour() const { return backgroundColour_; }
    // The whole pixels the view covers: each edge is rounded to the nearest
    // pixel on its own, so that a view's right and bottom edges stay put
    // while its left and top edges move by a fraction.
    const Rect& Placement() const { return placement_; }

private:
    void Place();

    std::string name_;
    float left_;
    float top_;
    float width_;
    float height_;
    std::uint32_t backgroundColour_;
    IPictureDisp picture_;
    Rect placement_;
};

// Rounds an edge position to the nearest whole pixel (ties to even), held
// within a range that no window comes near, so that huge values stay
// well-defined.
int PlaceEdge(double position);

}  // namespace toolkit
