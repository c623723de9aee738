/*
 * Drives a Toolkit built on a ScriptedBackend over the test layout and checks which EventTarget
 * calls come out. Dispatch runs until something throws: ScriptEnded from the backend when its
 * queued events run out, or ProgramEnd on a close request. The per-frame tests instead Bind the
 * handler and call PumpEvents one step at a time, moving the backend's clock with AdvanceClock.
 */
#include "EventTarget.h"
#include "RunTimeError.h"
#include "ScriptedBackend.h"
#include "TestLayout.h"
#include "Toolkit.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace toolkit {
namespace {

using testing_support::Activation;
using testing_support::DoubleClickAt;
using testing_support::PointerAt;

// Writes down every handler call it receives.
class HandlerLog final : public EventTarget {
public:
    void Activated() override { calls.push_back("Activated"); }
    void DoubleClicked(int view) override { calls.push_back("DoubleClicked " + std::to_string(view)); }
    // Buttons and modifiers are printed as numbers, so the expected strings below carry their bit
    // values.
    void PointerMoved(int view, const std::int16_t& buttons, const std::int16_t& modifiers, const float& x, const float& y) override
    {
        std::ostringstream text;
        text << "PointerMoved " << view << " " << buttons << " " << modifiers << " " << x << " " << y;
        calls.push_back(text.str());
    }

    std::vector<std::string> calls;
};

// Each test gets a fresh backend, toolkit and log. The backend is declared before the toolkit
// because the toolkit is built on it.
class ToolkitDispatch : public ::testing::Test {
protected:
    ToolkitDispatch()
        : toolkit(backend, testing_support::CodedForm1Layout())
    {
    }

    // Runs the toolkit's own dispatch until the script has no events left.
    void DispatchScript(std::vector<Event> events)
    {
        for (const Event& event : events)
            backend.Queue(event);
        // Dispatch only ends by throwing, and here the throw comes when the scripted events run
        // out.
        EXPECT_THROW(toolkit.Dispatch(log), ScriptEnded);
    }

    ScriptedBackend backend;
    Toolkit toolkit;
    HandlerLog log;
};

TEST_F(ToolkitDispatch, CallsTheActivationHandlerForTheFirstActivationOnly)
{
    DispatchScript({PointerAt(10, 20), Activation(), PointerAt(11, 20), Activation()});
    // The second activation is dropped, while the motion around it still reaches the handler.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"PointerMoved 0 0 0 10 20", "Activated", "PointerMoved 0 0 0 11 20"}));
}

TEST_F(ToolkitDispatch, ADoubleClickGoesToTheViewUnderThePointerAndNothingElseHasAHandler)
{
    Event singleClick = DoubleClickAt(100, 100);
    singleClick.clicks = 1;
    Event rightDouble = DoubleClickAt(100, 100);
    rightDouble.buttons = Buttons::Right;
    Event release{.kind = Event::Kind::ButtonUp, .x = 100, .y = 100, .buttons = Buttons::Left};
    Event key{.kind = Event::Kind::KeyDown};
    Event leave{.kind = Event::Kind::PointerLeave};

    // Only the left double clicks inside the window reach a handler: (100,100) lies in view 0 and
    // (700,5) in view 1, which starts at x 512, while (2000,5) is off the window.
    DispatchScript({singleClick, rightDouble, release, key, leave, DoubleClickAt(100, 100), DoubleClickAt(700, 5), DoubleClickAt(2000, 5)});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"DoubleClicked 0", "DoubleClicked 1"}));
}

TEST_F(ToolkitDispatch, PointerMovesCarryButtonsAndModifiersAndStopAtTheWindowEdge)
{
    DispatchScript({PointerAt(600, 700, Buttons::Left | Buttons::Middle, Modifiers::Shift), PointerAt(-3, 5), PointerAt(1024, 5), PointerAt(5, 768)});
    // 600 minus view 1's left edge of 512 gives 88. The other three points are at or past the
    // window's edges, so they report nothing.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"PointerMoved 1 5 1 88 700"}));
}

TEST_F(ToolkitDispatch, ACloseRequestEndsTheProgramLikeEndProgram)
{
    backend.Queue(PointerAt(10, 10));
    backend.Queue({.kind = Event::Kind::CloseRequested});
    backend.Queue(PointerAt(20, 20));
    try {
        toolkit.Dispatch(log);
        FAIL() << "dispatch went on";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.exitStatus, 0);
    }
    // The move queued after the close request is never delivered.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"PointerMoved 0 0 0 10 10"}));
}

TEST_F(ToolkitDispatch, AViewMovingUnderARestingPointerReportsOncePerFrame)
{
    backend.SetFrameInterval(16);
    toolkit.Bind(log);
    backend.Queue(PointerAt(300, 200));
    toolkit.PumpEvents();
    ASSERT_EQ(log.calls.size(), 1u);

    int left = toolkit.FindView("Picture2");
    // -10.4 places at -10, so the resting pointer at x 300 is now 310 from the view's corner.
    ASSERT_EQ(toolkit.SetGeometry(left, Property::Left, -10.4f), Status::Ok);
    toolkit.PumpEvents();
    EXPECT_EQ(log.calls.back(), "PointerMoved 0 0 0 310 200");
    toolkit.PumpEvents();
    EXPECT_EQ(log.calls.size(), 2u) << "nothing moved: nothing to report";

    // Top -7 puts y 200 at 207, but the report waits until the 16-unit frame interval has passed.
    ASSERT_EQ(toolkit.SetGeometry(left, Property::Top, -7), Status::Ok);
    toolkit.PumpEvents();
    EXPECT_EQ(log.calls.size(), 2u) << "a second report within one frame";
    backend.AdvanceClock(16);
    toolkit.PumpEvents();
    EXPECT_EQ(log.calls.back(), "PointerMoved 0 0 0 310 207");

    backend.Queue({.kind = Event::Kind::PointerLeave});
    toolkit.PumpEvents();
    ASSERT_EQ(toolkit.SetGeometry(left, Property::Left, -20), Status::Ok);
    backend.AdvanceClock(16);
    toolkit.PumpEvents();
    EXPECT_EQ(log.calls.size(), 3u) << "the pointer has left the window";
}

TEST_F(ToolkitDispatch, AnIdlePumpPresentsNothingAndAChangePresentsItsDamage)
{
    toolkit.Bind(log);
    toolkit.PumpEvents();
    int presents = backend.PresentCount();
    toolkit.PumpEvents();
    EXPECT_EQ(backend.PresentCount(), presents);

    int right = toolkit.FindView("Picture3");
    ASSERT_EQ(toolkit.SetGeometry(right, Property::Top, -5), Status::Ok);
    toolkit.PumpEvents();
    EXPECT_EQ(backend.PresentCount(), presents + 1);
    // The presented area equals Picture3's starting placement, since moving its top edge keeps its
    // bottom at 768.
    EXPECT_EQ(backend.LastPresented(), (Rect{512, 0, 1024, 768}));
}

TEST_F(ToolkitDispatch, ImagePicturesAreSharedNotCopied)
{
    IPictureDisp first = toolkit.ImagePicture(toolkit.FindImage("Image1"));
    IPictureDisp again = toolkit.ImagePicture(toolkit.FindImage("Image1"));
    EXPECT_EQ(first.get(), again.get());
    EXPECT_EQ(first.get(), testing_support::CodedForm1Layout().views[0].image.picture.decoded.get());
    // 7 names no image in this layout, so the call throws.
    EXPECT_THROW(toolkit.ImagePicture(7), RunTimeError);
}

}  // namespace
}  // namespace toolkit
