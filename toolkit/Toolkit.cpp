#include "Toolkit.h"

#include "Compositor.h"
#include "PictureDecoder.h"
#include "RunTimeError.h"

namespace toolkit {

namespace {

IPictureDisp DecodeSource(const PictureSource& source)
{
    if (source.decoded)
        return source.decoded;
    if (source.file.empty())
        return nullptr;
    return DecodePicture(source.file);
}

}  // namespace

Toolkit::Toolkit(Backend& backend, const FormLayout& layout)
    : backend_(backend)
    , model_(layout)
{
    // The photographs are large: decode them all at once, and while the
    // window system sets up the window.
    for (const ViewLayout& view : layout.views)
        pendingPictures_.push_back(std::async(std::launch::async, DecodeSource, view.image.picture));
    backend_.CreateWindow(layout, events_);
    model_.SetBackgroundPicture(DecodeSource(layout.backgroundPicture));
}

Toolkit::~Toolkit() = default;

void Toolkit::Show()
{
    backend_.ShowWindow();
}

void Toolkit::Dispatch(EventTarget& target)
{
    Bind(target);
    if (activationPending_)
        Deliver({.kind = Event::Kind::Activated});
    // Until a handler takes over, wait for events rather than spin.
    for (;;) {
        backend_.WaitForEvents(10);
        PumpEvents();
    }
}

Status Toolkit::GetGeometry(int view, Property property, float& value)
{
    if (!IsView(view))
        return Status::NoSuchObject;
    value = model_.ViewAt(view).Get(property);
    return Status::Ok;
}

Status Toolkit::SetGeometry(int view, Property property, float value)
{
    if (!IsView(view))
        return Status::NoSuchObject;
    return model_.SetGeometry(view, property, value);
}

Status Toolkit::AssignPicture(int view, const IPictureDisp& picture)
{
    if (!IsView(view))
        return Status::NoSuchObject;
    model_.AssignPicture(view, picture);
    return Status::Ok;
}

IPictureDisp Toolkit::ImagePicture(int image)
{
    if (image < 0 || image >= model_.ImageCount())
        throw RunTimeError(Status::NoSuchObject, "image picture");
    Image& target = model_.ImageAt(image);
    auto& pending = pendingPictures_[static_cast<std::size_t>(image)];
    if (pending.valid())
        target.picture = pending.get();
    if (!target.picture)
        throw RunTimeError(Status::NoPicture, "image picture of " + target.name);
    return target.picture;
}

void Toolkit::PumpEvents()
{
    // What the window system has pending now, and no more: a pump ends
    // however fast new events arrive.
    backend_.ReadEvents();
    Event event;
    while (events_.Take(event))
        Deliver(event);
    if (!model_.Damage().IsEmpty())
        Repaint();
    if (pointerInside_)
        ReportViewMovedUnderPointer();
}

Status Toolkit::ClearSurface()
{
    // The form's surface holds only its colour and background picture;
    // nothing draws on it at run time, so there is nothing to take away.
    return Status::Ok;
}

void Toolkit::EndProgram()
{
    throw ProgramEnd{0};
}

void Toolkit::Deliver(const Event& event)
{
    switch (event.kind) {
    case Event::Kind::PointerMove:
        DeliverPointerMove(event);
        break;
    case Event::Kind::PointerLeave:
        pointerInside_ = false;
        lastReported_.reset();
        break;
    case Event::Kind::ButtonDown:
        DeliverButtonDown(event);
        break;
    case Event::Kind::Activated:
        if (target_ == nullptr) {
            activationPending_ = true;
        } else if (!activated_) {
            activated_ = true;
            target_->Activated();
        }
        break;
    case Event::Kind::Exposed:
        model_.DamageAll();
        break;
    case Event::Kind::CloseRequested:
        EndProgram();
    case Event::Kind::ButtonUp:
    case Event::Kind::KeyDown:
        break;
    }
}

void Toolkit::DeliverPointerMove(const Event& event)
{
    pointerInside_ = model_.Bounds().Contains(event.x, event.y);
    pointerX_ = event.x;
    pointerY_ = event.y;
    buttons_ = event.buttons;
    modifiers_ = event.modifiers;
    lastReported_ = model_.HitTest(event.x, event.y);
    if (lastReported_ && target_ != nullptr)
        target_->PointerMoved(lastReported_->view, buttons_, modifiers_, lastReported_->x, lastReported_->y);
}

void Toolkit::DeliverButtonDown(const Event& event)
{
    if (!IsDoubleClick(event) || target_ == nullptr)
        return;
    if (auto hit = model_.HitTest(event.x, event.y))
        target_->DoubleClicked(hit->view);
}

void Toolkit::Repaint()
{
    Rect damage = model_.TakeDamage();
    Compose(model_, backend_.BeginFrame(), damage);
    RaiseOnFailure(backend_.PresentFrame(damage), "repaint");
}

void Toolkit::ReportViewMovedUnderPointer()
{
    // A view that moves under a resting pointer reports the pointer's new
    // place in it, as if the pointer had moved: at most once a frame, so a
    // handler that follows the pointer eases at the display's pace.
    if (model_.PlacementVersion() == checkedPlacement_ || target_ == nullptr)
        return;
    std::optional<Hit> hit = model_.HitTest(pointerX_, pointerY_);
    if (hit == lastReported_) {
        checkedPlacement_ = model_.PlacementVersion();
        return;
    }
    double now = backend_.NowMs();
    if (now < nextReportMs_)
        return;
    checkedPlacement_ = model_.PlacementVersion();
    nextReportMs_ = now + backend_.FrameIntervalMs();
    lastReported_ = hit;
    if (hit)
        target_->PointerMoved(hit->view, buttons_, modifiers_, hit->x, hit->y);
}

}  // namespace toolkit
