#pragma once

#include "FormLayout.h"
#include "Picture.h"
#include "Rect.h"
#include "Status.h"
#include "View.h"

#include <optional>
#include <string_view>
#include <vector>

namespace toolkit {

// A hidden image child of a view: it only carries a picture.
struct Image {
    std::string name;
    IPictureDisp picture;
};

// Which view lies under a point of the window, and where in that view.
struct Hit {
    int view = -1;
    float x = 0;
    float y = 0;

    bool operator==(const Hit&) const = default;
};

// The platform-free state of one form: its surface, its views in stacking
// order and their image children, and the part of the window that has
// changed since it was last drawn.
class WindowModel {
public:
    // Pictures are attached separately (SetBackgroundPicture, image
    // pictures), because decoding them may finish after the model exists.
    explicit WindowModel(const FormLayout& layout);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect Bounds() const { return {0, 0, width_, height_}; }

    int FindView(std::string_view name) const;
    int FindImage(std::string_view name) const;
    int ViewCount() const { return static_cast<int>(views_.size()); }
    int ImageCount() const { return static_cast<int>(images_.size()); }
    const View& ViewAt(int index) const { return views_[static_cast<std::size_t>(index)]; }
    Image& ImageAt(int index) { return images_[static_cast<std::size_t>(index)]; }
    const Image& ImageAt(int index) const { return images_[static_cast<std::size_t>(index)]; }
    // View indexes, topmost first.
    const std::vector<int>& StackingTopFirst() const { return stackingTopFirst_; }

    Status SetGeometry(int view, Property property, float value);
    void AssignPicture(int view, const IPictureDisp& picture);

    std::uint32_t BackgroundColour() const { return backgroundColour_; }
    const IPictureDisp& BackgroundPicture() const { return backgroundPicture_; }
    void SetBackgroundPicture(IPictureDisp picture);

    // The topmost view whose placement holds the window pixel (x, y), with
    // the position relative to that view's placed top-left corner.
    std::optional<Hit> HitTest(int x, int y) const;

    // Counts the changes of any view's placement.
    unsigned PlacementVersion() const { return placementVersion_; }

    // What needs drawing again; taking it leaves nothing to draw.
    const Rect& Damage() const { return damage_; }
    Rect TakeDamage();
    void DamageAll() { damage_ = Bounds(); }

private:
    void AddDamage(const Rect& rect) { damage_ = damage_.BoundingUnion(rect.Intersect(Bounds())); }

    int width_;
    int height_;
    std::uint32_t backgroundColour_;
    IPictureDisp backgroundPicture_;
    std::vector<View> views_;
    std::vector<Image> images_;
    std::vector<int> stackingTopFirst_;
    Rect damage_;
    unsigned placementVersion_ = 0;
};

}  // namespace toolkit
