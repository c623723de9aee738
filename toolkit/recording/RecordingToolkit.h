#pragma once

#include "ScriptedBackend.h"

#include "Toolkit.h"
#include "WindowToolkit.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace toolkit {

// One call that a form made on its toolkit.
struct Call {
    enum class Op { GetGeometry, SetGeometry, AssignPicture, ImagePicture, PumpEvents, ClearSurface, EndProgram };

    Op op = Op::PumpEvents;
    int object = -1;               // view or image index
    Property property = Property::Left;
    float value = 0;               // set: the value handed over; get: the value read
    const Picture* picture = nullptr;

    bool operator==(const Call&) const = default;
};

std::string Describe(const Call& call);

// A window toolkit for tests: it serves a form exactly as the real one does
// (the same Toolkit over a ScriptedBackend, so the same views, hit-testing,
// dispatch and composition), records every call the form makes, lets a
// test fail any call with a status of its choice and feed events to any
// pump, and ends the run at a chosen pump.
class RecordingToolkit final : public WindowToolkit {
public:
    explicit RecordingToolkit(const FormLayout& layout);

    // Events that the pump with this number (1 for the first) handles.
    void AtPump(int pump, std::vector<Event> events);
    // The pump with this number throws ScriptEnded instead of running.
    void StopAtPump(int pump) { stopAtPump_ = pump; }
    // The call with this number (0 for the first) fails with `status`
    // without reaching the toolkit; an image picture raises the run-time
    // error instead.
    void FailCall(std::size_t call, Status status) { failures_[call] = status; }
    // Every later call of this kind fails the same way.
    void FailEvery(Call::Op op, Status status) { failuresByOp_[op] = status; }
    // Called at the start of every pump with its number, before its events.
    void OnPump(std::function<void(int pump)> hook) { onPump_ = std::move(hook); }

    const std::vector<Call>& Calls() const { return calls_; }
    Toolkit& Inner() { return toolkit_; }
    const Toolkit& Inner() const { return toolkit_; }
    ScriptedBackend& Backend() { return backend_; }
    const FrameBuffer& Screen() const { return backend_.Screen(); }

    int FindView(std::string_view name) const override { return toolkit_.FindView(name); }
    int FindImage(std::string_view name) const override { return toolkit_.FindImage(name); }
    Status GetGeometry(int view, Property property, float& value) override;
    Status SetGeometry(int view, Property property, float value) override;
    Status AssignPicture(int view, const IPictureDisp& picture) override;
    IPictureDisp ImagePicture(int image) override;
    void PumpEvents() override;
    Status ClearSurface() override;
    [[noreturn]] void EndProgram() override;

private:
    // Records the call; gives the injected failure for it, if any.
    std::optional<Status> Record(const Call& call);

    ScriptedBackend backend_;
    Toolkit toolkit_;
    std::vector<Call> calls_;
    std::map<std::size_t, Status> failures_;
    std::map<Call::Op, Status> failuresByOp_;
    std::function<void(int)> onPump_;
    std::map<int, std::vector<Event>> scripts_;
    int pumps_ = 0;
    int stopAtPump_ = -1;
};

}  // namespace toolkit
