#pragma once

#include "Backend.h"
#include "FrameBuffer.h"

#include <deque>
#include <functional>
#include <optional>

namespace bench {

// A backend for timing loops that never return, such as Form1's pan loop.
// There is no window system: frames are composed into memory and presented
// nowhere, and the clock stands still. Every read that finds no event
// pending runs the idle hook, which may change the form's state
// between passes or end the loop by throwing.
class LoopBackend final : public toolkit::Backend {
public:
    void OnIdlePoll(std::function<void()> hook) { idleHook_ = std::move(hook); }
    void Queue(const toolkit::Event& event) { events_.push_back(event); }

    void CreateWindow(const toolkit::FormLayout& layout, toolkit::EventQueue& events) override;
    void ShowWindow() override {}
    void ReadEvents() override;
    void WaitForEvents(int timeoutMs) override;
    toolkit::FrameBuffer BeginFrame() override { return frame_->Buffer(); }
    toolkit::Status PresentFrame(const toolkit::Rect& damage) override;
    double NowMs() override { return 0; }
    double FrameIntervalMs() override { return 0; }

    long long PresentCount() const { return presentCount_; }
    long long PresentedPixels() const { return presentedPixels_; }

private:
    std::function<void()> idleHook_;
    std::deque<toolkit::Event> events_;
    toolkit::EventQueue* queue_ = nullptr;
    std::optional<toolkit::OwnedFrameBuffer> frame_;
    long long presentCount_ = 0;
    long long presentedPixels_ = 0;
};

}  // namespace bench
