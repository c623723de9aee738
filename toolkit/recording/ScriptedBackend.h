#pragma once

#include "Backend.h"

#include <deque>
#include <optional>

namespace toolkit {

// Thrown when a scripted run has nothing more to do: the loops that never
// return on a screen end here in tests.
struct ScriptEnded {};

// A backend without a window system: events come from a script, frames are
// composed into memory, and the clock moves only when told to. The
// composition is the toolkit's own, so the frame is what a screen shows.
class ScriptedBackend final : public Backend {
public:
    void Queue(const Event& event) { events_.push_back(event); }

    void CreateWindow(const FormLayout& layout, EventQueue& events) override;
    void ShowWindow() override {}
    // Hands every scripted event to the window's queue.
    void ReadEvents() override;
    // Waiting with nothing scripted would wait for ever: the script ends.
    void WaitForEvents(int timeoutMs) override;
    FrameBuffer BeginFrame() override { return frame_->Buffer(); }
    Status PresentFrame(const Rect& damage) override;
    double NowMs() override { return nowMs_; }
    double FrameIntervalMs() override { return frameIntervalMs_; }

    void AdvanceClock(double ms) { nowMs_ += ms; }
    void SetFrameInterval(double ms) { frameIntervalMs_ = ms; }

    const FrameBuffer& Screen() const { return frame_->Buffer(); }
    int PresentCount() const { return presentCount_; }
    const Rect& LastPresented() const { return lastPresented_; }

private:
    std::deque<Event> events_;
    EventQueue* queue_ = nullptr;
    std::optional<OwnedFrameBuffer> frame_;
    double nowMs_ = 0;
    double frameIntervalMs_ = 0;
    int presentCount_ = 0;
    Rect lastPresented_;
};

}  // namespace toolkit
