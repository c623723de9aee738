#pragma once

// Driving the real program from outside: runs it on a private X server and
// looks at it as a person would, through the X server alone, and watches
// it as a process. Xlib and XTEST only, no SDL, no code of the program
// itself (but for the toolkit's plain Rect). The end-to-end and stress
// tests, the benchmarks and the figures all use it.
//
//   XServer          Xvfb on a free display number from :100 up (tests run
//                    in parallel under ctest -j), a window manager on it
//                    (openbox unless told: fluxbox, twm, none, or one
//                    started after the program; ready only once it has
//                    framed a probe window), more screens if asked, and
//                    the harness's own Xlib connection.
//                    Removes everything when it goes, also after a failure.
//   Screen           the framebuffer, read live from Xvfb's -fbdir file:
//                    Pixel(x, y) as 0xRRGGBB, Copy(rect), Compare(rect,
//                    expected) with the first mismatches for the failure
//                    message, WaitUntilMatches, WaitUntilStable (and
//                    WaitUntilStableOn, which passes over unwanted rests),
//                    WaitForChange (of a whole area, or of every Nth row
//                    of it from CopyRows, to time a change).
//   Input            XTEST pointer and keys in screen coordinates: MoveTo,
//                    Click, DoubleClick, Key("Escape"), ParkPointer.
//   ProgramProcess   the program as a child process: DISPLAY set (or
//                    removed), standard output and error captured,
//                    WaitForWindow(name), WaitForExit, IsRunning, Signal,
//                    DescribeWindows (the window tree, for failure messages).
//   WindowProperties the window as the server and window manager see it:
//                    Geometry, FrameGeometry, Name, NetWmState, MotifHints,
//                    NetWmIcons, HasInputFocus, IsActive, RequestClose.
//   Cursors          the pointer's cursor as shown (XFixes), and the cursor
//                    font's shapes to hold it to.
//   ViewerSession    all of the above started together, window found;
//                    the pointer placed first where asked (pointerStart).
//   ChildProcess     any outside program in a process group of its own,
//                    ended with the test; Wait, WallTime and CpuTime time
//                    a whole run of it.
//   ProcessStatus    a running process's memory and CPU time from /proc.
//   LiveProcessesOfGroup  what a program left running after it ended.
//   TemporaryDirectory  a fresh directory, gone with everything in it when
//                    the object goes; ReadFile, WriteFile.
//   Durations        times of repeated runs: median, worst.
//   ScreenRect       areas of the screen are the toolkit's Rect (left, top,
//                    right, bottom; right and bottom exclusive), made from
//                    X's corner and size with RectOfSize; At(rect, dx, dy).
//
// The cursor: Xvfb runs with -nocursor unless XServerOptions::showCursor is
// set, so the framebuffer holds only what programs drew and the pointer may
// rest anywhere, inside the window too, while pixels are compared. Tests
// that show the cursor must keep it off compared areas (ParkPointer).
//
// Recipes for the tests to come:
//  (a) Pictures: decode the photographs in the test (the project's own
//      decoder or libturbojpeg), then
//        auto result = session.screen.Compare(session.windowArea,
//            [&](int x, int y) { return picture.At(x - left + c, y - top + r) & 0xFFFFFF; });
//        EXPECT_TRUE(result.Matches()) << result.Describe();
//      WaitUntilMatches does the same while the program is still drawing.
//  (b) Pan and settle: input.MoveTo(point), then
//        screen.WaitUntilStable(area, 200ms, 5s) gives the settled picture.
//  (c) Quit: input.MoveTo(a point on a view); input.DoubleClick();
//        EXPECT_EQ(program.WaitForExit(5s), ExitStatus::Exited(0));
//  (d) Timing: Image before = screen.Copy(area); auto sent = Clock::now();
//      input.MoveTo(p); auto seen = screen.WaitForChange(before, 5s);
//      latency = *seen - sent (errs late by one scan of the area, well
//      under a millisecond for a whole window). Start-up: create the
//      ProgramProcess, WaitUntilMatches the first frame, and take
//      Clock::now() - program.StartTime().
//
// Waiting: every wait polls (WaitUntil, every 2 ms) up to a timeout; give
// generous timeouts (5-10 s) and assert what was waited for, never how fast.
// Xlib and its macros stay out of these headers (see XTypes.h).

#include "ArgbImage.h"
#include "ChildProcess.h"
#include "Cursors.h"
#include "Durations.h"
#include "ExitStatus.h"
#include "Image.h"
#include "Input.h"
#include "PixelComparison.h"
#include "Poll.h"
#include "ProcessGroup.h"
#include "ProcessStatus.h"
#include "ProgramProcess.h"
#include "Screen.h"
#include "ScreenRect.h"
#include "TemporaryDirectory.h"
#include "ViewerSession.h"
#include "WindowProperties.h"
#include "XServer.h"
