#include "Compositor.h"

#include <array>
#include <cstring>

namespace toolkit {

namespace {

// A handful of rectangles without heap allocation. Subtracting may split a
// rectangle into up to four; when the list is full a piece is kept whole,
// which only costs drawing a covered area that a higher layer then paints
// over again.
class RectList {
public:
    void Add(const Rect& rect)
    {
        if (!rect.IsEmpty() && count_ < rects_.size())
            rects_[count_++] = rect;
    }

    void Subtract(const Rect& hole)
    {
        if (hole.IsEmpty())
            return;
        RectList result;
        for (std::size_t i = 0; i < count_; ++i) {
            const Rect& r = rects_[i];
            Rect cut = r.Intersect(hole);
            if (cut.IsEmpty() || result.Free() < 4) {
                result.Add(r);
                continue;
            }
            result.Add({r.left, r.top, r.right, cut.top});
            result.Add({r.left, cut.bottom, r.right, r.bottom});
            result.Add({r.left, cut.top, cut.left, cut.bottom});
            result.Add({cut.right, cut.top, r.right, cut.bottom});
        }
        *this = result;
    }

    const Rect* begin() const { return rects_.data(); }
    const Rect* end() const { return rects_.data() + count_; }

private:
    std::size_t Free() const { return rects_.size() - count_; }

    std::array<Rect, 32> rects_{};
    std::size_t count_ = 0;
};

void Fill(const FrameBuffer& target, const Rect& area, std::uint32_t colour)
{
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint32_t* row = target.Row(y);
        std::fill(row + area.left, row + area.right, colour);
    }
}

// Draws the part `area` of a picture whose top-left pixel lies at `origin`
// in window pixels; `area` lies within the picture.
void Blit(const FrameBuffer& target, const Picture& picture, int originX, int originY, const Rect& area)
{
    auto count = static_cast<std::size_t>(area.Width());
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint32_t* source = &picture.pixels[static_cast<std::size_t>(y - originY) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(area.left - originX)];
        std::uint32_t* row = target.Row(y) + area.left;
        if (!picture.hasTransparency) {
            std::memcpy(row, source, count * sizeof(std::uint32_t));
            continue;
        }
        for (std::size_t x = 0; x < count; ++x)
            if ((source[x] & AlphaMask) != 0)
                row[x] = source[x];
    }
}

// Fills `area` with `colour` and draws over it whatever part of the picture
// (placed at `originX`, `originY`) falls inside it.
void DrawLayer(const FrameBuffer& target, const Rect& area, std::uint32_t colour, const Picture* picture, int originX, int originY)
{
    if (picture == nullptr) {
        Fill(target, area, colour);
        return;
    }
    Rect pictureArea = area.Intersect({originX, originY, originX + picture->width, originY + picture->height});
    if (pictureArea.IsEmpty()) {
        Fill(target, area, colour);
        return;
    }
    RectList uncovered;
    uncovered.Add(area);
    if (!picture->hasTransparency)
        uncovered.Subtract(pictureArea);
    for (const Rect& rect : uncovered)
        Fill(target, rect, colour);
    Blit(target, *picture, originX, originY, pictureArea);
}

}  // namespace

void Compose(const WindowModel& model, const FrameBuffer& target, Rect clip)
{
    clip = clip.Intersect(model.Bounds()).Intersect(target.Bounds());
    if (clip.IsEmpty())
        return;

    const std::vector<int>& stacking = model.StackingTopFirst();

    // What each layer leaves visible: its area minus everything above it.
    RectList visible;
    visible.Add(clip);
    for (int index : stacking)
        visible.Subtract(model.ViewAt(index).Placement());
    for (const Rect& rect : visible)
        DrawLayer(target, rect, model.BackgroundColour(), model.BackgroundPicture().get(), 0, 0);

    for (std::size_t level = stacking.size(); level-- > 0;) {
        const View& view = model.ViewAt(stacking[level]);
        const Rect& placed = view.Placement();
        RectList viewVisible;
        viewVisible.Add(placed.Intersect(clip));
        for (std::size_t above = 0; above < level; ++above)
            viewVisible.Subtract(model.ViewAt(stacking[above]).Placement());
        for (const Rect& rect : viewVisible)
            DrawLayer(target, rect, view.BackgroundColour(), view.Picture().get(), placed.left, placed.top);
    }
}

}  // namespace toolkit
