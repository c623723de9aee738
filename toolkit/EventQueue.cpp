#include "EventQueue.h"

#include "WindowModel.h"

namespace toolkit {

void EventQueue::Post(const Event& event)
{
    switch (event.kind) {
    case Event::Kind::ButtonUp:
    case Event::Kind::KeyDown:
        return;
    case Event::Kind::ButtonDown:
        if (!IsDoubleClick(event))
            return;
        break;
    default:
        break;
    }
    const bool pointer = event.kind == Event::Kind::PointerMove || event.kind == Event::Kind::PointerLeave;
    if (!pointer) {
        entries_.push_back({event, -1});
        stretchStart_ = entries_.size();
        return;
    }
    if (stretchStart_ < head_)
        stretchStart_ = head_;
    if (model_.PlacementVersion() != stretchPlacement_) {
        stretchStart_ = entries_.size();
        stretchPlacement_ = model_.PlacementVersion();
    }
    int view = -1;
    if (event.kind == Event::Kind::PointerMove)
        if (auto hit = model_.HitTest(event.x, event.y))
            view = hit->view;
    entries_.push_back({event, view});
    ReduceStretch();
}

bool EventQueue::Take(Event& event)
{
    if (head_ == entries_.size())
        return false;
    event = entries_[head_++].event;
    if (head_ == entries_.size()) {
        // Drained: the storage is kept for the next pump.
        entries_.clear();
        head_ = 0;
        stretchStart_ = 0;
    }
    return true;
}

void EventQueue::ReduceStretch()
{
    const std::size_t begin = stretchStart_;
    const std::size_t count = entries_.size() - begin;
    if (count <= 2 || count > StretchLimit)
        return;
    auto at = [&](std::size_t index) -> const Entry& { return entries_[begin + index]; };

    std::array<std::size_t, StretchLimit> hits{};
    std::size_t hitCount = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (at(i).view >= 0)
            hits[hitCount++] = i;

    std::array<bool, StretchLimit> keep{};
    if (hitCount > 0) {
        // The move that last set the horizontal offset whatever came before
        // the stretch (the later of the last pair on one view), or else the
        // first move, whose effect depends on what came before.
        std::size_t base = 0;
        for (std::size_t h = hitCount - 1; h >= 1; --h) {
            if (at(hits[h]).view == at(hits[h - 1]).view) {
                base = h;
                keep[hits[h - 1]] = true;
                break;
            }
        }
        keep[hits[base]] = true;
        // Every later move follows one on another view and leaves the
        // horizontal offset alone; the last of them must still do so.
        const std::size_t last = hitCount - 1;
        if (last > base) {
            keep[hits[last]] = true;
            if (at(hits[last]).view == at(hits[base]).view)
                keep[hits[last - 1]] = true;
        }
    }
    keep[count - 1] = true;
    if (at(count - 1).event.kind == Event::Kind::PointerLeave) {
        for (std::size_t i = count - 1; i-- > 0;) {
            if (at(i).event.kind == Event::Kind::PointerMove) {
                keep[i] = true;
                break;
            }
        }
    }

    std::size_t write = begin;
    for (std::size_t i = 0; i < count; ++i)
        if (keep[i])
            entries_[write++] = entries_[begin + i];
    entries_.resize(write);
}

}  // namespace toolkit
