#include "FirstFrame.h"
#include "RestingPan.h"
#include "StereoWindow.h"
#include "TestedProgram.h"

#include "WindowChecks.h"

#include "E2eSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace e2e {
namespace {

struct PlacementCase {
    const char* name;
    int screenWidth;
    int screenHeight;
    Rect window;
    // The server's screens, and the one that DISPLAY names.
    int screens = 1;
    int screen = 0;
};

// Names the case in test listings (instead of a dump of its bytes).
void PrintTo(const PlacementCase& placement, std::ostream* out)
{
    *out << placement.name;
}

class WindowPlacementTest : public testing::TestWithParam<PlacementCase> {};

// The window is 1024 x 768 and centred; on a screen of just that size it
// covers the whole screen.
TEST_P(WindowPlacementTest, IsCentredAt1024By768)
{
    const PlacementCase& placement = GetParam();
    ViewerSessionOptions options;
    options.server.width = placement.screenWidth;
    options.server.height = placement.screenHeight;
    options.server.screens = placement.screens;
    options.server.screen = placement.screen;
    // The window is looked for on the named screen alone.
    ViewerSession session(TestedProgram, options);

    EXPECT_TRUE(LiesAt(session.window, placement.window));
    EXPECT_EQ(session.window.FrameGeometry(), placement.window);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowPlacementTest,
    testing::Values(PlacementCase{"Screen1280x1024", 1280, 1024, RectOfSize(128, 128, 1024, 768)},
        PlacementCase{"Screen1024x768", 1024, 768, RectOfSize(0, 0, 1024, 768)},
        PlacementCase{"SecondOfTwoScreens", 1280, 1024, RectOfSize(128, 128, 1024, 768), 2, 1}),
    [](const testing::TestParamInfo<PlacementCase>& testCase) { return std::string(testCase.param.name); });

class WindowTest : public testing::Test {
protected:
    ViewerSession session_{TestedProgram};
};

TEST_F(WindowTest, IsTitledAndKeptOffTheTaskbar)
{
    EXPECT_EQ(session_.window.Name(), WindowTitle);
    EXPECT_THAT(session_.window.NetWmState(), testing::Contains("_NET_WM_STATE_SKIP_TASKBAR"));
}

TEST_F(WindowTest, HasNoDecorations)
{
    const auto hints = session_.window.MotifHints();
    ASSERT_TRUE(hints) << "no _MOTIF_WM_HINTS";
    EXPECT_EQ(hints->flags & MotifWmHints::DecorationsFlag, MotifWmHints::DecorationsFlag);
    EXPECT_EQ(hints->decorations, 0u);
    // Closing is the one thing the window manager may do to the window.
    EXPECT_EQ(hints->flags & MotifWmHints::FunctionsFlag, MotifWmHints::FunctionsFlag);
    EXPECT_EQ(hints->functions, MotifWmHints::CloseFunction);
    // Openbox honours it: its frame adds nothing around the client.
    EXPECT_EQ(session_.window.FrameGeometry(), session_.window.Geometry());
    EXPECT_EQ(session_.window.FrameExtents(), (std::array<long, 4>{0, 0, 0, 0}));
}

TEST_F(WindowTest, BecomesActiveAtStart)
{
    WaitUntil([&] { return session_.window.HasInputFocus() && session_.window.IsActive(); }, 5s);
    EXPECT_TRUE(session_.window.HasInputFocus());
    EXPECT_TRUE(session_.window.IsActive());
}

// The processes whose parent is `pid`, from every thread's list.
std::string ChildrenOf(pid_t pid)
{
    std::string children;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream list(task.path() / "children");
        children.append(std::istreambuf_iterator<char>(list), std::istreambuf_iterator<char>());
    }
    return children;
}

// The minor page faults of the children that `pid` has started and waited
// for (cminflt in /proc/PID/stat): 0 until it has started a process, which
// cannot run without faulting in some pages.
long ChildPageFaults(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name in parentheses: state (3) on.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skipped;
    for (int number = 3; number < 11; ++number)
        fields >> skipped;
    long faults = -1;
    fields >> faults;
    return faults;
}

// With no session bus in the environment the program starts none, and no
// helper process either (a bus is for services this program does not use).
TEST(StartTest, StartsNoOtherProcessWithoutASessionBus)
{
    ViewerSessionOptions options = PointerOffWindow();
    options.program.environment = {{"DBUS_SESSION_BUS_ADDRESS", std::nullopt}, {"XDG_RUNTIME_DIR", std::nullopt}};
    ViewerSession session(TestedProgram, options);
    ASSERT_TRUE(ShowsFirstFrame(session));
    EXPECT_EQ(ChildrenOf(session.program.Pid()), "");
    EXPECT_EQ(ChildPageFaults(session.program.Pid()), 0);
}

struct ManagerCase {
    const char* name;
    WindowManager manager;
    bool startsLater;
};

void PrintTo(const ManagerCase& managerCase, std::ostream* out)
{
    *out << managerCase.name;
}

class WindowManagerTest : public testing::TestWithParam<ManagerCase> {};

