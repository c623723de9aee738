#pragma once

#include "Backend.h"
#include "ProgramFrame.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

namespace toolkit {

// Raised when there is no display to open a window on.
class DisplayUnavailable : public StartupFailure {
public:
    using StartupFailure::StartupFailure;
};

// The window system backend on SDL2: one borderless or framed window whose
// surface the toolkit composes into directly, presented with no GPU path,
// which is the fastest way to put a window's worth of pixels on an X server.
class SdlBackend final : public Backend {
public:
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void CreateWindow(const FormLayout& layout, EventQueue& events) override;
    void ShowWindow() override;
    void ReadEvents() override;
    void WaitForEvents(int timeoutMs) override;
    FrameBuffer BeginFrame() override;
    Status PresentFrame(const Rect& damage) override;
    double NowMs() override;
    double FrameIntervalMs() override { return frameIntervalMs_; }

private:
    void OpenDisplay();
    void SetIcon(const IPictureDisp& icon);
    static int TakeEvent(void* backend, SDL_Event* native);
    bool Accept(const SDL_Event& native);
    void AskForActivation();
    void KeepAskingForActivation();
    void AskForActivationIfWanted();
    std::size_t TakeHeldPointerEvents(bool standInTaken);

    bool initialised_ = false;
    EventQueue* events_ = nullptr;
    // While waiting, the first event taken is also left in SDL's queue, to
    // end SDL's wait.
    bool waking_ = false;
    // The pointer's events come from X itself (LightenPointerTraffic).
    bool pointerFromX11_ = false;
    bool activationWanted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Cursor* cursor_ = nullptr;
    std::uint32_t windowId_ = 0;
    bool shown_ = false;
    bool active_ = false;
    bool lostActivation_ = false;
    double lastActivationRequestMs_ = 0;
    double activationRetryMs_ = 0;
    double frameIntervalMs_ = 1000.0 / 60.0;
    // Used only when the window surface is not 32-bit XRGB: frames are
    // composed here and converted on presenting.
    std::vector<std::uint32_t> conversionPixels_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace toolkit
