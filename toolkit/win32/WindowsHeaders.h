#pragma once

// windows.h as the Win32 parts of the toolkit include it: wide-character
// functions, no min and max macros, and none of the rarely used headers.
#ifndef UNICODE
#define UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

// A macro for CreateWindowW that would rename the toolkit's own method.
#undef CreateWindow
