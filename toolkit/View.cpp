#include "View.h"

#include <cmath>

namespace toolkit {

namespace {
constexpr double EdgeLimit = 1 << 28;
}

int PlaceEdge(double position)
{
    return static_cast<int>(std::nearbyint(std::clamp(position, -EdgeLimit, EdgeLimit)));
}

View::View(std::string name, float left, float top, float width, float height, std::uint32_t backgroundColour)
    : name_(std::move(name))
    , left_(left)
    , top_(top)
    , width_(width)
    , height_(height)
    , backgroundColour_(backgroundColour)
{
    Place();
}

float View::Get(Property property) const
{
    switch (property) {
    case Property::Left: return left_;
    case Property::Top: return top_;
    case Property::Width: return width_;
    case Property::Height: return height_;
    }
    return 0;
}

Status View::Set(Property property, float value, bool& placementChanged)
{
    placementChanged = false;
    float* field = &left_;
    switch (property) {
    case Property::Left: field = &left_; break;
    case Property::Top: field = &top_; break;
    case Property::Width: field = &width_; break;
    case Property::Height: field = &height_; break;
    }
    // The pan loop sets every value again on every pass; most are unchanged.
    // What is stored is always valid, so an equal value is too.
    if (*field == value)
        return Status::Ok;
    if (!std::isfinite(value))
        return Status::NotFinite;
    if ((property == Property::Width || property == Property::Height) && value < 0)
        return Status::NegativeSize;
    *field = value;
    Rect before = placement_;
    Place();
    placementChanged = placement_ != before;
    return Status::Ok;
}

bool View::AssignPicture(const IPictureDisp& picture)
{
    if (picture_ == picture)
        return false;
    picture_ = picture;
    return true;
}

void View::Place()
{
    // The sums are formed in double precision, where adding two singles is
    // exact, so the right edge of a view whose left and width move by the
    // same amount in opposite directions stays where it was.
    placement_.left = PlaceEdge(left_);
    placement_.top = PlaceEdge(top_);
    placement_.right = PlaceEdge(static_cast<double>(left_) + static_cast<double>(width_));
    placement_.bottom = PlaceEdge(static_cast<double>(top_) + static_cast<double>(height_));
}

}  // namespace toolkit
