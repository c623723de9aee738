/*
 * Feeds scripted events into the toolkit's queue and counts presented frames. CreateWindow must
 * run first, because it sets the queue that the other methods use.
 */
#include "ScriptedBackend.h"

namespace toolkit {

void ScriptedBackend::CreateWindow(const FormLayout& layout, EventQueue& events)
{
    frame_.emplace(layout.width, layout.height);
    queue_ = &events;
}

void ScriptedBackend::ReadEvents()
{
    for (const Event& event : events_)
        queue_->Post(event);
    events_.clear();
}

void ScriptedBackend::WaitForEvents(int)
{
    if (events_.empty() && queue_->IsEmpty())
        throw ScriptEnded{};
}

Status ScriptedBackend::PresentFrame(const Rect& damage)
{
    ++presentCount_;
    lastPresented_ = damage;
    return Status::Ok;
}

}  // namespace toolkit
