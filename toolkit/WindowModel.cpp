/*
 * Builds a form's window state from its layout and keeps it current as geometry and pictures
 * change. Views are built in layout order with an image slot beside each, and the other methods
 * take indexes into these vectors. Each visible change enlarges damage_, a single bounding
 * rectangle clipped to the window, until TakeDamage hands it over and clears it.
 */
#include "WindowModel.h"

namespace toolkit {

// Damage starts as the whole window, so the first draw covers everything.
WindowModel::WindowModel(const FormLayout& layout)
    : width_(layout.width)
    , height_(layout.height)
    , backgroundColour_(layout.backgroundColour)
    , stackingTopFirst_(layout.stackingTopFirst)
    , damage_(Bounds())
{
    views_.reserve(layout.views.size());
    for (const ViewLayout& view : layout.views) {
        views_.emplace_back(view.name, view.left, view.top, view.width, view.height, view.backgroundColour);
        // Image pictures start empty and are attached later.
        images_.push_back({view.image.name, nullptr});
    }
}

// Linear scan; when names repeat, the first one wins.
int WindowModel::FindView(std::string_view name) const
{
    for (std::size_t i = 0; i < views_.size(); ++i)
        if (views_[i].Name() == name)
            return static_cast<int>(i);
    return -1;
}

int WindowModel::FindImage(std::string_view name) const
{
    for (std::size_t i = 0; i < images_.size(); ++i)
        if (images_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

Status WindowModel::SetGeometry(int view, Property property, float value)
{
    View& target = views_[static_cast<std::size_t>(view)];
    // Taken before Set so the vacated pixels are redrawn too: a move from left 10 to left 30
    // damages one rectangle bounding both the old and the new placement.
    Rect before = target.Placement();
    bool placementChanged = false;
    Status status = target.Set(property, value, placementChanged);
    if (placementChanged) {
        ++placementVersion_;
        AddDamage(before);
        AddDamage(target.Placement());
    }
    return status;
}

void WindowModel::AssignPicture(int view, const IPictureDisp& picture)
{
    View& target = views_[static_cast<std::size_t>(view)];
    if (target.AssignPicture(picture))
        AddDamage(target.Placement());
}

void WindowModel::SetBackgroundPicture(IPictureDisp picture)
{
    backgroundPicture_ = std::move(picture);
    if (backgroundPicture_)
        AddDamage({0, 0, backgroundPicture_->width, backgroundPicture_->height});
}

std::optional<Hit> WindowModel::HitTest(int x, int y) const
{
    if (!Bounds().Contains(x, y))
        return std::nullopt;
    for (int index : stackingTopFirst_) {
        const Rect& placed = views_[static_cast<std::size_t>(index)].Placement();
        // Offsets are measured from the placed corner: a view placed at left 10 and hit at x 13
        // gives 3.
        if (placed.Contains(x, y))
            return Hit{index, static_cast<float>(x - placed.left), static_cast<float>(y - placed.top)};
    }
    return std::nullopt;
}

Rect WindowModel::TakeDamage()
{
    Rect taken = damage_;
    damage_ = {};
    return taken;
}

}  // namespace toolkit
