#pragma once

#include "Backend.h"

#include <cstdint>

// Window-system handles as windows.h declares them, so that this header
// does not need it.
struct HWND__;
struct HDC__;
struct HBITMAP__;

namespace toolkit {

// The window-system backend on Win32: one popup or framed window whose
// frames are composed straight into a 32-bit DIB section and put on the
// screen a damaged rectangle at a time. Window messages become toolkit
// events in the window's queue; nothing is handled inside the window
// procedure, so no handler code runs under a Windows callback.
class Win32Backend final : public Backend {
public:
    Win32Backend() = default;
    ~Win32Backend() override;
    Win32Backend(const Win32Backend&) = delete;
    Win32Backend& operator=(const Win32Backend&) = delete;

    void CreateWindow(const FormLayout& layout, EventQueue& events) override;
    void ShowWindow() override;
    void ReadEvents() override;
    void WaitForEvents(int timeoutMs) override;
    FrameBuffer BeginFrame() override;
    Status PresentFrame(const Rect& damage) override;
    double NowMs() override;
    double FrameIntervalMs() override { return frameIntervalMs_; }

    // The window procedure's work, called by it for this backend's window.
    std::intptr_t ReceiveMessage(HWND__* window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

private:
    void RegisterWindowClass(const FormLayout& layout);
    void CreateFrameSurface();
    void Paint();

    HWND__* window_ = nullptr;
    HDC__* windowDc_ = nullptr;
    HDC__* surfaceDc_ = nullptr;
    HBITMAP__* surface_ = nullptr;
    void* previousBitmap_ = nullptr;
    std::uint32_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool classRegistered_ = false;
    bool trackingLeave_ = false;
    double frameIntervalMs_ = 1000.0 / 60.0;
    EventQueue* events_ = nullptr;
};

}  // namespace toolkit
