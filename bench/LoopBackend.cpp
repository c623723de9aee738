/*
 * Copies queued events into the toolkit's queue in one batch per read and runs the idle hook when
 * none are queued. It counts presents and pixels instead of drawing.
 */
#include "LoopBackend.h"

#include "ScriptedBackend.h"

namespace bench {

void LoopBackend::CreateWindow(const toolkit::FormLayout& layout, toolkit::EventQueue& events)
{
    frame_.emplace(layout.width, layout.height);
    queue_ = &events;
}

void LoopBackend::ReadEvents()
{
    if (events_.empty()) {
        if (idleHook_)
            idleHook_();
        return;
    }
    for (const toolkit::Event& event : events_)
        queue_->Post(event);
    events_.clear();
}

void LoopBackend::WaitForEvents(int)
{
    // Only the toolkit's own dispatch waits, and no figure times it.
    if (events_.empty() && queue_->IsEmpty())
        throw toolkit::ScriptEnded{};
}

toolkit::Status LoopBackend::PresentFrame(const toolkit::Rect& damage)
{
    ++presentCount_;
    // Widened before multiplying; a 1024 x 768 damage area adds 786432.
    presentedPixels_ += static_cast<long long>(damage.Width()) * damage.Height();
    return toolkit::Status::Ok;
}

}  // namespace bench
