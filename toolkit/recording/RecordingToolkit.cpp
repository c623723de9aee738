/*
 * Implements the recording double. Each call first goes through Record, which appends a Call and
 * looks up any injected failure; only when there is none does the call reach the inner Toolkit
 * running over backend_. PumpEvents also counts pumps, can stop the run at a chosen pump, and
 * queues that pump's scripted events.
 */
#include "RecordingToolkit.h"

#include "RunTimeError.h"

#include <sstream>

namespace toolkit {

namespace {

const char* Name(Property property)
{
    switch (property) {
    case Property::Left: return "Left";
    case Property::Top: return "Top";
    case Property::Width: return "Width";
    case Property::Height: return "Height";
    }
    return "?";
}

}  // namespace

std::string Describe(const Call& call)
{
    std::ostringstream text;
    // Seventeen significant digits, so values that differ in any bit print differently.
    text.precision(17);
    switch (call.op) {
    case Call::Op::GetGeometry: text << "Get" << Name(call.property) << "(view " << call.object << ") = " << call.value; break;
    case Call::Op::SetGeometry: text << "Set" << Name(call.property) << "(view " << call.object << ", " << call.value << ")"; break;
    case Call::Op::AssignPicture: text << "AssignPicture(view " << call.object << ", " << call.picture << ")"; break;
    case Call::Op::ImagePicture: text << "ImagePicture(image " << call.object << ") = " << call.picture; break;
    case Call::Op::PumpEvents: text << "PumpEvents"; break;
    case Call::Op::ClearSurface: text << "ClearSurface"; break;
    case Call::Op::EndProgram: text << "EndProgram"; break;
    }
    return text.str();
}

// backend_ is declared before toolkit_, so it is constructed first and is ready for the inner
// Toolkit to use.
RecordingToolkit::RecordingToolkit(const FormLayout& layout)
    : toolkit_(backend_, layout)
{
}

void RecordingToolkit::AtPump(int pump, std::vector<Event> events)
{
    auto& script = scripts_[pump];
    script.insert(script.end(), events.begin(), events.end());
}

std::optional<Status> RecordingToolkit::Record(const Call& call)
{
    calls_.push_back(call);
    // A call's number is its index in calls_; a failure set for that number takes precedence over
    // one set for the call's kind.
    if (auto failure = failures_.find(calls_.size() - 1); failure != failures_.end())
        return failure->second;
    if (auto failure = failuresByOp_.find(call.op); failure != failuresByOp_.end())
        return failure->second;
    return std::nullopt;
}

Status RecordingToolkit::GetGeometry(int view, Property property, float& value)
{
    if (auto failure = Record({Call::Op::GetGeometry, view, property}))
        return *failure;
    Status status = toolkit_.GetGeometry(view, property, value);
    // Filled in after the read, so the record shows the value the form received. With an injected
    // failure, value is left untouched and the record keeps 0.
    calls_.back().value = value;
    return status;
}

Status RecordingToolkit::SetGeometry(int view, Property property, float value)
{
    if (auto failure = Record({Call::Op::SetGeometry, view, property, value}))
        return *failure;
    return toolkit_.SetGeometry(view, property, value);
}

Status RecordingToolkit::AssignPicture(int view, const IPictureDisp& picture)
{
    if (auto failure = Record({.op = Call::Op::AssignPicture, .object = view, .picture = picture.get()}))
        return *failure;
    return toolkit_.AssignPicture(view, picture);
}

IPictureDisp RecordingToolkit::ImagePicture(int image)
{
    // ImagePicture raises the error itself, so an injected failure becomes a throw rather than a
    // status.
    if (auto failure = Record({.op = Call::Op::ImagePicture, .object = image}))
        throw RunTimeError(*failure, "image picture");
    IPictureDisp picture = toolkit_.ImagePicture(image);
    calls_.back().picture = picture.get();
    return picture;
}

void RecordingToolkit::PumpEvents()
{
    Record({Call::Op::PumpEvents});
    // Pumps are numbered from 1. The stop check comes before the hook and the script, so a stopped
    // pump queues nothing and never reaches the inner toolkit.
    ++pumps_;
    if (pumps_ == stopAtPump_)
        throw ScriptEnded{};
    if (onPump_)
        onPump_(pumps_);
    if (auto script = scripts_.find(pumps_); script != scripts_.end())
        for (const Event& event : script->second)
            backend_.Queue(event);
    toolkit_.PumpEvents();
}

Status RecordingToolkit::ClearSurface()
{
    if (auto failure = Record({Call::Op::ClearSurface}))
        return *failure;
    return toolkit_.ClearSurface();
}

void RecordingToolkit::EndProgram()
{
    // Recorded before the inner call, since EndProgram does not return; any injected status here
    // is not used.
    Record({Call::Op::EndProgram});
    toolkit_.EndProgram();
}

}  // namespace toolkit