// Under each window manager, and under one that comes after the program:
// no frame, centred, active, panning to where the pointer rests, and a
// double-click ends it.
TEST_P(WindowManagerTest, ShowsTheWindowAsLaidOutAndQuitsOnADoubleClick)
{
    ViewerSessionOptions options = PointerOffWindow();
    options.server.windowManager = GetParam().manager;
    options.server.startWindowManagerLater = GetParam().startsLater;
    ViewerSession session(TestedProgram, options);
    ASSERT_TRUE(ShowsFirstFrame(session));
    EXPECT_EQ(session.window.FrameGeometry(), CentredWindow);
    // twm keeps no EWMH account of frames or of the active window.
    const bool ewmh = GetParam().manager != WindowManager::Twm;
    if (ewmh) {
        EXPECT_EQ(session.window.FrameExtents(), (std::array<long, 4>{0, 0, 0, 0}));
    }
    const auto active = [&] { return session.window.HasInputFocus() && (!ewmh || session.window.IsActive()); };
    WaitUntil(active, 5s);
    EXPECT_TRUE(active());

    const Point point{700, 600};
    const RestingPan wanted = RestingPan::For(point);
    const auto shows = [&](const Image& shot) {
        return wanted.AllowsAny(StereoWindow::Embedded().PansShownBy(shot, wanted.Rounded(), 3));
    };
    session.input.MoveTo(At(CentredWindow, point.x, point.y));
    const auto rest = session.screen.WaitUntilStableOn(CentredWindow, 300ms, 15s, shows);
    ASSERT_TRUE(rest) << "the window never came to rest";
    EXPECT_TRUE(shows(*rest)) << "the window does not rest at the pan for " << point << ", " << wanted;

    session.input.DoubleClick();
    EXPECT_EQ(session.program.WaitForExit(5s), ExitStatus::Exited(0)) << session.program.StandardError();
}

INSTANTIATE_TEST_SUITE_P(Managers, WindowManagerTest,
    testing::Values(ManagerCase{"Openbox", WindowManager::Openbox, false},
        ManagerCase{"Fluxbox", WindowManager::Fluxbox, false}, ManagerCase{"Twm", WindowManager::Twm, false},
        ManagerCase{"OpenboxStartedAfterTheProgram", WindowManager::Openbox, true}),
    [](const testing::TestParamInfo<ManagerCase>& testCase) { return std::string(testCase.param.name); });

std::uint32_t Little32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return std::uint32_t{bytes.at(at)} | std::uint32_t{bytes.at(at + 1)} << 8 | std::uint32_t{bytes.at(at + 2)} << 16
        | std::uint32_t{bytes.at(at + 3)} << 24;
}

// The program's 32 x 32, 16-colour icon image read straight from its .ico
// file: a BITMAPINFOHEADER, 16 BGRX palette entries, 4-bit colour rows and
// then 1-bit mask rows, both from the bottom row up, each row a whole
// number of 32-bit words. A set mask bit makes the pixel transparent.
ArgbImage ThirtyTwoPixelIcon()
{
    std::ifstream in(TAMSIDOR_ICON_FILE, std::ios::binary);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    constexpr int Size = 32;
    const std::size_t count = file.at(4) | std::size_t{file.at(5)} << 8;
    for (std::size_t entry = 6; entry < 6 + 16 * count; entry += 16) {
        const unsigned bitCount = file.at(entry + 6) | unsigned{file.at(entry + 7)} << 8;
        if (file.at(entry) != Size || file.at(entry + 1) != Size || bitCount != 4)
            continue;
        const std::size_t header = Little32(file, entry + 12);
        const std::size_t palette = header + Little32(file, header);
        const std::size_t colours = palette + 16 * 4;
        const std::size_t mask = colours + Size * Size / 2;
        ArgbImage icon{Size, Size, {}};
        for (int y = 0; y < Size; ++y) {
            const std::size_t row = static_cast<std::size_t>(Size - 1 - y);
            for (int x = 0; x < Size; ++x) {
                const std::size_t column = static_cast<std::size_t>(x);
                const unsigned packed = file.at(colours + row * Size / 2 + column / 2);
                const unsigned index = column % 2 == 0 ? packed >> 4 : packed & 0xF;
                const std::uint32_t rgb = Little32(file, palette + 4 * index) & 0xFFFFFF;
                const bool transparent = (file.at(mask + row * 4 + column / 8) >> (7 - column % 8) & 1) != 0;
                icon.pixels.push_back(transparent ? rgb : 0xFF000000u | rgb);
            }
        }
        return icon;
    }
    ADD_FAILURE() << "no 32 x 32 4-bit image in " << TAMSIDOR_ICON_FILE;
    return {};
}

// The window manager is given the icon's 32 x 32, 16-colour image, every
// pixel as the icon file holds it, its transparent corners too.
TEST_F(WindowTest, CarriesTheProgramIcon)
{
    const ArgbImage expected = ThirtyTwoPixelIcon();
    ASSERT_EQ(expected.pixels.size(), 32u * 32u);
    const auto icons = session_.window.NetWmIcons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0], expected);
}

// Over either half the pointer is the cursor font's thin cross-hair: the
// same picture and hot spot as the harness's own cursor of that shape.
// Off the window it is not.
TEST(WindowCursorTest, IsACrossHairOverEitherHalf)
{
    ViewerSessionOptions options;
    options.pointerStart = OffWindow;
    options.server.showCursor = true;
    ViewerSession session(TestedProgram, options);
    ASSERT_EQ(session.windowArea, CentredWindow);
    const Cursors cursors(session.server);
    const auto crossHair = cursors.OfFontShape(FontCursor::ThinCross, {0, 0}, session.input);
    ASSERT_TRUE(crossHair);
    EXPECT_TRUE(ShowsCursorOverEitherHalf(session, cursors, crossHair));
}

}  // namespace
}  // namespace e2e
