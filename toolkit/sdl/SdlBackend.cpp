#include "SdlBackend.h"

#include "IconDecoder.h"
#include "SessionBus.h"
#include "StandardErrorCapture.h"
#include "TranslateEvent.h"
#include "X11Connection.h"
#include "X11Errors.h"
#include "X11PointerTraffic.h"
#include "X11Window.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace toolkit {

namespace {

// Openbox, for one, does not give a new window that stays out of the
// taskbar the focus on its own; the window asks for it, again after this
// long while it has not got it.
constexpr double ActivationRetryMs = 250;
// Sooner while the window manager has yet to make the window viewable:
// the pan starts only once the window is active.
constexpr double ViewableRetryMs = 10;

bool HasVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

bool IsComposableFormat(std::uint32_t format)
{
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

SdlBackend::SdlBackend()
{
    // Present the window surface straight to the X server: a GL texture
    // upload per frame costs more than the copy it would save.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Pointer events belong to the window only while the pointer is over it.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    // A click that activates the window is still a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Quit signals are the program's own business (QuitSignals); SDL would
    // turn them into events in a queue that drops what does not fit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The environment is changed here, before the toolkit starts decoding
    // on other threads: setenv beside another thread's getenv can crash.
    // The program takes no text input, yet Xlib's input method would parse
    // the locale's whole compose table while SDL starts: a third of the
    // time to the first frame.
    setenv("XCOMPOSEFILE", "/dev/null", 1);
    NameNoSessionBusUnlessOneExists();
}

void SdlBackend::OpenDisplay()
{
    // Ask SDL only for the window systems that a display is named for:
    // left to itself it tries each in turn, complaining on stderr, and
    // then settles for one that draws nowhere.
    bool x11 = HasVariable("DISPLAY");
    bool wayland = HasVariable("WAYLAND_DISPLAY");
    if (!x11 && !wayland)
        throw DisplayUnavailable("cannot open a display: no display is set (DISPLAY or WAYLAND_DISPLAY)");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
    // SDL lists the monitors of every X screen and places a window on the
    // first whose area holds it, screen 0's when the screens are the same
    // size; told to leave monitors aside, it knows only the screen that
    // DISPLAY names. Monitors matter on one screen, so only for another.
    if (x11 && X11ScreenNamed(std::getenv("DISPLAY")) > 0)
        SDL_SetHint(SDL_HINT_VIDEO_X11_XRANDR, "0");
    bool started = false;
    std::string complaints;
    {
        StandardErrorCapture capture;
        started = SDL_Init(SDL_INIT_VIDEO) == 0;
        complaints = capture.Release();
    }
    if (started) {
        // Nothing was meant for the program's own report: pass it on.
        std::fputs(complaints.c_str(), stderr);
        initialised_ = true;
        // Every event goes to the window's queue the moment SDL reads it;
        // SDL's own queue is bounded and would drop clicks behind a flood
        // of motion.
        SDL_SetEventFilter(&SdlBackend::TakeEvent, this);
        return;
    }
    std::string reason = SDL_GetError();
    const char* name = std::getenv(x11 ? "DISPLAY" : "WAYLAND_DISPLAY");
    if (x11) {
        const std::string why = WhyX11DisplayFails(name);
        if (!why.empty())
            reason = why;
    }
    throw DisplayUnavailable(std::string("cannot open the display ") + name + ": " + reason);
}

SdlBackend::~SdlBackend()
{
    // The queue goes with the toolkit, before the backend.
    if (initialised_)
        SDL_SetEventFilter(nullptr, nullptr);
    if (cursor_ != nullptr)
        SDL_FreeCursor(cursor_);
    SetOwnX11Window(0);
    if (window_ != nullptr)
        SDL_DestroyWindow(window_);
    if (initialised_)
        SDL_Quit();
}

void SdlBackend::CreateWindow(const FormLayout& layout, EventQueue& events)
{
    events_ = &events;
    OpenDisplay();
    std::uint32_t flags = SDL_WINDOW_HIDDEN;
    if (!layout.hasBorder)
        flags |= SDL_WINDOW_BORDERLESS;
    if (!layout.showInTaskbar)
        flags |= SDL_WINDOW_SKIP_TASKBAR;
    width_ = layout.width;
    height_ = layout.height;
    window_ = SDL_CreateWindow(layout.caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_, flags);
    if (window_ == nullptr)
        throw DisplayUnavailable(std::string("cannot create the window: ") + SDL_GetError());
    windowId_ = SDL_GetWindowID(window_);

    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0)
        frameIntervalMs_ = 1000.0 / mode.refresh_rate;

    bool crossHair = !layout.views.empty() && layout.views.front().pointer == PointerShape::CrossHair;
    cursor_ = SDL_CreateSystemCursor(crossHair ? SDL_SYSTEM_CURSOR_CROSSHAIR : SDL_SYSTEM_CURSOR_ARROW);
    if (cursor_ != nullptr)
        SDL_SetCursor(cursor_);

    if (!layout.icon.empty())
        SetIcon(DecodeIconImage(layout.icon, 32, 4));

    // Making the surface before the window is mapped keeps SDL from
    // replacing the X window after it is shown.
    if (SDL_GetWindowSurface(window_) == nullptr)
        throw DisplayUnavailable(std::string("cannot create the window surface: ") + SDL_GetError());
    PrepareX11Window(window_);
    pointerFromX11_ = LightenPointerTraffic(window_);
}

void SdlBackend::SetIcon(const IPictureDisp& icon)
{
    // SDL copies the pixels; the surface only lends them for the call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon->pixels.data()), icon->width, icon->height, 32, icon->width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr)
        return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void SdlBackend::ShowWindow()
{
    // The focus is asked for once the window is viewable, which is up to
    // the window manager: on its first expose, or soon after.
    SDL_ShowWindow(window_);
    shown_ = true;
}

void SdlBackend::AskForActivation()
{
    lastActivationRequestMs_ = NowMs();
    // X refuses the focus for a window that is not yet viewable.
    if (!IsWindowViewable(window_)) {
        activationRetryMs_ = ViewableRetryMs;
        return;
    }
    activationRetryMs_ = ActivationRetryMs;
    // Raising asks the window manager; taking the input focus as well
    // activates the window without waiting for its answer.
    SDL_RaiseWindow(window_);
    SDL_SetWindowInputFocus(window_);
}

void SdlBackend::KeepAskingForActivation()
{
    // Checked on every pump: the clock is read only while it matters.
    if (!shown_ || active_)
        return;
    const double now = NowMs();
    if (now - lastActivationRequestMs_ <= activationRetryMs_)
        return;
    // Once the window has been active, it takes the focus back only from
    // nobody: from a window manager that has just started, not from a
    // window the user went on to.
    if (lostActivation_ && !IsNothingActive(window_)) {
        lastActivationRequestMs_ = now;
        return;
    }
    AskForActivation();
}

int SdlBackend::TakeEvent(void* backend, SDL_Event* native)
{
    // Called by SDL on the thread that pumps, for each event it reads.
    auto* self = static_cast<SdlBackend*>(backend);
    if (!self->Accept(*native) || !self->waking_)
        return 0;
    self->waking_ = false;
    return 1;
}

bool SdlBackend::Accept(const SDL_Event& native)
{
    if (pointerFromX11_) {
        if (IsPointerStandIn(native))
            return TakeHeldPointerEvents(true) > 0;
        if (native.type == SDL_MOUSEMOTION
            || (native.type == SDL_WINDOWEVENT && native.window.event == SDL_WINDOWEVENT_LEAVE))
            return false;
    }
    if (native.type == SDL_WINDOWEVENT && native.window.windowID == windowId_
        && native.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        active_ = false;
        lostActivation_ = true;
    }
    Event event;
    if (!TranslateEvent(native, windowId_, event))
        return false;
    if (event.kind == Event::Kind::Activated)
        active_ = true;
    // A raise sent before the window is mapped is lost; one on its first
    // expose after mapping is not. It waits until SDL has finished reading.
    if (event.kind == Event::Kind::Exposed && !active_)
        activationWanted_ = true;
    events_->Post(event);
    return true;
}

void SdlBackend::AskForActivationIfWanted()
{
    if (std::exchange(activationWanted_, false) && !active_)
        AskForActivation();
}

void SdlBackend::ReadEvents()
{
    KeepAskingForActivation();
    SDL_PumpEvents();
    TakeHeldPointerEvents(false);
    AskForActivationIfWanted();
}

std::size_t SdlBackend::TakeHeldPointerEvents(bool standInTaken)
{
    if (!pointerFromX11_)
        return 0;
    return HandOverPointerEvents(standInTaken, [this](const Event& event) { events_->Post(event); });
}

void SdlBackend::WaitForEvents(int timeoutMs)
{
    KeepAskingForActivation();
    if (events_->IsEmpty()) {
        waking_ = true;
        SDL_Event wakeUp;
        SDL_WaitEventTimeout(&wakeUp, timeoutMs);
        waking_ = false;
        TakeHeldPointerEvents(false);
    }
    AskForActivationIfWanted();
}

FrameBuffer SdlBackend::BeginFrame()
{
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface != nullptr && IsComposableFormat(surface->format->format))
        return {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
    conversionPixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    return {conversionPixels_.data(), width_, height_, width_};
}

Status SdlBackend::PresentFrame(const Rect& damage)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr)
        return Status::DisplayFailed;
    if (!IsComposableFormat(surface->format->format)) {
        const std::uint32_t* source = conversionPixels_.data() + damage.top * width_ + damage.left;
        auto* target = static_cast<std::uint8_t*>(surface->pixels) + damage.top * surface->pitch + damage.left * surface->format->BytesPerPixel;
        if (SDL_ConvertPixels(damage.Width(), damage.Height(), SDL_PIXELFORMAT_ARGB8888, source, width_ * 4, surface->format->format, target, surface->pitch) != 0)
            return Status::DisplayFailed;
    }
    SDL_Rect rect{damage.left, damage.top, damage.Width(), damage.Height()};
    return SDL_UpdateWindowSurfaceRects(window_, &rect, 1) == 0 ? Status::Ok : Status::DisplayFailed;
}

double SdlBackend::NowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace toolkit
