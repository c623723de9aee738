#include "LoopBackend.h"

#include "ScriptedBackend.h"

namespace bench {

void LoopBackend::CreateWindow(const toolkit::FormLayout& layout)
{
    frame_.emplace(layout.width, layout.height);
}

bool LoopBackend::PollEvent(toolkit::Event& event)
{
    if (!events_.empty()) {
        event = events_.front();
        events_.pop_front();
        return true;
    }
    if (idleHook_)
        idleHook_();
    return false;
}

bool LoopBackend::WaitEvent(toolkit::Event& event, int)
{
    // Only the toolkit's own dispatch waits, and no figure times it.
    if (!PollEvent(event))
        throw toolkit::ScriptEnded{};
    return true;
}

toolkit::Status LoopBackend::PresentFrame(const toolkit::Rect& damage)
{
    ++presentCount_;
    presentedPixels_ += static_cast<long long>(damage.Width()) * damage.Height();
    return toolkit::Status::Ok;
}

}  // namespace bench
