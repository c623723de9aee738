#include "ScriptedBackend.h"

namespace toolkit {

void ScriptedBackend::CreateWindow(const FormLayout& layout)
{
    frame_.emplace(layout.width, layout.height);
}

bool ScriptedBackend::PollEvent(Event& event)
{
    if (events_.empty())
        return false;
    event = events_.front();
    events_.pop_front();
    return true;
}

bool ScriptedBackend::WaitEvent(Event& event, int)
{
    if (!PollEvent(event))
        throw ScriptEnded{};
    return true;
}

Status ScriptedBackend::PresentFrame(const Rect& damage)
{
    ++presentCount_;
    lastPresented_ = damage;
    return Status::Ok;
}

}  // namespace toolkit
