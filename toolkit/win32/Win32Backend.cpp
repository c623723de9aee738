/*
 * Runs the program's one Win32 window: registers its class, creates it centred with this backend
 * as its creation parameter, and shows frames from a top-down 32-bit DIB section selected into a
 * memory DC. WindowProcedure finds the backend through the window's user data and hands each
 * message to ReceiveMessage, which posts toolkit events to the queue given to CreateWindow.
 * CreateWindow must come before the other calls; the destructor undoes its steps.
 */
#include "Win32Backend.h"

#include "ProgramFrame.h"
#include "WindowMessage.h"
#include "WideText.h"
#include "WindowsHeaders.h"

#include <chrono>
#include <string>

namespace toolkit {

namespace {

const wchar_t* const WindowClass = L"TamsidorForm";
// The icon group that the program's resource script attaches.
constexpr int ProgramIconGroup = 1;

// CreateWindowExW's last argument arrives with WM_NCCREATE and is stored in the user data;
// messages before that go to DefWindowProcW.
LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* backend = reinterpret_cast<Win32Backend*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (backend == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return backend->ReceiveMessage(window, message, wParam, lParam);
}

[[noreturn]] void FailToStart(const std::string& what)
{
    // Wine without a display refuses windows without saying why.
    DWORD error = GetLastError();
    // Read before any other call can overwrite it; a code of 0 gets the display guess instead of a
    // number.
    throw StartupFailure(what + (error != 0 ? " (error " + std::to_string(error) + ")" : std::string(" (no display?)")));
}

HICON ProgramIcon(HINSTANCE instance, int widthMetric, int heightMetric)
{
    // Loaded at the size the system metrics give for each icon kind; a failed load yields null,
    // and the class then has no such icon.
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(ProgramIconGroup), IMAGE_ICON,
                                         GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR));
}

}  // namespace

Win32Backend::~Win32Backend()
{
    if (window_ != nullptr) {
        // The messages of its destruction find no backend to queue them.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    if (surfaceDc_ != nullptr) {
        // The DIB is first selected out of the DC, since GDI does not delete a bitmap that is
        // still selected.
        SelectObject(surfaceDc_, previousBitmap_);
        DeleteDC(surfaceDc_);
    }
    if (surface_ != nullptr)
        DeleteObject(surface_);
    // Comes last, as a class cannot be unregistered while a window of it exists.
    if (classRegistered_)
        UnregisterClassW(WindowClass, GetModuleHandleW(nullptr));
}

void Win32Backend::RegisterWindowClass(const FormLayout& layout)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // The class cursor follows only the first view's pointer shape; an empty layout gets the
    // arrow.
    bool crossHair = !layout.views.empty() && layout.views.front().pointer == PointerShape::CrossHair;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // Double-clicks come as messages of their own only with CS_DBLCLKS; a
    // DC of the window's own saves asking for one every frame.
    windowClass.style = CS_DBLCLKS | CS_OWNDC;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    // layout.icon is only tested for emptiness; the images come from the resource group.
    if (!layout.icon.empty()) {
        windowClass.hIcon = ProgramIcon(instance, SM_CXICON, SM_CYICON);
        windowClass.hIconSm = ProgramIcon(instance, SM_CXSMICON, SM_CYSMICON);
    }
    windowClass.hCursor = LoadCursorW(nullptr, crossHair ? IDC_CROSS : IDC_ARROW);
    windowClass.lpszClassName = WindowClass;
    // This also fails if the class is already registered, so one backend at a time can create its
    // window.
    if (RegisterClassExW(&windowClass) == 0)
        FailToStart("cannot register the window class");
    classRegistered_ = true;
}

