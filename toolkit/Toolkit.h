#pragma once

#include "Backend.h"
#include "EventQueue.h"
#include "EventTarget.h"
#include "FormLayout.h"
#include "WindowModel.h"
#include "WindowToolkit.h"

#include <future>
#include <optional>
#include <vector>

namespace toolkit {

// The window toolkit itself, the same on every window system: it keeps one
// form's views, dispatches the backend's events to the form's handlers,
// composes frames and hands them to the backend to show.
class Toolkit final : public WindowToolkit {
public:
    // Creates the form from its layout: the window (not yet shown), the
    // views and image children. The images' pictures are decoded on worker
    // threads meanwhile and are awaited when first asked for.
    Toolkit(Backend& backend, const FormLayout& layout);
    ~Toolkit() override;
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;

    void Show();
    // Names the form whose handlers the events go to.
    void Bind(EventTarget& target) { target_ = &target; }
    // The toolkit's own event dispatch, which the form's handlers run in
    // until its activation handler takes over. Never returns.
    [[noreturn]] void Dispatch(EventTarget& target);

    int FindView(std::string_view name) const override { return model_.FindView(name); }
    int FindImage(std::string_view name) const override { return model_.FindImage(name); }
    Status GetGeometry(int view, Property property, float& value) override;
    Status SetGeometry(int view, Property property, float value) override;
    Status AssignPicture(int view, const IPictureDisp& picture) override;
    IPictureDisp ImagePicture(int image) override;
    void PumpEvents() override;
    Status ClearSurface() override;
    [[noreturn]] void EndProgram() override;

    const WindowModel& Model() const { return model_; }

private:
    bool IsView(int view) const { return view >= 0 && view < model_.ViewCount(); }
    void Deliver(const Event& event);
    void DeliverPointerMove(const Event& event);
    void DeliverButtonDown(const Event& event);
    void Repaint();
    void ReportViewMovedUnderPointer();

    Backend& backend_;
    WindowModel model_;
    EventQueue events_{model_};
    std::vector<std::future<IPictureDisp>> pendingPictures_;
    EventTarget* target_ = nullptr;
    bool activated_ = false;
    bool activationPending_ = false;

    // The pointer as the window system last reported it.
    bool pointerInside_ = false;
    int pointerX_ = 0;
    int pointerY_ = 0;
    std::int16_t buttons_ = 0;
    std::int16_t modifiers_ = 0;
    // Where the pointer lay in which view at the last pointer-move that a
    // handler received; a view moving under a resting pointer changes it.
    std::optional<Hit> lastReported_;
    double nextReportMs_ = 0;
    // The views' placement when the pointer's place in them was last
    // worked out; while it stands, there is nothing new to report.
    unsigned checkedPlacement_ = 0;
};

}  // namespace toolkit
