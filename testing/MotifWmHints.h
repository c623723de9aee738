#pragma once

namespace e2e {

// The _MOTIF_WM_HINTS property: how a program asks window managers for a
// window without decorations (flags has DecorationsFlag, decorations 0).
struct MotifWmHints {
    static constexpr unsigned long FunctionsFlag = 1ul << 0;
    static constexpr unsigned long DecorationsFlag = 1ul << 1;

    unsigned long flags = 0;
    unsigned long functions = 0;
    unsigned long decorations = 0;
    long inputMode = 0;
    unsigned long status = 0;

    bool AsksForNoDecorations() const { return (flags & DecorationsFlag) != 0 && decorations == 0; }
};

}  // namespace e2e
