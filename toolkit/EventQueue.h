#pragma once

#include "Event.h"

#include <array>
#include <cstddef>
#include <vector>

namespace toolkit {

class WindowModel;

// The window's pending events, in the order the window system gave them.
// A backend posts each event as it reads it; the dispatch takes them in
// the same order. The queue keeps only what can change what the handlers
// and the toolkit's pointer bookkeeping end up with, so however fast the
// pointer moves, a stretch of motion costs a handful of entries:
//
// - Events that no handler sees (button releases, keys, single clicks) are
//   not kept.
// - Within a stretch of pointer-moves and pointer-leaves, a pointer-move
//   handler sees the view it falls on and whether the previous handled
//   move fell on the same one: the last move that followed one on its own
//   view decides the horizontal offset, the last move the vertical one and
//   the tag. So the stretch keeps the last such pair of moves (or, when
//   there is none, its first move, whose effect depends on what came
//   before), then the last move, preceded by the move before it when
//   both fall on the view of the pair (or of that first move), so that the
//   last move again follows a move on another view. Moves on no view and
//   leaves only change the bookkeeping, which the stretch's last event
//   decides (with the last move before a trailing leave).
//
// The views must stay where they are while events are queued: the queue
// learns on which view each move falls when it is posted. Only the pan
// loop moves views, between pumps, and every pump takes all there is.
class EventQueue {
public:
    explicit EventQueue(const WindowModel& model) : model_(model) {}

    void Post(const Event& event);
    bool Take(Event& event);
    bool IsEmpty() const { return head_ == entries_.size(); }
    std::size_t Size() const { return entries_.size() - head_; }

private:
    struct Entry {
        Event event;
        int view = -1;  // a pointer-move's view; -1 for a move on none or a leave
    };
    // A reduced stretch holds at most six entries, so one more post makes
    // seven: the bound holds by induction.
    static constexpr std::size_t StretchLimit = 8;

    void ReduceStretch();

    const WindowModel& model_;
    std::vector<Entry> entries_;
    std::size_t head_ = 0;
    // The first entry of the open stretch of pointer-moves and leaves, and
    // the placement of the views that its moves were hit-tested against.
    std::size_t stretchStart_ = 0;
    unsigned stretchPlacement_ = 0;
};

}  // namespace toolkit