void Win32Backend::CreateWindow(const FormLayout& layout, EventQueue& events)
{
    // Set before CreateWindowExW, whose creation messages already reach ReceiveMessage and may
    // post events.
    events_ = &events;
    RegisterWindowClass(layout);
    width_ = layout.width;
    height_ = layout.height;
    // A bordered window gets a caption, system menu and minimise box, but no sizing frame or
    // maximise box.
    DWORD style = layout.hasBorder ? WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX : WS_POPUP;
    DWORD extendedStyle = layout.showInTaskbar ? 0 : WS_EX_TOOLWINDOW;
    RECT outer{0, 0, width_, height_};
    AdjustWindowRectEx(&outer, style, FALSE, extendedStyle);
    const int outerWidth = outer.right - outer.left;
    const int outerHeight = outer.bottom - outer.top;
    // Centred on the primary monitor.
    const int x = (GetSystemMetrics(SM_CXSCREEN) - outerWidth) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - outerHeight) / 2;
    window_ = CreateWindowExW(extendedStyle, WindowClass, Widen(layout.caption).c_str(), style, x, y, outerWidth, outerHeight,
                              nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (window_ == nullptr)
        FailToStart("cannot create the window");

    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    // 0 and 1 stand for the hardware's default rate.
    if (EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode) && mode.dmDisplayFrequency > 1)
        frameIntervalMs_ = 1000.0 / mode.dmDisplayFrequency;

    CreateFrameSurface();
}

void Win32Backend::CreateFrameSurface()
{
    // With CS_OWNDC this DC stays valid for the window's life, so it is kept for every present.
    windowDc_ = GetDC(window_);
    if (windowDc_ == nullptr)
        FailToStart("cannot get the window's device context");
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;  // top row first, as the toolkit composes
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    surface_ = CreateDIBSection(windowDc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (surface_ == nullptr)
        FailToStart("cannot create the frame surface");
    pixels_ = static_cast<std::uint32_t*>(bits);
    surfaceDc_ = CreateCompatibleDC(windowDc_);
    if (surfaceDc_ == nullptr)
        FailToStart("cannot create the frame surface's device context");
    previousBitmap_ = SelectObject(surfaceDc_, surface_);
}

void Win32Backend::ShowWindow()
{
    ::ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
}

std::intptr_t Win32Backend::ReceiveMessage(HWND__* window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    Event event;
    // Every message is offered to TranslateWindowMessage first, whatever the switch then does with
    // it.
    if (TranslateWindowMessage(message, wParam, lParam, event))
        events_->Post(event);
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        // Painting covers the whole window; erasing first would flash.
        return 1;
    case WM_MOUSEMOVE:
        if (!trackingLeave_) {
            // WM_MOUSELEAVE comes once per request, so tracking is asked for again on the first
            // move after each leave.
            TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, window, 0};
            trackingLeave_ = TrackMouseEvent(&track) != FALSE;
        }
        return 0;
    case WM_MOUSELEAVE:
        trackingLeave_ = false;
        return 0;
    case WM_CLOSE:
    case WM_ENDSESSION:
        // The toolkit ends the program; the window must not go first.
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void Win32Backend::Paint()
{
    // The surface holds the last composed frame: show it again as it is.
    PAINTSTRUCT paint;
    HDC target = BeginPaint(window_, &paint);
    const RECT& area = paint.rcPaint;
    if (surfaceDc_ != nullptr)
        BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, surfaceDc_, area.left, area.top, SRCCOPY);
    EndPaint(window_, &paint);
}

void Win32Backend::ReadEvents()
{
    MSG message;
    // Drains every pending message without blocking; WM_QUIT belongs to no window, so it becomes a
    // close request instead of being dispatched.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            events_->Post({.kind = Event::Kind::CloseRequested});
        else
            DispatchMessageW(&message);
    }
}

void Win32Backend::WaitForEvents(int timeoutMs)
{
    // Waits only when the toolkit has nothing to handle; a timeout of -1 becomes 0xFFFFFFFF, which
    // is INFINITE.
    if (events_->IsEmpty())
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(timeoutMs), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

FrameBuffer Win32Backend::BeginFrame()
{
    // GDI may still be reading the surface for an earlier blit.
    GdiFlush();
    // The width doubles as the row length in pixels, because 32-bit DIB rows carry no padding.
    return {pixels_, width_, height_, width_};
}

Status Win32Backend::PresentFrame(const Rect& damage)
{
    if (!BitBlt(windowDc_, damage.left, damage.top, damage.Width(), damage.Height(), surfaceDc_, damage.left, damage.top, SRCCOPY))
        return Status::DisplayFailed;
    GdiFlush();
    return Status::Ok;
}

double Win32Backend::NowMs()
{
    using namespace std::chrono;
    // Milliseconds from the steady clock's arbitrary epoch: only differences count, and changes to
    // the system time do not move them.
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace toolkit
